// The embedding page: a toolkit window over the viewer whose grid holds, under their captions, a
// list editor and a tree, each in a view adaptor and scrolled by the toolkit's own bars, and a
// button that shows a notification over the list. The views draw in the adaptors' widgets and
// take the pointer there: a double click edits a cell of the list, or shows the tooltip of a
// part of the tree. The viewer behind says where to look.
#include "OruAssemblyTreeModel.h"
#include "OruEditableListModel.h"
#include "OruGalleryPage.h"

#include "OruBasicViewController.h"
#include "OruCellEditController.h"
#include "OruDrawView.h"
#include "OruListEditor.h"
#include "OruPathElement.h"
#include "OruTreeView.h"
#include "OruVar.h"
#include "OruVidButton.h"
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
                                   "tree embedded in the widget toolkit, with its scroll bars, "
                                   "tooltips and notifications."));
    }
    // The whole viewer is the caption's: it takes the pointer there.
    void PaintForPick() override {
        FillRect(0, 0, static_cast<float>(GetWidth()), static_cast<float>(GetHeight()));
    }

protected:
    ~EmbeddingCaption() override = default;
};

void Caption(OruVidGrid* grid, const char* name, const char* text, int column, int row = 0) {
    auto* caption = new OruVidSelectableRect(grid, name);
    caption->SetLabel(OruUnicodeString(text));
    caption->SetColor(0.90f, 0.92f, 0.95f, 1);
    caption->SetGridPosition(column, row);
}

// The tree's controller: activating a part (a double click) shows its tooltip in the toolkit's
// tooltip frame.
class EmbeddedTreeController : public OruBasicViewController {
public:
    EmbeddedTreeController(OruTreeView* tree, OruVidViewAdaptor* adaptor)
        : OruBasicViewController(tree), _tree(tree), _adaptor(adaptor) {}
    HRESULT OnActivate(const OruBaseUnknown_var& object) override {
        const HRESULT hr = OruBasicViewController::OnActivate(object);
        auto* adaptor = _adaptor.As<OruVidViewAdaptor>();
        if (OruBaseUnknown* tree = _tree.Get(); adaptor && tree)
            adaptor->DisplayTooltip(OruBaseUnknown_var(tree));
        return hr;
    }

protected:
    ~EmbeddedTreeController() override = default;

private:
    OruBaseUnknown_WR _tree, _adaptor;
};

// The button under the list: a notification over the list's top-left corner.
void NotificationButton(OruVidGrid* grid, OruVidViewAdaptor* listAdaptor) {
    auto* button = new OruVidButton(grid, "NotifyButton");
    button->SetLabel(OruUnicodeString("Show a notification over the list"));
    button->SetGridPosition(0, 2);
    OruBaseUnknown_WR adaptor(listAdaptor);
    button->AddAnalyseNotificationCB(
        button, OruVidWidget::GetActivateNotification(),
        [adaptor](OruCommand*, OruCommand*, OruNotification*, void*) {
            if (auto* a = adaptor.As<OruVidViewAdaptor>())
                a->DisplayNotification(
                    OruUnicodeString("The parts list is saved. Edited cells keep their new text "
                                     "until a row is reverted from its row header menu."),
                    OruUnicodeString("graphic/icons/normal/I_Document.png"),
                    OruMathPoint2Df(16, 16), OruUnicodeString("Info"), OruMathPoint2Df(24, 24));
            return 1;
        });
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
    Caption(grid, "ListCaption", "A list of 1,000 parts: double-click a cell to edit it", 0);
    Caption(grid, "TreeCaption", "A tree: double-click a part for its tooltip", 1);
    Caption(grid, "NotifyCaption", "The notification stays until the next click", 1, 2);

    auto listModel = OruAdopt(new OruEditableListModel(1000));
    OruVidViewAdaptor* listAdaptor = Adaptor(grid, "ListAdaptor", 0);
    auto* list = new OruListEditor(listAdaptor, "EmbeddedList", kStyle);
    OruIColumnModel_var columns;
    list->GetColumnModel(columns);
    OruEditableListModel::AddColumnsTo(columns);
    list->SetModel(OruIViewModel_var(listModel.Get()));
    new OruCellEditController(list); // under the editor, which it controls
    NotificationButton(grid, listAdaptor);

    auto treeModel = OruAdopt(new OruAssemblyTreeModel);
    OruVidViewAdaptor* treeAdaptor = Adaptor(grid, "TreeAdaptor", 1);
    auto* tree = new OruTreeView(treeAdaptor, "EmbeddedTree", kStyle);
    tree->SetModel(OruIViewModel_var(treeModel.Get()));
    tree->SetRoot(OruAdopt(new OruPathElement(treeModel->Find("Car").Get())));
    auto* controller = new EmbeddedTreeController(tree, treeAdaptor);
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
