// The tree pages: "tree", a product structure with icons, expanders, node looks, a selection and
// tooltips; "tree-large", a generated tree of 200,000 nodes, partly expanded. The basic controller
// selects clicked nodes (Shift a range of siblings, Control a toggle) and pre-selects the hovered
// one; the tree itself expands and collapses, pans and zooms.
#include "OruAssemblyTreeModel.h"
#include "OruGalleryCaptions.h"
#include "OruGalleryPage.h"
#include "OruGeneratedTreeModel.h"

#include "OruBaseUnknown_WR.h"
#include "OruBasicViewController.h"
#include "OruTreeView.h"
#include "OruVar.h"
#include "OruVizViewer.h"

namespace {
constexpr int kStyle = OruScrollableView::StyleVerticalBarAtRight;

// The captions at the right of a tree page, over the tree's empty side.
void AddCaptions(OruVizViewer* viewer, std::vector<OruUnicodeString> lines) {
    int w = 0, h = 0;
    viewer->GetGraphicSize(w, h);
    auto* captions = new OruGalleryCaptions(viewer, "Captions", std::move(lines));
    const int left = w * 3 / 10;
    captions->SetPosition(left, 0, w - left - OruScrollableView::BarThickness,
                          static_cast<int>(OruGalleryCaptions::LineHeight) * 12);
}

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
    AddCaptions(viewer, {OruUnicodeString("Expanders: minus open, plus closed, arrow partial"),
                         OruUnicodeString("Two Pistons selected; the hovered node is framed"),
                         OruUnicodeString("Crankshaft: a veiled icon; Hood: an underlined label"),
                         OruUnicodeString("Battery: an active node; Wheel, Battery: swatches"),
                         OruUnicodeString("Frame: a part icon with a document overlay"),
                         OruUnicodeString("Keys: arrows, Page Up/Down, Home/End; Enter activates"),
                         OruUnicodeString("Drag pans, Shift+drag zooms; Shift+wheel goes sideways"),
                         OruUnicodeString("Hover a node for its tooltip")});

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
    AddCaptions(viewer, {OruUnicodeString("200,000 generated nodes, a few of them open"),
                         OruUnicodeString("Only the lines on screen are built at each update"),
                         OruUnicodeString("The bar and the wheel scroll the whole expanded tree")});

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
