// The tree pages: "tree", a product structure with icons, expanders, node looks, a selection and
// tooltips; "tree-large", a generated tree of 200,000 nodes, partly expanded. The basic controller
// selects clicked nodes (Shift a range of siblings, Control a toggle) and pre-selects the hovered
// one; the tree itself expands and collapses, pans and zooms.
#include "OruAssemblyTreeModel.h"
#include "OruGalleryPage.h"
#include "OruGeneratedTreeModel.h"

#include "OruBaseUnknown_WR.h"
#include "OruBasicViewController.h"
#include "OruTreeView.h"
#include "OruVar.h"
#include "OruVizViewer.h"

namespace {
constexpr int kStyle = OruScrollableView::StyleVerticalBarAtRight;

// A tree filling the viewer, with its controller under it (the tree holds it).
OruTreeView* MakeTree(OruVizViewer* viewer, OruTreeViewModel* model, OruBaseUnknown* root,
                      OruBasicViewController** controller = nullptr) {
    auto* tree = new OruTreeView(viewer, "TreeView", kStyle);
    tree->SetModel(OruIViewModel_var(model));
    tree->SetRoot(OruAdopt(new OruPathElement(root)));
    auto* made = new OruBasicViewController(tree);
    if (controller)
        *controller = made;
    return tree;
}

OruGalleryPageHooks BuildAssemblyPage(OruVizViewer* viewer) {
    auto model = OruAdopt(new OruAssemblyTreeModel);
    OruBasicViewController* controller = nullptr;
    OruTreeView* tree = MakeTree(viewer, model.Get(), model->Find("Car").Get(), &controller);
    for (const char* open : {"Car", "Engine", "Chassis", "Body", "Electrics"})
        tree->Expand(model->Find(open));
    tree->Expand(model->Find("Axle"));
    controller->AddToSelection(model->Find("Piston", 2), 0);
    controller->AddToSelection(model->Find("Piston", 3), 0);

    OruGalleryPageHooks hooks;
    hooks.mutateModels = [model](unsigned seed) { model->Mutate(seed); };
    return hooks;
}

OruGalleryPageHooks BuildLargePage(OruVizViewer* viewer) {
    auto model = OruGeneratedTreeModel::MakeBalanced(200000, 5);
    OruTreeView* tree = MakeTree(viewer, model.Get(), model->Root().Get());
    // The root, its first two children and a few nodes below them.
    for (int index : {0, 1, 2, 6, 7, 31, 36})
        tree->Expand(model->Node(index));
    OruBaseUnknown_WR treeRef(tree);

    OruGalleryPageHooks hooks;
    // The generated tree does not change: an update, and a node opened or closed, by the seed.
    hooks.mutateModels = [model, treeRef](unsigned seed) {
        if (auto* view = treeRef.As<OruTreeView>()) {
            OruBaseUnknown_var node = model->Node(static_cast<int>(seed % 400));
            if (view->IsExpanded(node))
                view->Collapse(node);
            else
                view->Expand(node);
        }
        model->Update();
    };
    return hooks;
}
} // namespace

ORU_GALLERY_PAGE(Tree, "tree", "Tree view", 40, BuildAssemblyPage);
ORU_GALLERY_PAGE(TreeLarge, "tree-large", "Large tree view", 40, BuildLargePage);
