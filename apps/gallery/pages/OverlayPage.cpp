// The overlay pages. "overlay": labels over a small 3D scene of boxes drawn in perspective; the
// labels follow their anchors as the scene turns (drag), spread in two columns while the boxes
// are bunched and centre on them once they spread (zoom), and their command lines recolour the
// boxes. "overlay-list": labels beside the rows of a list.
#include "OruGalleryPage.h"
#include "OruOverlayListPageView.h"
#include "OruOverlayScene.h"

#include "OruBaseUnknown_WR.h"
#include "OruBasicViewController.h"
#include "OruSampleOverlayModel.h"
#include "OruTextOverlayView.h"
#include "OruVar.h"
#include "OruVizViewer.h"

#include <cstdio>

namespace {
const char* const kMasses[] = {"12.4 kg", "3.1 kg", "1.8 kg", "0.6 kg", "2.2 kg"};

void Label(OruSampleOverlayModel* model, const OruOverlayScene::Box& box, const char* mass) {
    OruSampleOverlayObject* object = model->Add(box.name, OruOverlayScene::Anchor(box));
    object->lines["Name"] = {box.name, "I_Part", "", 0};
    object->lines["Mass"] = {mass, "", "", 0};
    object->lines["Recolour"] = {"Recolour", "", "Recolour", 1};
}

OruGalleryPageHooks BuildScenePage(OruVizViewer* viewer) {
    auto* scene = new OruOverlayScene(viewer, "Scene");
    auto model = OruAdopt(new OruSampleOverlayModel);
    model->properties = {"Name", "Mass", "Recolour"};
    int index = 0;
    for (const OruOverlayScene::Box& box : scene->Boxes())
        Label(model.Get(), box, kMasses[index++ % 5]);
    auto* labels = new OruTextOverlayView(viewer, "Labels");
    labels->SetModel(OruIViewModel_var(model.Get()));
    new OruBasicViewController(labels); // under the labels, which hold it
    OruBaseUnknown_WR sceneRef(scene);
    model->onLaunch = [sceneRef](OruSampleOverlayObject* object, const OruString&,
                                 const OruUnicodeString& command, float x, float y) {
        auto* view = sceneRef.As<OruOverlayScene>();
        OruOverlayScene::Box* box = view && object ? view->Find(object->name) : nullptr;
        if (!box)
            return;
        box->colour = (box->colour + 1) % OruOverlayScene::kPaletteSize;
        char status[160];
        std::snprintf(status, sizeof status, "%s: %s, launched from (%.0f, %.0f)",
                      command.ToUTF8().c_str(), object->name.c_str(), x, y);
        view->SetStatus(status);
    };

    OruGalleryPageHooks hooks;
    // The scene turns and zooms, and the labels switch between their rules, by the seed.
    hooks.mutateModels = [model, sceneRef](unsigned seed) {
        if (auto* view = sceneRef.As<OruOverlayScene>())
            view->SetOrbit(static_cast<float>(seed % 628) / 100.0f,
                           static_cast<float>(7 + seed / 628 % 40));
        model->Update();
    };
    return hooks;
}

OruGalleryPageHooks BuildListPage(OruVizViewer* viewer) {
    return OruGalleryViewHooks(new OruOverlayListPageView(viewer, "OverlayListPage"));
}
} // namespace

ORU_GALLERY_PAGE(Overlay, "overlay", "Labels over a 3D scene", 50, BuildScenePage);
ORU_GALLERY_PAGE(OverlayList, "overlay-list", "Labels beside list rows", 50, BuildListPage);
