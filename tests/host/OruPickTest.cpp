// The pick pass: the topmost representation whose primitive covers the pixel, drawn in the same
// order as the redraw, so what is drawn on top is what is clicked.
#include "OruHostCodes.h"
#include "OruPickRender.h"
#include "OruTestBox.h"
#include "OruTestPrimitive.h"
#include "OruTestScene.h"

#include <gtest/gtest.h>

namespace {

// Every test places its representations in one scene and asks the viewer which of them a pixel
// hits. Pixel rows count downwards from model y 100, so pixel y is 100 - model y.
class PickTest : public ::testing::Test {
protected:
    OruTestScene scene;
    // Parent command of the test boxes. It is declared after the scene, so this reference is
    // released before the scene is destroyed.
    OruVar<OruCommand> views = OruAdopt(new OruCommand(nullptr, "Views"));
};

TEST_F(PickTest, PressGoesToTheTopmostOfTwoOverlappingRepresentations) {
    // Model x 10..60 and 40..90, y 20..60: they overlap over pixels x 40..60, y 40..80.
    OruTestBox below(views, "Below", scene.viewpoint, 10, 20, 60, 60);
    OruTestBox above(views, "Above", scene.viewpoint, 40, 20, 90, 60);
    // Pixel row 60 is model y 40, inside both boxes. At x 50 both cover the pixel and the one
    // added later wins; x 20 lies in Below alone and x 150 in neither, which gives null.
    EXPECT_EQ(above.GetRep(), scene.viewer->Pick(50, 60));
    EXPECT_EQ(below.GetRep(), scene.viewer->Pick(20, 60));
    EXPECT_EQ(nullptr, scene.viewer->Pick(150, 60));

    // Press and release on the same pixel make one activation. It stops at the upper box, so the
    // log of the lower one stays empty.
    scene.viewer->InjectMousePress(50, 60, OruMouseButton::Left, 0);
    scene.viewer->InjectMouseRelease(50, 60, OruMouseButton::Left, 0);
    EXPECT_EQ("OruActivate", above.GetLog().Joined());
    EXPECT_EQ("", below.GetLog().Joined());
}

TEST_F(PickTest, HigherPriorityViewpointIsOnTopWhateverTheOrderAdded) {
    auto high = OruAdopt(new Oru2DViewpoint);
    // Model point (0, Height) is put at pixel (0, 0) with one model unit per pixel, so this
    // viewpoint maps pixels as the scene's own does and both boxes cover (50, 50).
    high->SetFrame(0, OruTestScene::Height, 1, 1);
    high->SetPriority(14);
    scene.viewer->AddViewpoint(high);
    OruTestBox bar(views, "Bar", high, 0, 0, 100, 100);
    OruTestBox list(views, "List", scene.viewpoint, 0, 0, 100, 100); // added later, priority 10
    EXPECT_EQ(bar.GetRep(), scene.viewer->Pick(50, 50));
}

TEST_F(PickTest, RepresentationIsPickedByItsPrimitiveNotByItsBox) {
    // The outline only covers its edges; inside it, the filled box below gets the press.
    OruTestBox filled(views, "Filled", scene.viewpoint, 0, 0, 100, 100);
    OruTestBox frame(views, "Frame", scene.viewpoint, 20, 20, 80, 80, OruTestBox::Outline);
    // Pixel (50, 50) is 30 units from each side of the frame, so the frame is passed over although
    // it was added last.
    EXPECT_EQ(filled.GetRep(), scene.viewer->Pick(50, 50));
    EXPECT_EQ(frame.GetRep(), scene.viewer->Pick(20, 50)) << "on the left edge";
    // The right edge is at x 80: one pixel away still hits, three pixels away falls through to the
    // filled box.
    EXPECT_EQ(frame.GetRep(), scene.viewer->Pick(81, 50)) << "within the aperture";
    EXPECT_EQ(filled.GetRep(), scene.viewer->Pick(83, 50));
}

TEST_F(PickTest, InvisibleOrClippedPrimitivesAreNotPicked) {
    OruTestBox below(views, "Below", scene.viewpoint, 0, 0, 100, 100);
    auto clipped = OruAdopt(OruTestPrimitive::MakeRep([&](OruRender& r) {
        // The polygon reaches x 100 but the viewport cuts it at x 50, so pixel 40 hits it and
        // pixel 60 does not.
        r.SetViewport(OruAdopt(scene.viewpoint->CreateClippedViewport({0, 0}, {50, 100}, 1)));
        const float quad[] = {0, 0, 100, 0, 100, 100, 0, 100};
        r.FillPolygon(quad, 4);
    }));
    scene.viewpoint->AddRep(clipped);
    EXPECT_EQ(clipped.Get(), scene.viewer->Pick(40, 50));
    EXPECT_EQ(below.GetRep(), scene.viewer->Pick(60, 50)) << "outside the clip";
    // The same pixel hit this representation a moment ago; hiding it is enough to uncover the box
    // below.
    clipped->SetVisibility(0);
    EXPECT_EQ(below.GetRep(), scene.viewer->Pick(40, 50));
}

TEST_F(PickTest, FilledEdgesAreInclusive) {
    // A fill over pixels 10..49 (a view's FillRect(10, y, 40, h)) covers 49 and not 50.
    auto rep = OruAdopt(OruTestPrimitive::MakeRep([](OruRender& r) {
        // Model y 10..40 becomes pixel rows 60..90. Row 60 is therefore still a hit and row 59,
        // which is model y 41, is a miss.
        const float quad[] = {10, 10, 49, 10, 49, 40, 10, 40};
        r.FillPolygon(quad, 4);
    }));
    scene.viewpoint->AddRep(rep);
    EXPECT_EQ(rep.Get(), scene.viewer->Pick(49, 70));
    EXPECT_EQ(rep.Get(), scene.viewer->Pick(10, 60));
    EXPECT_EQ(nullptr, scene.viewer->Pick(50, 70));
    EXPECT_EQ(nullptr, scene.viewer->Pick(30, 59));
}

TEST_F(PickTest, PickPassTellsThePrimitiveWhatItIs) {
    int picks = 0, draws = 0;
    auto rep = OruAdopt(OruTestPrimitive::MakeRep([&](OruRender& r) {
        // The pick render is non-null during a pick pass, so a primitive can tell the two passes
        // apart and read the pixel in question.
        if (OruPickRender* pick = r.AsPickRender()) {
            int x, y;
            pick->GetPickPixel(x, y);
            EXPECT_EQ(7, x);
            EXPECT_EQ(9, y);
            ++picks;
        } else {
            ++draws;
        }
    }));
    scene.viewpoint->AddRep(rep);
    // Draw without a render argument does not reach the primitive here: draws stays 0, and the
    // redraw is still pending after the pick.
    scene.viewer->Draw();
    scene.viewer->Pick(7, 9);
    EXPECT_EQ(1, picks);
    EXPECT_EQ(0, draws);
    EXPECT_TRUE(scene.viewer->IsRedrawRequested()) << "a pick is no redraw";
}

} // namespace
