// A fixture for tree views: a viewer under the test's root with a tree view filling it (vertical
// bar at the right unless a test says otherwise), a sample model with its root path, a recording
// render for redraws, and the gestures of a user on the lines, injected into the viewer:
//
//   auto* tree = MakeTree(model, 0x20);
//   ClickLabel(1);                               // the label of line 1
//   Redraw();
#pragma once

#include "OruRecordingRender.h"
#include "OruSampleTreeModel.h"
#include "OruTestObjects.h"
#include "OruTreeView.h"
#include "OruVizViewer.h"

#include <string>
#include <vector>

// A tree model answering with another model's nodes; tests derive from it to add interfaces.
class ForwardingTreeModel : public OruTreeViewModel {
    ORU_DECLARE_CLASS(ForwardingTreeModel)
public:
    explicit ForwardingTreeModel(OruSampleTreeModel* inner) : inner(inner) {}
    HRESULT GetChildren(const OruBaseUnknown_var& node,
                        OruListValOruBaseUnknown_var& children) override {
        return inner->GetChildren(node, children);
    }
    OruUnicodeString GetLabel(const OruBaseUnknown_var& node) override {
        return inner->GetLabel(node);
    }
    OruUnicodeString GetIcon(const OruBaseUnknown_var& node) override {
        return inner->GetIcon(node);
    }
    int GetIconMask(const OruBaseUnknown_var& node, int index, OruUnicodeString& name, int& x,
                    int& y) override {
        return inner->GetIconMask(node, index, name, x, y);
    }
    int GetStyle(const OruBaseUnknown_var& node) override { return inner->GetStyle(node); }
    int IsLeaf(const OruBaseUnknown_var& node) override { return inner->IsLeaf(node); }

    OruVar<OruSampleTreeModel> inner;
};

class TreeViewTest : public OruCommandTest {
protected:
    static constexpr int Width = 300;
    static constexpr int Height = 160; // ten rows of 16 pixels with the fixed-metric font

    void SetUp() override;
    void TearDown() override;

    static constexpr int BarRight = OruScrollableView::StyleVerticalBarAtRight;
    // A tree view on sample below its root, expanded at the root unless told, laid out.
    OruTreeView* MakeTree(OruSampleTreeModel* sample, int style = BarRight, bool expandRoot = true);
    // The same on a model forwarding to its inner sample model.
    OruTreeView* MakeTree(ForwardingTreeModel* forwarding, int style = BarRight,
                          bool expandRoot = true);
    void Expand(int index) { tree->Expand(model->Node(index)); }
    OruRecordingRender& Redraw();
    // The labels of the lines, "Top,Assembly,Part".
    std::string Labels() const;

    // Viewer pixels of points of line (view-local: the tree fills the viewer).
    int LabelX(int line) const;
    int RowY(int line) const;
    int ExpanderX(int line) const;
    void Click(int x, int y, int modifiers = 0);
    void DoubleClick(int x, int y);
    void ClickLabel(int line) { Click(LabelX(line), RowY(line)); }
    void ClickExpander(int line) { Click(ExpanderX(line), RowY(line)); }
    // A left-button drag from (x, y) by (dx, dy) in steps moves.
    void Drag(int x, int y, int dx, int dy, int steps = 3, int modifiers = 0);
    // The primitives the tree drew, of one kind.
    std::vector<const OruRenderPrimitive*> Drawn(OruRenderPrimitive::Kind kind) const;

    OruVizViewer* viewer = nullptr;
    OruTreeView* tree = nullptr;
    OruVar<OruSampleTreeModel> model;
    OruRecordingRender render;
};
