// The scrolling page: a large grid of cells in a scrollable view with both bars, beside a pane
// that tells the selection, the two divided by a draggable splitter. The wheel scrolls the grid;
// the basic controller selects clicked cells (Control toggles) and pre-selects the hovered one.
#include "OruGalleryPage.h"
#include "OruScrollingCanvas.h"
#include "OruScrollingDetailView.h"
#include "OruScrollingGridModel.h"

#include "OruBasicViewController.h"
#include "OruSplitterView.h"

#include "OruVar.h"
#include "OruVizViewer.h"

namespace {
constexpr int kRows = 60;
constexpr int kColumns = 16;

OruGalleryPageHooks BuildScrollingPage(OruVizViewer* viewer) {
    auto model = OruAdopt(new OruScrollingGridModel(kRows, kColumns));
    // The splitter fills the viewer; its first two child views share it: the pane at the left,
    // the grid taking the rest.
    auto* splitter = new OruSplitterView(viewer, "Splitter", OruSplitterView::StyleLeftRight);
    auto* detail = new OruScrollingDetailView(splitter, "Detail");
    auto* canvas = new OruScrollingCanvas(splitter, "Grid");
    canvas->SetModel(OruIViewModel_var(model.Get()));
    auto* controller = new OruBasicViewController(canvas); // under the canvas, which holds it
    // The divider's hover and click go to a controller of its own.
    new OruBasicViewController(splitter);
    detail->Watch(canvas, controller);
    splitter->Layout(); // sizes the grid, which then lays out its content and bars

    // A view that opens with something to show.
    controller->AddToSelection(model->GetItem(1, 1), 0);
    controller->AddToSelection(model->GetItem(3, 2), 0);
    canvas->SetScrollY(OruScrollingCanvas::CellHeight / 2);

    OruGalleryPageHooks hooks;
    hooks.mutateModels = [model](unsigned seed) { model->Mutate(seed); };
    return hooks;
}
} // namespace

ORU_GALLERY_PAGE(Scrolling, "scrolling", "Scrolling and splitting", 20, BuildScrollingPage);
