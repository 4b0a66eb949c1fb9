// How the overlay rebuilds its records from the model at every paint: the object limit, objects
// without anchors, the versions of the model it asks, the property names, the projection.
#include "OruTextOverlayFixture.h"

#include "Oru3DViewpoint.h"

#include <gtest/gtest.h>

namespace {

class TextOverlayRecords : public OruTextOverlayFixture {};

TEST_F(TextOverlayRecords, MaxDisplayShowsNoLabelAboveTheLimitAndAllAtIt) {
    overlay->SetMaxDisplay(3);
    for (const char* name : {"A", "B", "C", "D"})
        model->Add(name, At(100, 100));
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(overlay->GetItems().Size(), 0);
    model->entries.pop_back();
    model->Update();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "B", "C"}));
    overlay->SetMaxDisplay(-1);
    model->Add("D", At(100, 100));
    EXPECT_EQ(Texts().size(), 4u);
}

TEST_F(TextOverlayRecords, AnObjectWithoutAnchorGetsNoRecordAndItsPathIsReleased) {
    model->Add("A", At(100, 100));
    model->Add("B", At(120, 100)).anchored = false;
    EXPECT_EQ(Texts(), std::vector<std::string>{"A"});
    ASSERT_EQ(overlay->GetItems().Size(), 1);
    EXPECT_EQ(OruTestName(Item(1).path->GetLeaf()), "A");
    EXPECT_EQ(model->LivePaths(), 1) << "B's path was released at once";
    model->Update(); // the records go with the invalidation
    EXPECT_EQ(model->LivePaths(), 0);
}

TEST_F(TextOverlayRecords, AModelOfVersionsThreeAndFourIsAskedOnlyThroughFour) {
    model->Add("A", At(100, 100)).commands["Name"] = 1;
    model->Find("A").commandNames["Name"] = "I_Folder";
    Paint();
    ASSERT_EQ(overlay->GetItems().Size(), 1);
    EXPECT_EQ(Item(1).commandNames, (OruListValOruUnicodeString{"I_Folder"}));
    EXPECT_EQ(Item(1).commands, (OruListValInt{1}));
    for (const std::string& call : model->calls) {
        EXPECT_EQ(call.find("GetCommand3"), std::string::npos) << call;
        EXPECT_NE(call, "GetStyle") << "the style is not asked";
    }
    EXPECT_NE(std::find(model->calls.begin(), model->calls.end(), "GetCommand4(A,Name)"),
              model->calls.end());

    // Version 3 alone (a fresh model: the runtime keeps the delegates an object answered once).
    auto v3 = OruAdopt(new OruTestOverlayModel);
    v3->answers &= ~OruTestOverlayModel::Text4;
    v3->Add("A", At(100, 100)).commands["Name"] = 1;
    overlay->SetModel(OruIViewModel_var(v3.Get()));
    Paint();
    EXPECT_EQ(Item(1).commands, (OruListValInt{1}));
    EXPECT_EQ(Item(1).commandNames, (OruListValOruUnicodeString{""}));
    ASSERT_FALSE(v3->calls.empty());
    for (const std::string& call : v3->calls)
        EXPECT_EQ(call, "GetCommand3(A,Name)");
}

TEST_F(TextOverlayRecords, AModelOfNeitherCommandVersionGivesRecordsWithoutCommandLists) {
    auto plain = OruAdopt(new OruTestOverlayModel);
    plain->answers = OruTestOverlayModel::ObjectSet | OruTestOverlayModel::Text2;
    plain->Add("A", At(100, 100));
    overlay->SetModel(OruIViewModel_var(plain.Get()));
    EXPECT_EQ(Texts(), std::vector<std::string>{"A"}) << "version 2 carries the text operations";
    EXPECT_EQ(Item(1).commands.Size() + Item(1).commandNames.Size(), 0);
}

TEST_F(TextOverlayRecords, ChangedPropertiesChangeTheLinesOfEveryLabelAtTheNextPaint) {
    model->Add("A", At(100, 100)).labels = {{"Name", "A"}, {"Kind", "Part"}};
    model->Add("B", At(140, 120)).labels = {{"Name", "B"}, {"Kind", "Assembly"}};
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "B"}));
    model->properties = {"Name", "Kind"};
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "Part", "B", "Assembly"}))
        << "read again at every paint, without an update";
    EXPECT_EQ(overlay->GetProperties(), model->properties);
    EXPECT_EQ(Item(2).labels.Size(), 2);
}

TEST_F(TextOverlayRecords, WithoutPropertiesOrObjectSetThereIsNoLabel) {
    model->Add("A", At(100, 100));
    model->properties = {};
    EXPECT_TRUE(Texts().empty());
    auto noSet = OruAdopt(new OruTestOverlayModel);
    noSet->answers = OruTestOverlayModel::All & ~OruTestOverlayModel::ObjectSet;
    noSet->Add("A", At(100, 100));
    overlay->SetModel(OruIViewModel_var(noSet.Get()));
    EXPECT_TRUE(Texts().empty());
}

// The anchors follow the main 3D camera: a perspective camera, moved, moves every label.
TEST_F(TextOverlayRecords, AnchorsAreProjectedThroughTheMainCameraInViewPixels) {
    Oru3DViewpoint* camera = viewer->GetMain3DViewpoint();
    camera->SetProjection(Oru3DViewpoint::Perspective);
    camera->SetCamera({0, 0, 10}, {0, 0, 0}, {0, 1, 0}, 45);
    model->Add("A", OruMathPointf(0, 0, 0));
    model->Add("B", OruMathPointf(1, 1, 0));
    Paint();
    float bx = 0, by = 0;
    camera->Point3DToPixel({1, 1, 0}, bx, by);
    EXPECT_FLOAT_EQ(Item(1).anchorX, 200);
    EXPECT_FLOAT_EQ(Item(1).anchorY, 150);
    EXPECT_FLOAT_EQ(Item(2).anchorX, bx);
    EXPECT_FLOAT_EQ(Item(2).anchorY, by);
    camera->SetCamera({10, 0, 0}, {0, 0, 0}, {0, 1, 0}, 45); // turned a quarter round
    Paint();
    EXPECT_NEAR(Item(2).anchorX, 200, 1e-3) << "B is now straight ahead, nearer the eye";
    EXPECT_LT(Item(2).anchorY, by);
    // The view's own position is subtracted.
    overlay->SetPosition(50, 20, 300, 200);
    Paint();
    EXPECT_FLOAT_EQ(Item(1).anchorX, 150);
    EXPECT_FLOAT_EQ(Item(1).anchorY, 130);
}

// A perspective camera has no image of a point behind it: such an anchor gives no label (and its
// path is released) rather than a label at a mirrored place.
TEST_F(TextOverlayRecords, AnAnchorBehindThePerspectiveCameraGetsNoLabel) {
    Oru3DViewpoint* camera = viewer->GetMain3DViewpoint();
    camera->SetProjection(Oru3DViewpoint::Perspective);
    camera->SetCamera({0, 0, 10}, {0, 0, 0}, {0, 1, 0}, 45);
    model->Add("A", OruMathPointf(0, 0, 0));
    model->Add("B", OruMathPointf(1, 1, 20));
    EXPECT_EQ(Texts(), std::vector<std::string>{"A"});
    EXPECT_EQ(model->LivePaths(), 1);
}

} // namespace
