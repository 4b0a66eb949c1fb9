// The compass view: registry, sizing, position and models, layout, bands, colours, the grey look.
#include "OruCompassFixture.h"

#include "OruAfrPLMCompassServices.h"
#include "OruApplication.h"
#include "OruCompassSampleFilter.h"
#include "OruCompassSampleModel.h"
#include "OruIAfrVIDCompass.h"
#include "OruPLMCompassBands.h"
#include "OruPLMCompassWidgetMode.h"
#include "OruPixelImage.h"
#include "OruTextOverlayView.h"

#include <gtest/gtest.h>

using CompassView = OruCompassFixture;

namespace {
// Sets the application's scalable switch for one test.
struct ScalableScope {
    // The switch is static and so shared by the whole process, which is why a test holds it
    // through a scope. The destructor also runs when an ASSERT leaves the test early. It puts back
    // 0 and not the former value, so an inner scope would switch an outer one off.
    explicit ScalableScope(int on) { OruPLMCompass::SetCompassScalable(on); }
    ~ScalableScope() { OruPLMCompass::SetCompassScalable(0); }
};

// A band is told from the other shapes by two marks: it is a polygon and its alpha is 128. Any
// other half-transparent polygon in the recording would be counted too, so the counts below hold
// as long as bands alone are painted that way.
int CountBandFills(const OruRecordingRender& render) {
    int count = 0;
    for (const OruRenderPrimitive& p : render.GetAll())
        count += p.kind == OruRenderPrimitive::Polygon && p.a == 128;
    return count;
}
} // namespace

TEST_F(CompassView, JoinsTheLiveListAndFindsItsWidgetsByName) {
    OruPLMCompass* compass = MakeCompass();
    EXPECT_TRUE(OruPLMCompass::IsLive(compass));
    EXPECT_TRUE(compass->IsNewLook());
    for (const char* name : {"ModeSimulation", "ModeNorth", "ModeSouth", "ModeEast", "ModeWest",
                             "ModeWestDesign", "PlayerSlider", "Ghost", "LegendCombo"})
        EXPECT_NE(compass->FindWidget(name), nullptr) << name;
    // The old look has no "ModeWestDesign" button, so callers must expect FindWidget to give null
    // for it there.
    OruPLMCompass* old = MakeCompass(OruPLMCompass::StyleOldLook, "PLMCompassOld");
    EXPECT_FALSE(old->IsNewLook());
    EXPECT_EQ(old->FindWidget("ModeWestDesign"), nullptr);
    // The request alone does not end the compass; that happens when the application runs its
    // pending work. From then on the pointer may dangle, so it is handed to the static IsLive and
    // not used for anything else.
    compass->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    EXPECT_FALSE(OruPLMCompass::IsLive(compass));
}

// The cases sit right at the limits: 799 is too narrow although the height is ample, 599 is too
// low although the width is ample, and exactly 800 by 600 is still large enough. One short side is
// enough to make the compass small.
TEST_F(CompassView, AScalableCompassInASmallViewIsSmall) {
    ScalableScope scalable(1);
    struct Case {
        int width, height;
        OruPLMCompass::WidgetSize expected;
    } cases[] = {{799, 1000, OruPLMCompass::Small},
                 {800, 600, OruPLMCompass::NormalSize},
                 {1000, 599, OruPLMCompass::Small}};
    for (const Case& c : cases) {
        MakeViewer(c.width, c.height);
        OruPLMCompass* compass = MakeCompass();
        // The normal size is asked for outright, so a Small result shows that the size rule wins
        // over the request.
        compass->SetWidgetSize(OruPLMCompass::NormalSize);
        EXPECT_EQ(compass->GetWidgetSize(), c.expected) << c.width << " x " << c.height;
        Redraw();
        float cx, cy, r;
        compass->GetGeometry(cx, cy, r);
        // The radius is read after a Redraw because the layout sets it: 41.5 for the small compass
        // and 54.5 for the normal one.
        EXPECT_EQ(r, c.expected == OruPLMCompass::Small ? 41.5f : 54.5f);
    }
}

TEST_F(CompassView, TheMarginFactorStaysAboveAHalfAndTheMarginAboveZero) {
    float f = 0;
    // With f held at 0.5 the sum is 0.5 * 28 * 3.78 - 54.5 = 52.92 - 54.5 = -1.58. A negative
    // margin would push the disc over the edge, so 0 comes back.
    EXPECT_FLOAT_EQ(OruPLMCompass::ComputeMargin(100, 100, true, 3.78f, 54.5f, &f), 0);
    EXPECT_FLOAT_EQ(f, 0.5f);
    // The full height of 600 does not lift the factor above 0.5 while the width is 400: the
    // tighter side decides.
    OruPLMCompass::ComputeMargin(400, 600, true, 3.78f, 54.5f, &f);
    EXPECT_FLOAT_EQ(f, 0.5f);
    // A view of twice 800 by 600 doubles the millimetre part but not the radius: 2 * 28 * 4 - 54.5
    // = 169.5.
    EXPECT_FLOAT_EQ(OruPLMCompass::ComputeMargin(1600, 1200, true, 4, 54.5f, &f),
                    2 * 28 * 4 - 54.5f);
    EXPECT_FLOAT_EQ(f, 2);
    // Unscaled, f is 1 whatever the size.
    EXPECT_FLOAT_EQ(OruPLMCompass::ComputeMargin(100, 100, false, 4, 54.5f, &f), 28 * 4 - 54.5f);
    EXPECT_FLOAT_EQ(f, 1);
    // The factor is an optional result, so null is accepted for it. The margin is again cut off at
    // zero, as 28 * 1 - 54.5 is -26.5.
    EXPECT_FLOAT_EQ(OruPLMCompass::ComputeMargin(800, 600, false, 1, 54.5f, nullptr), 0);
}

TEST_F(CompassView, LaysOutAtTheBottomByItsLook) {
    OruPLMCompass* compass = MakeCompass();
    OruPLMCompass* old = MakeCompass(OruPLMCompass::StyleOldLook, "PLMCompassOld");
    Redraw();
    float cx, cy, r;
    compass->GetGeometry(cx, cy, r);
    // The new look is centred, at half of the 1024-pixel width, and its disc touches the lower
    // edge: 640 - 54.5 = 585.5. No margin enters here.
    EXPECT_EQ(cx, 512);
    EXPECT_EQ(cy, 640 - 54.5f);
    old->GetGeometry(cx, cy, r);
    // The old look sits in the lower right corner instead. The margin is kept from the right and
    // the lower edge alike, and counts from the rim of the disc, hence radius plus margin on both
    // axes.
    float margin = 28 * viewer->GetMMInSupportUnit() - 54.5f;
    EXPECT_FLOAT_EQ(cx, 1024 - 54.5f - margin);
    EXPECT_FLOAT_EQ(cy, 640 - 54.5f - margin);
    // The quadrants sit halfway between the inner and outer radius.
    float x, y, w, h;
    old->FindWidget("ModeEast")->GetPosition(x, y, w, h);
    // The east button is shifted along x alone. Its centre lies 37 pixels from the middle of the
    // disc, which is 17.5 inside the outer radius of 54.5.
    EXPECT_FLOAT_EQ(x + w / 2, cx + 37);
    EXPECT_FLOAT_EQ(y + h / 2, cy);
}

// The compass keeps one model for each of its two places and binds the one that belongs to the
// place it is in. Setting a model for the other place stores it without binding it.
TEST_F(CompassView, SetPositionTakesOnlyOneOrTwoAndBindsTheModelOfItsPosition) {
    OruPLMCompass* compass = MakeCompass();
    auto filter = OruAdopt(new OruCompassSampleFilter);
    auto standard = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    auto anchored = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    EXPECT_EQ(compass->GetCompassPosition(), OruPLMCompass::Standard);
    // Values outside the two known places are dropped without a report, so the former position has
    // to be read back to see that nothing moved.
    compass->SetPosition(3);
    compass->SetPosition(0);
    EXPECT_EQ(compass->GetCompassPosition(), OruPLMCompass::Standard);
    EXPECT_EQ(compass->FindWidget("Ghost")->GetVisibility(), 0);

    compass->SetModelAnchored(anchored.Get());
    // The anchored model is stored by now, but the compass still stands at its standard place, for
    // which no model was given.
    EXPECT_EQ(compass->GetBoundModel(), nullptr);
    compass->SetPosition(OruPLMCompass::Anchored);
    EXPECT_EQ(compass->GetBoundModel(), anchored.Get());
    EXPECT_EQ(compass->FindWidget("Ghost")->GetVisibility(), 1);
    compass->SetModel(standard.Get());
    // The same rule the other way round: the standard model waits until the compass returns to its
    // standard place.
    EXPECT_EQ(compass->GetBoundModel(), anchored.Get());
    compass->SetPosition(OruPLMCompass::Standard);
    EXPECT_EQ(compass->GetBoundModel(), standard.Get());
    EXPECT_EQ(compass->FindWidget("Ghost")->GetVisibility(), 0);
    // Unsetting the anchor of an anchored compass brings it back to its standard place.
    compass->SetPosition(OruPLMCompass::Anchored);
    EXPECT_EQ(compass->UnsetAnchor(), S_OK);
    EXPECT_EQ(compass->GetCompassPosition(), OruPLMCompass::Standard);
    // A null frame model is refused with E_FAIL.
    EXPECT_EQ(compass->SetCompassModel(nullptr), E_FAIL);
}

TEST_F(CompassView, AttachmentsAndTheFramesCompass) {
    OruPLMCompass* compass = MakeCompass();
    auto object = OruAdopt(new OruCompassSampleFilter);
    EXPECT_EQ(compass->Attach(object.Get()), S_OK);
    // Both lookups go from the attached object to the compass, so code that knows just the object
    // can reach it.
    EXPECT_EQ(OruPLMCompass::GetCompass(object.Get()), compass);
    EXPECT_EQ(OruPLMCompass::GetAttachedCompass(object.Get()), compass);
    EXPECT_EQ(compass->Detach(object.Get()), S_OK);
    EXPECT_EQ(OruPLMCompass::GetCompass(object.Get()), nullptr);
    // Detaching is not repeatable: the object is no longer attached, and the second call says so
    // with E_FAIL.
    EXPECT_EQ(compass->Detach(object.Get()), E_FAIL);
}

TEST_F(CompassView, BandsFollowTheAnimationAndTheDisc) {
    // Half way through the west bar's animation a 120-pixel toolbar gives a 60-pixel band.
    EXPECT_FLOAT_EQ(OruPLMCompassBands::AnimatedWestDepth(true, 120, 50), 60);
    // The third argument is a percentage and is capped, so an overshoot to 130 gives the full 120
    // and not 156.
    EXPECT_FLOAT_EQ(OruPLMCompassBands::AnimatedWestDepth(true, 120, 130), 120);
    // Without a running animation the percentage plays no part. Even -4 gives the full depth of
    // 120.
    EXPECT_FLOAT_EQ(OruPLMCompassBands::AnimatedWestDepth(false, 120, -4), 120);
    // A legend taller than the disc gets an east band as tall as the disc.
    EXPECT_FLOAT_EQ(OruPLMCompassBands::CappedEastHeight(300, 54.5f), 109);
    // The cap is the diameter, 2 * 54.5 = 109. A legend of 60 stays below it and keeps its height.
    EXPECT_FLOAT_EQ(OruPLMCompassBands::CappedEastHeight(60, 54.5f), 60);
    // The depth is capped at the radius and not at the diameter, so 109 becomes 54.5 here, and a
    // depth of 0 stays 0.
    EXPECT_FLOAT_EQ(OruPLMCompassBands::CapDepth(109, 54.5f), 54.5f);
    EXPECT_FLOAT_EQ(OruPLMCompassBands::CapDepth(0, 54.5f), 0);
}

TEST_F(CompassView, PaintsBandsTowardsThePlayerAndTheLegend) {
    OruPLMCompass* compass = MakeCompass();
    auto filter = OruAdopt(new OruCompassSampleFilter);
    auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    compass->SetModel(model.Get());
    // The first drawing has neither player nor legend and sets the baseline of 0. The 2 counted
    // later therefore come from the mode alone, as compass and model stay the same.
    compass->SetMode(OruPLMCompassMode(0, false));
    Redraw();
    EXPECT_EQ(CountBandFills(render), 0);
    compass->SetMode(OruPLMCompassMode(1, true)); // the player (north) and the legend (east)
    Redraw();
    EXPECT_EQ(CountBandFills(render), 2);
}

TEST_F(CompassView, WithoutABackgroundImageNoBandIsPainted) {
    // The folder is switched before the compass is made, so that it cannot pick up images from the
    // usual folder first.
    UseScratchInstall(); // an install folder without images
    OruPLMCompass* compass = MakeCompass();
    auto filter = OruAdopt(new OruCompassSampleFilter);
    auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    compass->SetModel(model.Get());
    compass->SetMode(OruPLMCompassMode(1, true));
    compass->GetTextOverlay()->SetVisibility(0); // its icons are not the compass's
    Redraw();
    EXPECT_EQ(compass->GetBackgroundImage(), nullptr);
    // The mode asks for both bands, just as in the test before, where 2 were counted. The missing
    // background image is what keeps them away.
    EXPECT_EQ(CountBandFills(render), 0);
    EXPECT_EQ(render.CountOf(OruRenderPrimitive::Image), 0);
    EXPECT_GT(render.CountOf(OruRenderPrimitive::Text), 0); // the legend still paints
}

TEST_F(CompassView, AChangeOfTheBackgroundColourRecoloursOnce) {
    OruPLMCompass* compass = MakeCompass();
    Redraw();
    OruPixelImage* composed = compass->GetComposedBackground();
    ASSERT_NE(composed, nullptr);
    viewer->SetColorMapEntry(254, 0.2f, 0.4f, 0.6f);
    Redraw();
    OruPixelImage* recoloured = compass->GetComposedBackground();
    ASSERT_NE(recoloured, nullptr);
    // The first pixel shows the new map entry scaled to bytes: 0.2 * 255 = 51, 0.4 * 255 = 102 and
    // 0.6 * 255 = 153.
    const uint8_t* p = compass->GetBackgroundImage()->GetPixels();
    EXPECT_EQ(p[0], 51);
    EXPECT_EQ(p[1], 102);
    EXPECT_EQ(p[2], 153);
    // Invalidate asks for a new paint, so the unchanged pointer below is the outcome of painting
    // again and not of a skipped drawing.
    compass->Invalidate();
    Redraw();
    EXPECT_EQ(compass->GetComposedBackground(), recoloured); // nothing changed: not remade
}

TEST_F(CompassView, AGreyCompassPaintsGreyedAndIgnoresPicks) {
    OruPLMCompass* compass = MakeCompass();
    Redraw();
    float cx, cy, r;
    compass->GetGeometry(cx, cy, r);
    int px = static_cast<int>(cx), py = static_cast<int>(cy);
    // The centre must be pickable first. Otherwise the null after greying would prove nothing.
    EXPECT_NE(viewer->Pick(px, py), nullptr);
    compass->SetThisCompassGrey(true);
    Redraw();
    for (const char* name : {"ModeNorth", "ModeSouth", "ModeEast", "ModeWest", "ModeSimulation"}) {
        auto* button = static_cast<OruPLMCompassWidgetButton*>(compass->FindWidget(name));
        bool greyed = false;
        // Image 3 is the one for the greyed state. The whole recording is searched for that very
        // image object, so the order in which the buttons are painted does not matter.
        for (const OruRenderPrimitive& p : render.GetAll())
            greyed = greyed ||
                     (p.kind == OruRenderPrimitive::Image && p.image.Get() == button->GetImage(3));
        EXPECT_TRUE(greyed) << name;
    }
    EXPECT_EQ(viewer->Pick(px, py), nullptr);
    // This flag belongs to the one compass. The process-wide one is SetCompassGrey, which the
    // reparenting test below switches.
    compass->SetThisCompassGrey(false);
    EXPECT_FALSE(compass->IsCompassGrey());
}

TEST_F(CompassView, TheFirstModelMakesTheLabelOverlayOnTheSameModel) {
    OruPLMCompass* compass = MakeCompass();
    auto filter = OruAdopt(new OruCompassSampleFilter);
    auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    compass->SetModel(model.Get());
    OruTextOverlayView* labels = compass->GetTextOverlay();
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->GetDefaultCrop(), 640.0f);
    EXPECT_TRUE(OruIsSameObject(labels->GetModel().Get(), model.Get()));
    compass->SetMode(OruPLMCompassMode(1, false));
    Redraw();
    EXPECT_NE(render.FindText(OruUnicodeString("Housing")), nullptr);
    // The sample filter yields three objects in mode 1, and the overlay makes one item for each of
    // them.
    EXPECT_EQ(labels->GetItems().Size(), 3);
    // Anchoring binds the anchored model (none here) on the same overlay.
    compass->SetPosition(OruPLMCompass::Anchored);
    // The overlay is made once and then kept. Anchoring swaps its model, and as no anchored model
    // was set, the overlay is left without one.
    EXPECT_EQ(compass->GetTextOverlay(), labels);
    EXPECT_FALSE(labels->GetModel());
}

TEST_F(CompassView, AReparentedCompassAndItsLabelsMoveToTheNewViewer) {
    OruPLMCompass* compass = MakeCompass();
    auto filter = OruAdopt(new OruCompassSampleFilter);
    auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    compass->SetModel(model.Get());
    compass->SetMode(OruPLMCompassMode(1, false));
    OruTextOverlayView* labels = compass->GetTextOverlay();
    OruVizViewer* first = viewer;
    auto* second = new OruVizViewer(root, "Second", 600, 400);
    // The labels are a view of their own, with their own father and viewer, so the compass has to
    // take them along when it moves.
    compass->Reparent(second);
    EXPECT_EQ(compass->GetViewer(), second);
    EXPECT_EQ(labels->GetViewer(), second);
    EXPECT_EQ(labels->GetFather(), second);

    // The old viewer shows nothing of the compass any more, the new one the compass and labels,
    // laid out in its own size.
    EXPECT_EQ(Redraw().GetCount(), 0);
    // Redraw draws the viewer that the fixture's member points to, so the member is switched
    // before the new viewer is drawn.
    viewer = second;
    Redraw();
    EXPECT_NE(render.FindText(OruUnicodeString("Housing")), nullptr);
    float cx, cy, r;
    compass->GetGeometry(cx, cy, r);
    // The layout follows the 600 by 400 view: the centre is at 600 / 2 = 300, and the disc again
    // touches the lower edge at 400.
    EXPECT_EQ(cx, 300.0f);
    EXPECT_EQ(cy, 400.0f - r);
    EXPECT_NE(second->Pick(static_cast<int>(cx), static_cast<int>(cy)), nullptr);
    EXPECT_EQ(first->Pick(static_cast<int>(cx), static_cast<int>(cy)), nullptr);

    // The process-wide grey flag repaints the compass where it now is.
    Redraw();
    // A request left over from before would make the check after SetCompassGrey pass by itself,
    // hence the Redraw and the ASSERT first.
    ASSERT_FALSE(second->IsRedrawRequested());
    OruPLMCompass::SetCompassGrey(true);
    EXPECT_TRUE(second->IsRedrawRequested());
    EXPECT_FALSE(first->IsRedrawRequested());
    Redraw();
    // This call also puts the process-wide flag back, so later tests start with a compass that is
    // not grey.
    OruPLMCompass::SetCompassGrey(false);
    EXPECT_TRUE(second->IsRedrawRequested());

    // Taken off every viewer, the labels go too; they go with the compass.
    compass->Reparent(root);
    // The root is no viewer, so a compass placed under it has none.
    EXPECT_EQ(compass->GetViewer(), nullptr);
    EXPECT_EQ(labels->GetFather(), nullptr);
    // The weak reference does not keep the labels alive. It can therefore show that they went with
    // the compass once the pending work has run.
    OruBaseUnknown_WR labelsAlive(labels);
    compass->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    EXPECT_FALSE(labelsAlive.Get());
}
