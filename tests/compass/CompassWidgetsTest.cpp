// Compass widgets: icon loading by name and size, hit tests, and the state rules of painting.
#include "OruCompassFixture.h"

#include "OruFilePath.h"
#include "OruPLMCompassWidgetButton.h"
#include "OruPLMCompassWidgetGhost.h"
#include "OruPLMCompassWidgetMode.h"
#include "OruPLMCompassWidgetSlider.h"
#include "OruPixelImage.h"

#include <gtest/gtest.h>

using CompassWidgets = OruCompassFixture;

TEST_F(CompassWidgets, AnINameAtSizeOneLoadsItsThreeSmallFiles) {
    // Each file has a width of its own, so the width of a loaded image tells which file it came
    // from: 5, 6 and 7 in the small folder, 9, 10 and 11 in the normal one.
    WriteImage("small/I_Probe.png", 5, 5);
    WriteImage("small/IF_Probe.png", 6, 6);
    WriteImage("small/IP_Probe.png", 7, 7);
    WriteImage("normal/I_Probe.png", 9, 9);
    WriteImage("normal/IF_Probe.png", 10, 10);
    WriteImage("normal/IP_Probe.png", 11, 11);
    UseScratchInstall();
    auto* button = new OruPLMCompassWidgetButton(root, "Probe");
    button->SetIcon("I_Probe", OruPLMCompassWidgetButton::SmallSize);
    // Images 0, 1 and 2 come from the I_, IF_ and IP_ files; image 3 has no file and is made from
    // image 0.
    ASSERT_TRUE(button->GetImage(0) && button->GetImage(1) && button->GetImage(2));
    EXPECT_EQ(button->GetImage(0)->GetWidth(), 5);
    EXPECT_EQ(button->GetImage(1)->GetWidth(), 6);
    EXPECT_EQ(button->GetImage(2)->GetWidth(), 7);
    ASSERT_TRUE(button->GetImage(3));
    EXPECT_EQ(button->GetImage(3)->GetWidth(), 5); // the greyed copy of the normal image

    // The same name and size reload nothing (a reload makes a new greyed copy).
    OruPixelImage* greyed = button->GetImage(3);
    button->SetIcon("I_Probe", OruPLMCompassWidgetButton::SmallSize);
    EXPECT_EQ(button->GetImage(3), greyed);
    // Another size reloads all four.
    button->SetIcon("I_Probe", OruPLMCompassWidgetButton::NormalSize);
    EXPECT_EQ(button->GetImage(0)->GetWidth(), 9);
    EXPECT_EQ(button->GetImage(1)->GetWidth(), 10);
    EXPECT_EQ(button->GetImage(2)->GetWidth(), 11);
    EXPECT_EQ(button->GetImage(3)->GetWidth(), 9);
    float w = 0, h = 0;
    button->GetMinSize(nullptr, w, h);
    // The minimum width is that of image 0. Once that image is missing, as below, it falls to 0.
    EXPECT_EQ(w, 9);
    // A name without "I_" is its own highlighted and pressed image; a missing file loads nothing.
    button->SetIcon("Nothing", OruPLMCompassWidgetButton::NormalSize);
    EXPECT_EQ(button->GetImage(0), nullptr);
    button->GetMinSize(nullptr, w, h);
    EXPECT_EQ(w, 0);
}

TEST_F(CompassWidgets, LoadImageSearchesTheInstallPathAndCaches) {
    WriteImage("OruProbeFace.png", 4, 3);
    UseScratchInstall();
    OruPixelImage* first = OruPLMCompassWidget::LoadImage(OruFilePath("OruProbeFace.png"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetHeight(), 3);
    OruPixelImage* second = OruPLMCompassWidget::LoadImage(OruFilePath("OruProbeFace.png"));
    EXPECT_EQ(first, second);
    // Each successful call gives its caller a reference, even when the image comes from the cache,
    // so the one image is released twice.
    first->Release();
    second->Release();
    EXPECT_EQ(OruPLMCompassWidget::LoadImage(OruFilePath("OruMissing.png")), nullptr);
}

TEST_F(CompassWidgets, APointOnAWidgetsEdgeHitsIt) {
    auto* slider = new OruPLMCompassWidgetSlider(root, "Slider");
    // The arguments are x, y, width and height, so the slider covers 10 to 40 across and 20 to 60
    // down. Both ends belong to it: 40 hits and 40.1 misses.
    slider->SetPosition(10, 20, 30, 40);
    struct Case {
        float x, y;
        int hit;
    } cases[] = {{10, 20, 1},   {40, 60, 1},    {40, 20, 1},   {25, 40, 1},
                 {9.9f, 20, 0}, {40.1f, 60, 0}, {25, 60.1f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(slider->HitTest(c.x, c.y), c.hit) << c.x << ", " << c.y;
    slider->SetVisibility(0);
    // The point is the middle of the slider, which hit a moment ago: a hidden widget is never hit.
    EXPECT_EQ(slider->HitTest(25, 40), 0);
    // The ghost is round: the corner of its rectangle is outside.
    auto* ghost = new OruPLMCompassWidgetGhost(root, "Ghost", 0);
    ghost->SetPosition(0, 0, 20, 20);
    // The circle has its centre at (10, 10) and radius 10. The point (10, 0) is exactly 10 away
    // and hits; (1, 1) is about 12.7 away and misses, though it lies in the rectangle.
    EXPECT_EQ(ghost->HitTest(10, 0), 1);
    EXPECT_EQ(ghost->HitTest(1, 1), 0);
}

TEST_F(CompassWidgets, TheModeHitTestSplitsTheRingInQuarters) {
    // Angle pi/4 below the east axis rounds up to south.
    EXPECT_EQ(OruPLMCompassWidgetMode::Quadrant(1, 1), 1);
    // Quadrants run 0 east, 1 south, 2 west, 3 north, with y pointing down. A point just under 45
    // degrees above east, such as (1, -0.99), is still east.
    EXPECT_EQ(OruPLMCompassWidgetMode::Quadrant(1, 0), 0);
    EXPECT_EQ(OruPLMCompassWidgetMode::Quadrant(0, -1), 3);
    EXPECT_EQ(OruPLMCompassWidgetMode::Quadrant(-1, 0.2f), 2);
    EXPECT_EQ(OruPLMCompassWidgetMode::Quadrant(1, -0.99f), 0);

    auto make = [this](const char* name, int mode, bool simulation, float design) {
        auto* w = new OruPLMCompassWidgetMode(root, name, OruPLMCompassMode(mode, simulation));
        // The centre is (100, 100), the ring runs from radius 19.5 to 54.5, and the last value is
        // the design radius, where the outer west part begins.
        w->SetCompassGeometry(100, 100, 54.5f, 19.5f, design);
        return w;
    };
    auto* south = make("South", 2, false, 50);
    auto* west = make("West", 4, false, 50);
    auto* design = make("Design", 5, false, 50);
    auto* simulation = make("Simulation", 0, true, 50);
    // The distance is about 42.4, inside the ring.
    EXPECT_EQ(south->HitTest(100 + 30, 100 + 30), 1); // 45 degrees below east
    EXPECT_EQ(simulation->HitTest(105, 100), 1);      // the centre
    EXPECT_EQ(south->HitTest(105, 100), 0);
    // 60 below the centre, past the outer radius of 54.5.
    EXPECT_EQ(south->HitTest(100, 160), 0); // beyond the ring
    // West: beyond designRadius the design widget answers, within it the west widget.
    EXPECT_EQ(design->HitTest(100 - 52, 100), 1);
    EXPECT_EQ(west->HitTest(100 - 52, 100), 0);
    EXPECT_EQ(west->HitTest(100 - 30, 100), 1);
    EXPECT_EQ(design->HitTest(100 - 30, 100), 0);
    // With a design radius of 0 there is no outer part to give away, and the west widget answers
    // across the whole ring.
    auto* westNoDesign = make("West0", 4, false, 0);
    EXPECT_EQ(westNoDesign->HitTest(100 - 52, 100), 1);
}

TEST_F(CompassWidgets, AButtonInStateThreePaintsGreyedOnce) {
    OruPLMCompass* compass = MakeCompass();
    auto* north = static_cast<OruPLMCompassWidgetButton*>(compass->FindWidget("ModeNorth"));
    ASSERT_NE(north, nullptr);
    Redraw();
    ASSERT_NE(north->GetImage(3), nullptr);
    // Looks for this very image object among what the last redraw recorded.
    auto drew = [this](OruPixelImage* image) {
        for (const OruRenderPrimitive& p : render.GetAll())
            if (p.kind == OruRenderPrimitive::Image && p.image.Get() == image)
                return true;
        return false;
    };
    north->SetState(OruPLMCompassWidget::Unavailable, false);
    Redraw();
    EXPECT_TRUE(drew(north->GetImage(3)));
    // Painting itself puts the state back to Normal, so Unavailable lasts for one redraw and has
    // to be set again to be seen again.
    EXPECT_EQ(north->GetState(), OruPLMCompassWidget::Normal);
    // The second redraw shows that the greyed image does not return and that image 0 is drawn in
    // its place.
    compass->Invalidate();
    Redraw();
    EXPECT_FALSE(drew(north->GetImage(3)));
    EXPECT_TRUE(drew(north->GetImage(0)));
}
