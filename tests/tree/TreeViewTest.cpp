/*
 * Builds a viewer and a tree view on a sample model, injects mouse input at points worked out from
 * the tree's present layout, and reads back its lines and recorded primitives. A MakeTree call has
 * to come before the helpers that read tree. render holds only the latest redraw, so what was
 * recorded is as old as the last Redraw call.
 */
#include "TreeViewTest.h"

#include "Oru2DViewpoint.h"
#include "OruHostCodes.h"

#include <cmath>

void TreeViewTest::SetUp() {
    OruCommandTest::SetUp();
    viewer = new OruVizViewer(root, "Viewer", Width, Height);
}

// model is released only after the base teardown, so the fixture's reference keeps the sample
// model alive while that runs. tree and viewer are just cleared here, not deleted.
void TreeViewTest::TearDown() {
    render.Clear();
    tree = nullptr;
    viewer = nullptr;
    OruCommandTest::TearDown();
    model = nullptr;
}

ORU_IMPLEMENT_CLASS(ForwardingTreeModel, OruTreeViewModel, "OruTests");

OruTreeView* TreeViewTest::MakeTree(ForwardingTreeModel* forwarding, int style, bool expandRoot) {
    MakeTree(forwarding->inner.Get(), style, expandRoot);
    // The first build, on the inner model, sets the root path and expansion; the forwarding model
    // then replaces it and needs a second redraw. model keeps pointing to the inner sample, so
    // Expand(index) still finds its nodes.
    tree->SetModel(OruIViewModel_var(forwarding));
    Redraw();
    return tree;
}

OruTreeView* TreeViewTest::MakeTree(OruSampleTreeModel* sample, int style, bool expandRoot) {
    model = sample;
    tree = new OruTreeView(viewer, "TreeView", style);
    tree->SetModel(OruIViewModel_var(sample));
    tree->SetRoot(OruAdopt(new OruPathElement(sample->Root().Get())));
    if (expandRoot)
        tree->Expand(sample->Root());
    Redraw();
    return tree;
}

OruRecordingRender& TreeViewTest::Redraw() {
    render.Clear();
    viewer->Draw(render);
    return render;
}

std::string TreeViewTest::Labels() const {
    std::string out;
    for (int i = 0; i < tree->GetLineCount(); ++i)
        out += (i ? "," : "") + tree->GetLine(i)->label.ToUTF8();
    return out;
}

int TreeViewTest::LabelX(int line) const {
    float x = 0, y = 0;
    tree->GetPosition(line, x, y, OruTreeView::Icon);
    // An icon at x 20.5 with width 16 gives 48.5, floored to pixel 48.
    return static_cast<int>(std::floor(x + tree->GetLine(line)->iconWidth + 8 + 4));
}

int TreeViewTest::RowY(int line) const {
    return static_cast<int>((static_cast<float>(line) + 0.5f) * tree->GetRowHeight());
}

int TreeViewTest::ExpanderX(int line) const {
    float x = 0, y = 0;
    tree->GetPosition(line, x, y, OruTreeView::ExpanderCenter);
    return static_cast<int>(x);
}

void TreeViewTest::Click(int x, int y, int modifiers) {
    viewer->InjectMouseMove(x, y, modifiers);
    viewer->InjectMousePress(x, y, OruMouseButton::Left, modifiers);
    viewer->InjectMouseRelease(x, y, OruMouseButton::Left, modifiers);
}

void TreeViewTest::DoubleClick(int x, int y) {
    Click(x, y);
    viewer->InjectMouseDoubleClick(x, y, OruMouseButton::Left, 0);
    viewer->InjectMouseRelease(x, y, OruMouseButton::Left, 0);
}

void TreeViewTest::Drag(int x, int y, int dx, int dy, int steps, int modifiers) {
    viewer->InjectMouseMove(x, y, modifiers);
    viewer->InjectMousePress(x, y, OruMouseButton::Left, modifiers);
    // Each position is computed from the start, so rounding does not add up: dx 10 in 3 steps
    // gives offsets 3, 6 and 10.
    for (int i = 1; i <= steps; ++i)
        viewer->InjectMouseMove(x + dx * i / steps, y + dy * i / steps, modifiers);
    viewer->InjectMouseRelease(x + dx, y + dy, OruMouseButton::Left, modifiers);
}

// The pointers lead to primitives recorded in render, so use them before the next Redraw clears
// it.
std::vector<const OruRenderPrimitive*> TreeViewTest::Drawn(OruRenderPrimitive::Kind kind) const {
    std::vector<const OruRenderPrimitive*> mine;
    for (const OruRenderPrimitive& p : render.GetAll())
        if (p.viewpoint == static_cast<OruViewpoint*>(tree->GetViewpoint()) && p.kind == kind)
            mine.push_back(&p);
    return mine;
}
