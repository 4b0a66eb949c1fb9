// The embedding page: a toolkit window over the viewer whose grid holds, under their captions, a
// list and a tree, each in a view adaptor and scrolled by the toolkit's own bars. The views draw
// in the adaptors' widgets and take the pointer there; the viewer behind says where to look.
#include "OruAssemblyTreeModel.h"
#include "OruGalleryPage.h"
#include "OruListPageController.h"
#include "OruSampleListModel.h"

#include "OruBasicViewController.h"
#include "OruDrawView.h"
#include "OruListView.h"
#include "OruPathElement.h"
#include "OruTreeView.h"
#include "OruVar.h"
#include "OruVidFraWindow.h"
#include "OruVidGrid.h"
#include "OruVidSelectableRect.h"
#include "OruVidViewAdaptor.h"
#include "OruVizViewer.h"

namespace {
constexpr int kStyle = OruScrollableView::StyleVerticalBarAtRight;

// The viewer's caption: what the toolkit window over it shows.
class EmbeddingCaption : public OruDrawView {
public:
    EmbeddingCaption(OruCommand* father) : OruDrawView(father, "EmbeddingCaption", 0) {}
    void Paint() override {
        SetGAS(TextGas());
        DrawTextW(12, 12,
                  OruUnicodeString("The window \"Views in toolkit layouts\" shows a list and a "
                                   "tree embedded in the widget toolkit, with its scroll bars."));
    }
    // The whole viewer is the caption's: it takes the pointer there.
    void PaintForPick() override {
        FillRect(0, 0, static_cast<float>(GetWidth()), static_cast<float>(GetHeight()));
    }

protected:
    ~EmbeddingCaption() override = default;
};

void Caption(OruVidGrid* grid, const char* name, const char* text, int column) {
    auto* caption = new OruVidSelectableRect(grid, name);
    caption->SetLabel(OruUnicodeString(text));
    caption->SetColor(0.90f, 0.92f, 0.95f, 1);
    caption->SetGridPosition(column, 0);
}

OruVidViewAdaptor* Adaptor(OruVidGrid* grid, const char* name, int column) {
    auto* adaptor = new OruVidViewAdaptor(grid, name);
    adaptor->SetGridPosition(column, 1);
    adaptor->SetMinimumDimension(120, 80);
    return adaptor;
}

OruGalleryPageHooks BuildEmbeddingPage(OruVizViewer* viewer) {
    new EmbeddingCaption(viewer);
    auto* window = new OruVidFraWindow(viewer, "EmbeddingWindow");
    window->SetViewer(viewer);
    window->SetTitle(OruUnicodeString("Views in toolkit layouts"));
    window->SetResizable(1);
    auto* grid = new OruVidGrid(window, "EmbeddingGrid");
    grid->SetCellSpacing(6);
    grid->SetColumnWeight(0, 1);
    grid->SetColumnWeight(1, 1);
    grid->SetRowWeight(1, 1);
    Caption(grid, "ListCaption", "A list of 1,000 rows", 0);
    Caption(grid, "TreeCaption", "A tree with a selection", 1);

    auto listModel = OruAdopt(new OruSampleListModel(1000));
    auto* list = new OruListView(Adaptor(grid, "ListAdaptor", 0), "EmbeddedList", kStyle);
    OruIColumnModel_var columns;
    list->GetColumnModel(columns);
    OruSampleListModel::AddColumnsTo(columns);
    list->SetModel(OruIViewModel_var(listModel.Get()));
    new OruListPageController<OruListViewController>(list);

    auto treeModel = OruAdopt(new OruAssemblyTreeModel);
    auto* tree = new OruTreeView(Adaptor(grid, "TreeAdaptor", 1), "EmbeddedTree", kStyle);
    tree->SetModel(OruIViewModel_var(treeModel.Get()));
    tree->SetRoot(OruAdopt(new OruPathElement(treeModel->Find("Car").Get())));
    auto* controller = new OruBasicViewController(tree);
    for (const char* open : {"Car", "Engine", "Body"})
        tree->Expand(treeModel->Find(open));
    controller->AddToSelection(treeModel->Find("Piston", 2), 0);

    window->SetContent(grid);
    // The close box hides the window; opening the page again shows it anew.
    window->AddAnalyseNotificationCB(
        window, OruVidFraWindow::GetCloseNotification(),
        [](OruCommand* receiver, OruCommand*, OruNotification*, void*) {
            static_cast<OruVidFraWindow*>(receiver)->Hide();
            return 1;
        });
    window->Show();
    OruGalleryPageHooks hooks;
    hooks.mutateModels = [treeModel](unsigned seed) { treeModel->Mutate(seed); };
    return hooks;
}
} // namespace

ORU_GALLERY_PAGE(Embedding, "embedding", "Views in toolkit layouts", 70, BuildEmbeddingPage);
