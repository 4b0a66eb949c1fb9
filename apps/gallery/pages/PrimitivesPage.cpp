// The gallery's first page: the drawn view's primitives in a grid of tiles, with a controller that
// pre-selects the hovered tile and selects the clicked one.
#include "OruGalleryPage.h"
#include "OruPrimitivesController.h"
#include "OruPrimitivesModel.h"
#include "OruPrimitivesView.h"

#include "OruVar.h"
#include "OruVizViewer.h"

namespace {
OruGalleryPageHooks BuildPrimitivesPage(OruVizViewer* viewer) {
    auto model = OruAdopt(new OruPrimitivesModel);
    auto controller = OruAdopt(new OruPrimitivesController(model));
    // The viewer's tree owns the view; the view holds the model and the controller.
    auto* view = new OruPrimitivesView(viewer, "Primitives");
    view->SetModel(OruIViewModel_var(model.Get()));
    view->SetController(OruIViewController_var(controller.Get()));
    OruGalleryPageHooks hooks;
    hooks.mutateModels = [model](unsigned seed) { model->Mutate(seed); };
    return hooks;
}
} // namespace

ORU_GALLERY_PAGE(Primitives, "primitives", "Drawing primitives", 10, BuildPrimitivesPage);
