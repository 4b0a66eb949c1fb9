// The compass pages: a 3D scene of three parts with two compasses over it, the new look at the
// bottom centre and the old look at the bottom right, each bound to a compass model whose sample
// filter labels some parts (the compass's text overlay shows the labels), lists their materials
// in the legend and drives the player. The new look carries a west toolbar of three sample
// command headers that act on the page.
// "compass" shows them on the light theme, "compass-dark" on the dark one.
#include "OruCompassPageTools.h"
#include "OruCompassSampleFilter.h"
#include "OruCompassSampleModel.h"
#include "OruCompassScene.h"
#include "OruGalleryPage.h"

#include "Oru3DViewpoint.h"
#include "OruBaseUnknown_WR.h"
#include "OruPLMCompass.h"
#include "OruVizViewer.h"

namespace {
OruGalleryPageHooks BuildCompassPage(OruVizViewer* viewer, OruGraphicTheme::Kind theme) {
    viewer->SetTheme(theme);
    viewer->GetMain3DViewpoint()->SetCamera(
        OruMathPointf(3.5f, 3.0f, 9.0f), OruMathPointf(0, -0.3f, 0), OruMathVectorf(0, 1, 0), 45);
    // The new look labels the housing and the shaft, the old look the cover.
    OruCompassSampleFilter::Boxes boxes = OruCompassSampleFilter::MakeBoxes();
    auto newFilter = OruAdopt(new OruCompassSampleFilter({boxes[0], boxes[1]}));
    auto oldFilter = OruAdopt(new OruCompassSampleFilter({boxes[2]}));
    new OruCompassScene(viewer, "CompassScene", boxes,
                        {"A 3D scene of three parts; each compass's filter labels some of them.",
                         "Bottom centre, new look: quadrant north and simulation on, the player "
                         "above, the materials of the housing and the shaft to the east.",
                         "Bottom right, old look: quadrant east and simulation on, the player "
                         "below, the material of the cover to the west.",
                         "The new look's outer west ring slides out a toolbar: turn the view, "
                         "hide the labels while pressed, and measure (unavailable, greyed)."});
    auto newModel = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(newFilter.Get())));
    auto oldModel = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(oldFilter.Get())));
    OruPLMCompass* newLook = nullptr;
    {
        // The toolbar's headers are listed while the new look is made.
        OruCompassPageTools tools(viewer, boxes);
        newLook = new OruPLMCompass(viewer, "PLMCompassNewLook");
    }
    newLook->SetModel(newModel.Get());
    newLook->SetMode(OruPLMCompassMode(OruPLMCompassMode::North, true));
    auto* oldLook = new OruPLMCompass(viewer, "PLMCompassOldLook", OruPLMCompass::StyleOldLook);
    oldLook->SetModel(oldModel.Get());
    oldLook->SetMode(OruPLMCompassMode(OruPLMCompassMode::East, true));

    OruBaseUnknown_WR newRef(newLook), oldRef(oldLook);
    OruGalleryPageHooks hooks;
    // A label hidden or shown, a mode changed, the player stepped, the west bar moved, by the seed.
    hooks.mutateModels = [boxes, newFilter, newRef, oldRef](unsigned seed) {
        boxes[seed % boxes.size()]->SetVisible(seed % 2 == 0);
        newFilter->SetPosition(static_cast<float>(seed % 11) / 10);
        auto* compass = (seed % 3 ? newRef : oldRef).As<OruPLMCompass>();
        if (compass)
            compass->SetMode(OruPLMCompassMode(static_cast<int>(seed % 5), seed % 4 != 0));
        if (auto* west = newRef.As<OruPLMCompass>(); west && seed % 7 == 0)
            west->SetModeDesign(
                OruPLMCompassMode(seed % 2 ? OruPLMCompassMode::WestDesign : 0, false));
    };
    return hooks;
}

OruGalleryPageHooks BuildLight(OruVizViewer* viewer) {
    return BuildCompassPage(viewer, OruGraphicTheme::Light);
}

OruGalleryPageHooks BuildDark(OruVizViewer* viewer) {
    return BuildCompassPage(viewer, OruGraphicTheme::Dark);
}
} // namespace

ORU_GALLERY_PAGE(Compass, "compass", "Compass", 60, BuildLight);
ORU_GALLERY_PAGE(CompassDark, "compass-dark", "Compass on a dark viewer", 61, BuildDark);
