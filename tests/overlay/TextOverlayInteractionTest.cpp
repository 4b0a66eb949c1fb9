// What a pointer does on the overlay: a command line launches the model's command at the label's
// attach point, any other click selects the labelled object; overlapping labels answer with the
// first; hidden records are neither drawn nor picked; tooltips, record ids and paths.
#include "OruTextOverlayFixture.h"

#include "OruGetStaticIcon.h"
#include "OruPixelImage.h"

#include <gtest/gtest.h>

namespace {

using Record = OruTextOverlayViewItem;

// Adds a recording controller, so a test can tell the two outcomes of a click apart: a launch
// shows up in the model's calls, a selection in the controller's.
class TextOverlayInteraction : public OruTextOverlayFixture {
protected:
    void SetUp() override {
        OruTextOverlayFixture::SetUp();
        controller = OruAdopt(new OruRecordingController);
        overlay->SetController(OruIViewController_var(controller.Get()));
    }
    // Keeps the calls that begin with "Launch": rfind with position 0 tests the prefix alone. Both
    // Launch3 and Launch4 pass, while the GetCommand queries made during layout or picking are
    // left out.
    std::vector<std::string> Launches() const {
        std::vector<std::string> launches;
        for (const std::string& call : model->calls)
            if (call.rfind("Launch", 0) == 0)
                launches.push_back(call);
        return launches;
    }
    // Asks for the icon at the overlay's own text size and density, so the width follows the font.
    // It is 0 when there is no such icon, and a test that relies on the width must check that
    // first.
    float CommandIconWidth() const {
        OruPixelImage* icon = OruGetStaticIcon(
            "I_TreePlus", static_cast<int>(overlay->GetTextSize()), overlay->GetViewerDensity());
        return icon ? static_cast<float>(icon->GetWidth()) : 0;
    }
    OruVar<OruRecordingController> controller;
};

TEST_F(TextOverlayInteraction, ACommandNamedLineLaunchesAnywhereWithTheAttachPoint) {
    model->properties = {"Name", "Run"};
    auto& a = model->Add("A", OruTextOverlayFixture::At(150, 150));
    a.labels["Run"] = "Measure";
    a.commands["Run"] = 1;
    a.commandNames["Run"] = "I_Folder";
    Paint();
    const Record& r = Item(1);
    ASSERT_EQ(r.placement, Record::Right);
    // Lists count from 1, so lineHeights[1] is the first line. Adding it to the top of the box
    // gives the top of the second line, and 6 more pixels land inside the "Run" line.
    const float secondLineY = r.boxY + r.lineHeights[1] + 6;
    Click(static_cast<int>(r.boxX + 4), static_cast<int>(secondLineY));
    // The launch reports the attach point of the leader, not the clicked pixel.
    EXPECT_EQ(Launches(),
              std::vector<std::string>{"Launch4(A,Run,I_Folder,A," +
                                       OruTestOverlayModel::PointText(r.attachX, r.attachY) + ")"});
    EXPECT_TRUE(controller->calls.empty()) << "a launch selects nothing";
    // The first line has no command: the click selects A.
    Click(static_cast<int>(r.boxX + 4), static_cast<int>(r.boxY + 5));
    // Still the one launch of the first click, so the second click went to the selection instead.
    EXPECT_EQ(Launches().size(), 1u);
    EXPECT_EQ(controller->calls, std::vector<std::string>{"OnSelect(A)"});
}

TEST_F(TextOverlayInteraction, AnUnnamedCommandLaunchesOnlyFromItsIcon) {
    // Taking Text4 out of the answers (31 - 16 = 15) leaves version 3 as the highest one. Its
    // GetCommand has no name to give, so the line shows a general command icon and the launch
    // arrives as Launch3.
    model->answers &= ~OruTestOverlayModel::Text4;
    model->Add("A", OruTextOverlayFixture::At(150, 150)).commands["Name"] = 1;
    Paint();
    const Record& r = Item(1);
    ASSERT_EQ(r.placement, Record::Right);
    const float cw = CommandIconWidth();
    ASSERT_GT(cw, 0);
    const int y = static_cast<int>(r.boxY + 5);
    Click(static_cast<int>(r.boxX + 3), y); // on the text
    EXPECT_TRUE(Launches().empty());
    EXPECT_EQ(controller->calls, std::vector<std::string>{"OnSelect(A)"});
    // The icon sits at the right end of the box, so half its width back from the right edge is its
    // middle.
    Click(static_cast<int>(r.boxX + r.boxWidth - cw / 2), y); // on the icon
    EXPECT_EQ(Launches(),
              std::vector<std::string>{"Launch3(A,Name,A," +
                                       OruTestOverlayModel::PointText(r.attachX, r.attachY) + ")"});
    // The pick and hit areas reach a command icon's width past the box.
    Click(static_cast<int>(r.boxX + r.boxWidth + cw / 2), y);
    EXPECT_EQ(Launches().size(), 2u);
}

// A centred label has no attach point: its command starts at the label's centre, not at (0, 0).
TEST_F(TextOverlayInteraction, ACentredLabelLaunchesAtItsCentre) {
    // A lone label would otherwise take the right column and get an attach point, so the centred
    // layout has to be forced.
    overlay->SetLayout(OruTextOverlayView::LayoutCentered);
    auto& a = model->Add("A", OruTextOverlayFixture::At(150, 150));
    a.commands["Name"] = 1;
    a.commandNames["Name"] = "I_Folder";
    Paint();
    const Record& r = Item(1);
    ASSERT_EQ(r.placement, Record::Centered);
    // The anchor's x is the middle of the label, and y is 5 pixels below its top. The command is
    // named, so the text launches it as well as the icon, and the expected point comes from the
    // box, not from this click.
    Click(150, static_cast<int>(r.boxY + 5));
    EXPECT_EQ(Launches(),
              std::vector<std::string>{"Launch4(A,Name,I_Folder,A," +
                                       OruTestOverlayModel::PointText(r.boxX + r.boxWidth / 2,
                                                                      r.boxY + r.boxHeight / 2) +
                                       ")"});
}

// The anchors lie 2 pixels apart across and 1 down, so the centred boxes both cover (151, 150). A
// was added first and must win in the lookup, the tooltip and the click alike.
TEST_F(TextOverlayInteraction, OverlappingLabelsAnswerWithTheFirstRecord) {
    overlay->SetLayout(OruTextOverlayView::LayoutCentered);
    model->properties = {"Name", "Kind"};
    model->Add("A", OruTextOverlayFixture::At(150, 150)).labels["Kind"] = "Part";
    model->Add("B", OruTextOverlayFixture::At(152, 151)).labels["Kind"] = "Tool";
    Paint();
    OruBaseUnknown_var object;
    EXPECT_EQ(overlay->AnalysePosition(151, 150, object), S_OK);
    EXPECT_EQ(OruTestName(object.Get()), "A");
    viewer->InjectMouseMove(151, 150, 0);
    // The tooltip joins the label's lines with a line break, in the order of the model's
    // properties.
    EXPECT_EQ(overlay->GetTooltip().ToUTF8(), "A\nPart");
    // The move may have left calls of its own, and the check below is about the click.
    controller->calls.clear();
    Click(151, 150);
    EXPECT_EQ(controller->calls, std::vector<std::string>{"OnSelect(A)"});
    // Outside every box: nothing, and the boxes are open at their edges.
    EXPECT_EQ(overlay->AnalysePosition(10, 10, object), E_FAIL);
    // The variable still held A from the successful lookup, so a failed one must empty it.
    EXPECT_TRUE(!object);
    EXPECT_EQ(overlay->AnalysePosition(Item(1).boxX, 150, object), E_FAIL);
    viewer->InjectMouseMove(10, 10, 0);
    EXPECT_TRUE(overlay->GetTooltip().IsEmpty());
}

// The list variant hides the records of objects its list does not show; this one hides B.
class HidingOverlay : public OruTextOverlayView {
public:
    using OruTextOverlayView::OruTextOverlayView;
    // The base layout has to run first, so that Hidden is the last word on the placement. Record 2
    // is the second object added, and the size check covers a layout with fewer records. The box
    // keeps its geometry, which lets a lookup by position still find the label.
    void Layout() override {
        OruTextOverlayView::Layout();
        if (Items().Size() >= 2)
            Items()[2]->placement = OruTextOverlayViewItem::Hidden;
    }

protected:
    ~HidingOverlay() override = default;
};

TEST_F(TextOverlayInteraction, AHiddenRecordIsNeitherDrawnNorPickedButStillFound) {
    // The fixture's overlay is replaced, so the model and the controller that SetUp gave to the
    // old one must be set again on the new one.
    overlay->RequestDelayedDestruction();
    overlay = new HidingOverlay(viewer, "Hiding");
    overlay->SetModel(OruIViewModel_var(model.Get()));
    overlay->SetController(OruIViewController_var(controller.Get()));
    overlay->SetLayout(OruTextOverlayView::LayoutCentered);
    model->Add("A", OruTextOverlayFixture::At(60, 150));
    model->Add("B", OruTextOverlayFixture::At(340, 150));
    EXPECT_EQ(Texts(), std::vector<std::string>{"A"});
    Click(340, 150);
    EXPECT_TRUE(controller->calls.empty()) << "the pick does not reach a hidden label";
    OruBaseUnknown_var object;
    // AnalysePosition goes by the record's box and does not skip hidden records, unlike the pick
    // behind a click.
    EXPECT_EQ(overlay->AnalysePosition(340, 150, object), S_OK);
    EXPECT_EQ(OruTestName(object.Get()), "B");
}

// A record id is the text of the label's first line, so two labels can share it. B's id is "Bolt",
// yet replaying "Bolt" gives A, the first match; an id does not lead back to its object when
// labels repeat.
TEST_F(TextOverlayInteraction, RecordIdsArePathsAreFoundByTheLabelsFirstLine) {
    model->Add("A", OruTextOverlayFixture::At(60, 150)).labels["Name"] = "Bolt";
    model->Add("B", OruTextOverlayFixture::At(340, 150)).labels["Name"] = "Bolt";
    Paint();
    EXPECT_EQ(overlay->GetRecordId(model->ObjectOf("B")).ToUTF8(), "Bolt");
    EXPECT_EQ(OruTestName(overlay->GetReplayObject("Bolt").Get()), "A") << "the first one";
    EXPECT_TRUE(!overlay->GetReplayObject("Nut"));
    OruPathElement* path = overlay->CreateObjectPath(model->ObjectOf("B"));
    ASSERT_NE(path, nullptr);
    // The path is the record's own, not a copy, and it comes with a reference for the caller,
    // hence the Release below.
    EXPECT_EQ(path, Item(2).path);
    EXPECT_EQ(OruTestName(path->GetLeaf()), "B");
    path->Release();
    // C has no record in the overlay: asking for its path gives null and asking for its id gives
    // an empty string, without a failure.
    auto stranger = OruAdopt(new OruTestObject("C"));
    EXPECT_EQ(overlay->CreateObjectPath(OruBaseUnknown_var(stranger.Get())), nullptr);
    EXPECT_TRUE(overlay->GetRecordId(OruBaseUnknown_var(stranger.Get())).IsEmpty());
}

} // namespace
