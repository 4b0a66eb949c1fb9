// The tree view under the pointer: clicks on labels, expanders and the connector area, double
// clicks, zoom and pan drags, the wheel, hover and tooltips, and record ids with their replay.
// Events are injected into the viewer as a user's are.
#include "OruBasicViewController.h"
#include "OruGeneratedTreeModel.h"
#include "OruITooltipViewModel.h"
#include "OruITreeViewController.h"
#include "OruITreeViewRecordReplayModel.h"
#include "OruNamedTreeModel.h"
#include "OruRecord.h"
#include "OruTreeSettings.h"
#include "TreeTableFont.h"
#include "TreeViewTest.h"

#include "Oru2DViewpoint.h"
#include "Oru3DViewpoint.h"
#include "OruHostCodes.h"
#include "OruViewer.h"
#include "OruViz3DViewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// With the root open the rows are Top 0, Assembly 1 and Part 2. Opening Assembly puts Bolt, Bolt,
// Nut, Bolt on rows 2 to 5 and moves Part to row 6. The tests address rows by these numbers, so a
// change to the description shifts them. The repeated Bolt gives selection and record ids equal
// labels to tell apart.
OruVar<OruNamedTreeModel> Assembly() {
    return OruNamedTreeModel::FromDescription("Top(Assembly(Bolt,Bolt,Nut,Bolt),Part(Pin))");
}

// A controller that writes down its calls with the labels of the nodes (hover is left out).
class LabelController : public OruIViewController {
    ORU_DECLARE_CLASS(LabelController)
public:
    HRESULT OnSelect(const OruBaseUnknown_var& obj) override { return Log("OnSelect", obj); }
    HRESULT OnActivate(const OruBaseUnknown_var& obj) override { return Log("OnActivate", obj); }
    HRESULT OnContext(const OruBaseUnknown_var& obj) override { return Log("OnContext", obj); }
    HRESULT OnMoveOver(const OruBaseUnknown_var& obj) override {
        // A null object is written as "-", which is how a pointer that has left the nodes shows up
        // in the list.
        hovered.push_back(obj ? model->GetLabel(obj).ToUTF8() : "-");
        return S_OK;
    }
    // The three state queries answer 0 whatever was clicked: this controller keeps no selection of
    // its own, it only logs.
    int IsSelected(const OruBaseUnknown_var&) override { return 0; }
    int IsPreSelected(const OruBaseUnknown_var&) override { return 0; }
    int IsActive(const OruBaseUnknown_var&) override { return 0; }

    // Has to be set before an event brings a node, because OnMoveOver and Log both read the label
    // through it.
    OruVar<OruSampleTreeModel> model;
    std::vector<std::string> calls, hovered;

protected:
    // One entry per call in the order of arrival, such as "OnSelect(Nut)". Two nodes with the same
    // label give the same entry, so a test that must tell the Bolts apart compares nodes or
    // indexes instead.
    HRESULT Log(const char* what, const OruBaseUnknown_var& obj) {
        calls.push_back(std::string(what) + "(" + (obj ? model->GetLabel(obj).ToUTF8() : "-") +
                        ")");
        return S_OK;
    }
};
ORU_IMPLEMENT_CLASS(LabelController, OruIViewController, "OruTests");

// The same that also takes the expansion requests.
class TreeLabelController : public LabelController {
    ORU_DECLARE_CLASS(TreeLabelController)
public:
    // Both requests are only logged; the expansion state is not touched here, so a test can see
    // whether the view left the decision to the controller.
    HRESULT OnExpand(const OruBaseUnknown_var& obj) { return Log("OnExpand", obj); }
    HRESULT OnCollapse(const OruBaseUnknown_var& obj) { return Log("OnCollapse", obj); }
};
ORU_IMPLEMENT_CLASS(TreeLabelController, LabelController, "OruTests");
// OnExpand and OnCollapse override nothing in the base class. This delegation is what offers them
// as OruITreeViewController and so makes the difference between the two controllers.
ORU_DECLARE_DELEGATION(TreeLabelController, OruITreeViewController,
                       OruITreeViewControllerDelegate<TreeLabelController>);

class TreeViewInteraction : public TreeViewTest {
protected:
    // Copies the fixture's model into the controller, so MakeTree has to run first. A later call
    // to either helper replaces the controller on the tree.
    OruVar<LabelController> Plain() {
        auto c = OruAdopt(new LabelController);
        c->model = model;
        tree->SetController(OruIViewController_var(c.Get()));
        return c;
    }
    OruVar<TreeLabelController> WithTree() {
        auto c = OruAdopt(new TreeLabelController);
        c->model = model;
        tree->SetController(OruIViewController_var(c.Get()));
        return c;
    }
    std::string Name(const OruBaseUnknown_var& node) { return model->GetLabel(node).ToUTF8(); }
};

TEST_F(TreeViewInteraction, ClicksSelectLabelsAndOpenOrCloseExpanders) {
    auto m = Assembly();
    MakeTree(m.Get());
    // Constructing the controller on the tree is enough to connect it: no SetController follows,
    // yet the clicks below reach it.
    OruBasicViewController* controller = new OruBasicViewController(tree);
    ClickExpander(1);
    // The lines are rebuilt by the redraw, so row numbers used after an expansion are valid only
    // from here on.
    Redraw();
    EXPECT_EQ(Labels(), "Top,Assembly,Bolt,Bolt,Nut,Bolt,Part");
    ClickLabel(4);
    OruListValOruBaseUnknown_var selected;
    controller->GetSelection(selected);
    ASSERT_EQ(selected.Size(), 1);
    // The list counts from 1, so its single element is at index 1.
    EXPECT_EQ(Name(selected[1]), "Nut");
    ClickExpander(1);
    Redraw();
    EXPECT_EQ(Labels(), "Top,Assembly,Part");
}

TEST_F(TreeViewInteraction, AClickInTheConnectorAreaSelectsNothingAndHandsThePointerOver) {
    // The pointer is handed over between the tree's viewpoint and a 3D one, so this test needs a
    // viewer that has both. It takes the fixture's place before MakeTree so that the tree is built
    // in it.
    auto* viewer3D = new OruViz3DViewer(root, "Scene", Width, Height);
    viewer = viewer3D;
    auto m = Assembly();
    MakeTree(m.Get());
    Expand(m->Find("Assembly"));
    Redraw();
    auto controller = Plain();
    // On the vertical connector of the root's children, on the row of a Bolt: left of its
    // expander cell.
    float x = 0, y = 0;
    tree->GetPosition(2, 1, x, y, OruTreeView::ExpanderBottom);
    const int px = static_cast<int>(x), py = RowY(2);
    ASSERT_NE(viewer->Pick(px, py), nullptr) << "the connector answers the pointer";
    // The clicks work as a switch: the first makes the tree's viewpoint the main one, the second
    // at the same point gives the role back to the 3D viewpoint.
    Click(px, py);
    EXPECT_TRUE(controller->calls.empty());
    EXPECT_EQ(viewer->GetMainViewpoint(), static_cast<OruViewpoint*>(tree->GetViewpoint()));
    Click(px, py);
    EXPECT_EQ(viewer->GetMainViewpoint(), static_cast<OruViewpoint*>(viewer->GetMain3DViewpoint()));

    // With the setting at 0 the same click no longer switches. The 3D viewpoint is the main one at
    // this moment, so a switch would show.
    OruTreeSettings::Repository()->WriteSetting("ArcSelection", 0);
    Click(px, py);
    EXPECT_EQ(viewer->GetMainViewpoint(), static_cast<OruViewpoint*>(viewer->GetMain3DViewpoint()));
    // The repository is reached through a static accessor and outlives the test, so the setting is
    // taken out again for the tests that follow.
    OruTreeSettings::Repository()->RemoveSetting("ArcSelection");
    EXPECT_TRUE(controller->calls.empty());
}

// A partial node has more children to fetch, so its expander sends OnExpand even though it is
// already open, while an ordinary open node sends OnCollapse.
TEST_F(TreeViewInteraction, TheExpanderOfAnExpandedPartialNodeAsksForMore) {
    auto m = Assembly();
    m->SetStyle(m->Find("Assembly"), OruTreeView::NodePartial);
    MakeTree(m.Get());
    Expand(m->Find("Assembly"));
    Redraw();
    auto controller = WithTree();
    ClickExpander(1); // Assembly: partial
    ClickExpander(0); // Top: an ordinary expanded node
    EXPECT_EQ(controller->calls,
              (std::vector<std::string>{"OnExpand(Assembly)", "OnCollapse(Top)"}));
    EXPECT_EQ(tree->GetLine(1)->expander, 3);
}

TEST_F(TreeViewInteraction, ADoubleClickTogglesWithoutATreeControllerAndActivatesWithOne) {
    auto m = Assembly();
    MakeTree(m.Get());
    auto plain = Plain();
    DoubleClick(LabelX(1), RowY(1));
    EXPECT_EQ(tree->IsExpanded(m->Node(m->Find("Assembly"))), 1);
    // The plain controller hears of the selection once; the second click of the pair opens the
    // node in the view and is not reported.
    EXPECT_EQ(plain->calls, std::vector<std::string>{"OnSelect(Assembly)"})
        << "the first click selects";

    // From here the controller also takes tree requests. Assembly is still open from the first
    // half, so the last check would find it closed if the double click toggled as before.
    auto controller = WithTree();
    Redraw();
    DoubleClick(LabelX(1), RowY(1));
    EXPECT_EQ(controller->calls,
              (std::vector<std::string>{"OnSelect(Assembly)", "OnActivate(Assembly)"}));
    EXPECT_EQ(tree->IsExpanded(m->Node(m->Find("Assembly"))), 1);
}

TEST_F(TreeViewInteraction, AZoomDragFollowsThePointerFromTheTextSizeItBeganWith) {
    // The font offers just these sizes, so a computed size ends on one of them: 18.08 gives 18.
    viewer->SetFont(OruAdopt(new TreeTableFont({1, 6, 12, 18, 24})));
    auto m = Assembly();
    MakeTree(m.Get());
    tree->SetTextSize(12);
    Redraw();
    const int x = LabelX(1), y = RowY(1) + 20;
    viewer->InjectMouseMove(x, y, OruModifier::Range);
    viewer->InjectMousePress(x, y, OruMouseButton::Left, OruModifier::Range);
    viewer->InjectMouseMove(x, y - 38, OruModifier::Range); // (75 + 38) × 12 / 75 = 18.08
    EXPECT_EQ(tree->GetTextSize(), 18);
    EXPECT_EQ(viewer->GetCursor(), OruPointerShape::Zoom);
    // The distance counts from the press, not from the last move: 80 below it gives (75 - 80) × 12
    // / 75 = -0.8, which is held at the smallest size, 1.
    viewer->InjectMouseMove(x, y + 80, OruModifier::Range);
    EXPECT_EQ(tree->GetTextSize(), 1);
    viewer->InjectMouseRelease(x, y + 80, OruMouseButton::Left, OruModifier::Range);
    EXPECT_EQ(tree->GetTextSize(), 1) << "the release keeps the size";
}

TEST_F(TreeViewInteraction, APanDragMovesTheContentByTheDragOnly) {
    auto m = OruGeneratedTreeModel::MakeFlat(100);
    MakeTree(m.Get());
    ASSERT_EQ(tree->GetScrollY(), 0);
    // Dragging up by 30 moves the content up with the pointer, so the scroll position grows by 30.
    Drag(LabelX(3), RowY(3), 0, -30, 3);
    EXPECT_EQ(tree->GetScrollY(), 30);
    // From 30, a drag of 200 downwards would lead to -170; the position stops at 0.
    Drag(LabelX(3), RowY(3), 0, 200, 4);
    EXPECT_EQ(tree->GetScrollY(), 0) << "held at the top";
    EXPECT_EQ(viewer->GetCursor(), OruPointerShape::Default) << "the pan cursor goes at the end";
    tree->SetStyle(tree->GetStyle() | OruTreeView::StyleNoDragPanZoom);
    Redraw();
    // The same drag gave 30 at the start of the test, so a position of 0 shows the style at work
    // and not the stop at the top.
    Drag(LabelX(3), RowY(3), 0, -30, 3);
    EXPECT_EQ(tree->GetScrollY(), 0);
}

TEST_F(TreeViewInteraction, TheWheelOverTheViewScrollsThreeRowsPerNotch) {
    auto m = OruGeneratedTreeModel::MakeFlat(100);
    MakeTree(m.Get());
    // The pointer is placed over the view first, as a user's would be before turning the wheel.
    viewer->InjectMouseMove(LabelX(2), RowY(2), 0);
    viewer->InjectWheel(LabelX(2), RowY(2), -1, 0);
    EXPECT_EQ(tree->GetScrollY(), 3 * 16);
    // A positive turn goes back up and fractions count: 48 - 0.5 × 48 = 24, which is one and a
    // half rows.
    viewer->InjectWheel(LabelX(2), RowY(2), 0.5f, 0);
    EXPECT_EQ(tree->GetScrollY(), 1.5f * 16);
}

TEST_F(TreeViewInteraction, ShiftAndTheTiltScrollAWideTreeSideways) {
    auto m = OruNamedTreeModel::FromDescription(("Top(" + std::string(80, 'W') + ",B,C)").c_str());
    MakeTree(m.Get());
    // Leaves at least 100 pixels to scroll, so the 48 expected below is not cut off by the end of
    // the range.
    ASSERT_GT(tree->GetVirtualWidth(), 100 + Width);
    const int x = LabelX(1), y = RowY(1); // the pointer stays there
    viewer->InjectMouseMove(x, y, 0);
    // With the modifier the wheel's ordinary step of three row heights goes to the horizontal
    // position instead.
    viewer->InjectWheel(x, y, -1, OruModifier::Range);
    EXPECT_EQ(tree->GetHorizontalScrollPosition(), 3 * 16);
    // The tilt is the last argument and needs no modifier. Half a notch takes 24 off the 48
    // reached before.
    viewer->InjectWheel(x, y, 0, 0, 0.5f);
    EXPECT_EQ(tree->GetHorizontalScrollPosition(), 1.5f * 16);
    EXPECT_EQ(tree->GetScrollY(), 0);
}

TEST_F(TreeViewInteraction, HoverSetsTheDrillSelectorAndPreselects) {
    // The drill selector belongs to the dialog, while the events go into the viz viewer inside it;
    // the fixture's viewer is therefore exchanged before the tree is made.
    auto* dialog = new OruViewer(root, "Dialog", 0, Width, Height);
    viewer = dialog->GetVizViewer();
    auto m = Assembly();
    MakeTree(m.Get());
    auto controller = Plain();
    viewer->InjectMouseMove(LabelX(1), RowY(1), 0);
    EXPECT_EQ(dialog->GetDrillSelection(), 2);
    // Leaving the viewer resets the selector and reports a null object, the "-" in the expected
    // list.
    viewer->InjectMouseLeave();
    EXPECT_EQ(dialog->GetDrillSelection(), 3);
    EXPECT_EQ(controller->hovered, (std::vector<std::string>{"Assembly", "-"}));
}

// Tooltips from the model's own interface, by node label.
class TooltipModel : public ForwardingTreeModel {
    ORU_DECLARE_CLASS(TooltipModel)
public:
    using ForwardingTreeModel::ForwardingTreeModel;
    // The text differs from the bare label, so a test can tell the model's tooltip from the one
    // the view falls back to.
    OruUnicodeString GetTooltip(const OruBaseUnknown_var& node, const OruBaseUnknown_var&) {
        return OruUnicodeString("About ") + GetLabel(node);
    }
};
ORU_IMPLEMENT_CLASS(TooltipModel, ForwardingTreeModel, "OruTests");
// Without this delegation GetTooltip would be an ordinary method that the view could not find
// through OruITooltipViewModel.
ORU_DECLARE_DELEGATION(TooltipModel, OruITooltipViewModel,
                       OruITooltipViewModelDelegate<TooltipModel>);

TEST_F(TreeViewInteraction, TooltipsComeFromTheModelOrTheLabel) {
    auto m = Assembly();
    MakeTree(m.Get());
    viewer->InjectMouseMove(LabelX(2), RowY(2), 0);
    // The named model is given no tooltip of its own here, and the label stands in.
    EXPECT_EQ(tree->GetTooltip().ToUTF8(), "Part");
    viewer->InjectMouseMove(ExpanderX(2), RowY(2), 0);
    EXPECT_TRUE(tree->GetTooltip().IsEmpty()) << "only the node region has a tooltip";

    auto tips = OruAdopt(new TooltipModel(m.Get()));
    tree->SetModel(OruIViewModel_var(tips.Get()));
    Redraw();
    viewer->InjectMouseMove(LabelX(1), RowY(1), 0);
    EXPECT_EQ(tree->GetTooltip().ToUTF8(), "About Assembly");
}

TEST_F(TreeViewInteraction, ARangeClickSelectsTheSiblingsBetween) {
    auto m = Assembly();
    MakeTree(m.Get());
    Expand(m->Find("Assembly"));
    Redraw();
    auto* controller = new OruBasicViewController(tree);
    ClickLabel(2);                                 // the first Bolt
    // The earlier click is the anchor: rows 2 to 4 are taken, both ends included, and the last
    // Bolt on row 5 stays out.
    Click(LabelX(4), RowY(4), OruModifier::Range); // Nut
    OruListValOruBaseUnknown_var selected;
    controller->GetSelection(selected);
    // Indexes are compared because the two Bolts share a label, and they are sorted so that the
    // order of the selection list does not matter.
    std::vector<int> indexes;
    for (int i = 1; i <= selected.Size(); ++i)
        indexes.push_back(m->IndexOf(selected[i]));
    std::sort(indexes.begin(), indexes.end());
    EXPECT_EQ(indexes, (std::vector<int>{m->Find("Bolt"), m->Find("Bolt", 2), m->Find("Nut")}));
    Redraw();
    // Selected labels are filled in the selection attributes.
    std::set<float> selectedRows;
    for (const OruRenderPrimitive* p : Drawn(OruRenderPrimitive::Polygon))
        if (p->attributes.GetAttributeByte() == OruGraphicAttributeSet::Selection)
            selectedRows.insert(std::floor(p->pixels[1] / tree->GetRowHeight()));
    // The row comes from the height of a polygon's first point: with rows 16 high, anything from
    // 32 up to 48 falls on row 2. The set merges several polygons on one row.
    EXPECT_EQ(selectedRows, (std::set<float>{2, 3, 4}));
}

// The highlight pass repaints what changed: a selected node with its fill and text, a hovered
// one with its frame in the selection colour only.
TEST_F(TreeViewInteraction, TheHighlightPassRepaintsSelectionAndPreselection) {
    auto m = Assembly();
    MakeTree(m.Get());
    Expand(m->Find("Assembly"));
    Redraw();
    new OruBasicViewController(tree);
    ClickLabel(2);                                  // selects the first Bolt
    viewer->InjectMouseMove(LabelX(4), RowY(4), 0); // pre-selects Nut
    // Pending work is run before the frame, so that the effects of the click and the hover are in
    // what is drawn next.
    OruApplication::Get().RunPending();
    Redraw();
    auto texts = [&](const char* label) {
        int n = 0;
        // Counts the exact label among the texts drawn in the frame, so a node painted in both
        // passes counts twice.
        for (const OruRenderPrimitive* p : Drawn(OruRenderPrimitive::Text))
            n += p->text.ToUTF8() == label;
        return n;
    };
    EXPECT_EQ(texts("Nut"), 1) << "a hovered label is not repainted";
    EXPECT_EQ(texts("Part"), 1);
    EXPECT_EQ(texts("Bolt"), 4) << "three Bolts, the selected one twice";
    int nutFrames = 0;
    // Frames carry no label, so Nut's are found by their row, 4. Asking for closed lines leaves
    // out open ones such as connectors.
    for (const OruRenderPrimitive* p : Drawn(OruRenderPrimitive::Polyline))
        if (p->closed && p->attributes.GetAttributeByte() == OruGraphicAttributeSet::Selection &&
            std::floor(p->pixels[1] / tree->GetRowHeight()) == 4)
            ++nutFrames;
    EXPECT_EQ(nutFrames, 2) << "in the paint pass and in the highlight pass";
}

// Record ids
// ---------------------------------------------------------------------------------------

TEST_F(TreeViewInteraction, RecordIdsArePathsOfLabelsThatReadBack) {
    auto m = Assembly();
    // An empty label cannot form a path step by itself; the id writes NULL in its place.
    const int unnamed = m->AppendChild(m->Find("Part"), "");
    // The root is hidden, yet the ids below still begin with Top: they follow the model's
    // hierarchy, not the lines shown.
    MakeTree(m.Get(), BarRight | OruTreeView::StyleRootHidden);
    Expand(m->Find("Assembly"));
    Expand(m->Find("Part"));
    Redraw();
    struct Case {
        int index;
        const char* id;
    };
    // The number after # counts equal labels from 0, while Find counts from 1, so the third Bolt
    // is "Bolt#2". Nut between them is not counted; the position among all siblings would be 3.
    for (const Case& c :
         {Case{m->Find("Bolt", 3), "Top/Assembly/Bolt#2"}, Case{m->Find("Nut"), "Top/Assembly/Nut"},
          Case{unnamed, "Top/Part/NULL"}, Case{0, "Top"}}) {
        OruBaseUnknown_var node = m->Node(c.index);
        EXPECT_EQ(tree->GetRecordId(node).ToUTF8(), c.id);
        EXPECT_EQ(tree->GetReplayObject(c.id).Get(), node.Get()) << c.id;
    }
    // A path that fails at its first step and one that fails at its last both give a null object,
    // not the nearest ancestor.
    EXPECT_FALSE(tree->GetReplayObject("Other/Assembly/Nut"));
    EXPECT_FALSE(tree->GetReplayObject("Top/Assembly/Screw"));
}

TEST_F(TreeViewInteraction, ClicksAreRecordedAndReplayedOntoTheSameNodes) {
    auto m = Assembly();
    MakeTree(m.Get());
    auto controller = Plain();
    OruRecord::GetMain()->StartCapture();
    ClickExpander(1);
    Redraw();
    ClickLabel(5); // the third Bolt
    // Entries and levels are fetched while the capture is still running, and handed to StartReplay
    // later.
    auto entries = OruRecord::GetMain()->GetEntries();
    auto levels = OruRecord::GetMain()->GetSoftwareRecordLevels();
    OruRecord::GetMain()->Stop();
    // The click on the expander leaves no entry, as a plain controller is not asked about
    // expansion.
    ASSERT_EQ(controller->calls, std::vector<std::string>{"OnSelect(Bolt)"});
    // Puts the view back to Top, Assembly, Part. The replay then has to open Assembly itself
    // before the Bolt can be reached.
    tree->CollapseAll();
    tree->Expand(m->Root());
    Redraw();

    // Drops the call made during the capture, so the entry found at the end comes from the replay.
    controller->calls.clear();
    OruRecord::GetMain()->StartReplay(entries, levels);
    while (OruRecord::GetMain()->ReplayNext()) {
        // The lines must be rebuilt between steps: the Bolt gets its line only after the replayed
        // expansion has been drawn.
        Redraw();
    }
    OruRecord::GetMain()->Stop();
    EXPECT_EQ(tree->IsExpanded(m->Node(m->Find("Assembly"))), 1);
    EXPECT_EQ(controller->calls, std::vector<std::string>{"OnSelect(Bolt)"});
    // The third Bolt, not the first one.
    auto* line = tree->GetLine(5);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->node.Get(), m->Node(m->Find("Bolt", 3)).Get());
}

// A model that names its nodes itself.
class NamingModel : public ForwardingTreeModel {
    ORU_DECLARE_CLASS(NamingModel)
public:
    using ForwardingTreeModel::ForwardingTreeModel;
    // The index comes from the wrapped model, which makes the id independent of labels and unique
    // for each node, as in "node 4".
    OruUnicodeString GetRecordId(const OruBaseUnknown_var& node) {
        return OruUnicodeString(("node " + std::to_string(inner->IndexOf(node))).c_str());
    }
    OruBaseUnknown_var GetReplayObject(const OruUnicodeString& id) {
        const std::string text = id.ToUTF8();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. For "node 4" the text after five characters is "4", giving Node(4). What follows
        // the prefix has to be a number; an id without the prefix gives a null object.
        return text.rfind("node ", 0) == 0 ? inner->Node(std::stoi(text.substr(5)))
                                           : OruBaseUnknown_var();
    }
};
ORU_IMPLEMENT_CLASS(NamingModel, ForwardingTreeModel, "OruTests");
ORU_DECLARE_DELEGATION(NamingModel, OruITreeViewRecordReplayModel,
                       OruITreeViewRecordReplayModelDelegate<NamingModel>);

TEST_F(TreeViewInteraction, AModelWithItsOwnRecordIdsNamesItsNodes) {
    auto m = Assembly();
    auto naming = OruAdopt(new NamingModel(m.Get()));
    // The tree sees only the wrapper, but the nodes are those of the wrapped model, so both can be
    // used for comparison.
    MakeTree(naming.Get());
    EXPECT_EQ(tree->GetRecordId(m->Node(4)).ToUTF8(), "node 4");
    EXPECT_EQ(tree->GetReplayObject("node 4").Get(), m->Node(4).Get());
}

TEST_F(TreeViewInteraction, ReplayedTreeEventsReachTheControllerOrTheView) {
    auto m = Assembly();
    MakeTree(m.Get());
    auto assembly = m->Node(m->Find("Assembly"));
    // With no controller set, the view carries out the request itself, and IsExpanded shows it
    // without a redraw.
    EXPECT_EQ(tree->Replay("OnExpand", assembly), S_OK);
    EXPECT_EQ(tree->IsExpanded(assembly), 1);
    EXPECT_EQ(tree->Replay("OnCollapse", assembly), S_OK);
    EXPECT_EQ(tree->IsExpanded(assembly), 0);
    auto controller = WithTree();
    // Once a tree controller is set, the same events go to it by name, in order, each one exactly
    // once.
    for (const char* event : {"OnSelect", "OnActivate", "OnExpand", "OnCollapse"})
        EXPECT_EQ(tree->Replay(event, assembly), S_OK);
    EXPECT_EQ(controller->calls,
              (std::vector<std::string>{"OnSelect(Assembly)", "OnActivate(Assembly)",
                                        "OnExpand(Assembly)", "OnCollapse(Assembly)"}));
    // An event name the view does not know is refused, even with a valid node.
    EXPECT_EQ(tree->Replay("OnUnknown", assembly), E_FAIL);
}

} // namespace
