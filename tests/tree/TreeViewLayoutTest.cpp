// The tree view's layout: the lines of the window, the scroll range, the hidden root, label
// cropping, expansion and the scroll that brings new children into view, the children cache, the
// depth limit and the leaf-size adaptation, all on real views in a viewer.
#include "OruGeneratedTreeModel.h"
#include "OruNamedTreeModel.h"
#include "OruTreeSettings.h"
#include "TreeViewTest.h"

#include "OruEnvironment.h"

#include <gtest/gtest.h>

namespace {

using TreeViewLayout = TreeViewTest;

OruVar<OruNamedTreeModel> Assembly() {
    return OruNamedTreeModel::FromDescription("Top(Assembly(Bolt,Bolt,Nut),Part(Pin))");
}

TEST_F(TreeViewLayout, ShowsTheRootAndItsOpenLevelsWithTheRangeOfTheWholeTree) {
    auto m = Assembly();
    MakeTree(m.Get());
    EXPECT_EQ(Labels(), "Top,Assembly,Part");
    EXPECT_EQ(tree->GetRowHeight(), 16);         // text 12 + 4
    EXPECT_EQ(tree->GetVirtualHeight(), 4 * 16); // three lines and an empty row
    Expand(m->Find("Assembly"));
    Redraw();
    EXPECT_EQ(Labels(), "Top,Assembly,Bolt,Bolt,Nut,Part");
    EXPECT_EQ(tree->GetVirtualHeight(), 7 * 16);
}

TEST_F(TreeViewLayout, AHiddenRootMovesEveryLevelLeftAndTakesOneRowLess) {
    auto m = Assembly();
    MakeTree(m.Get(), OruScrollableView::StyleVerticalBarAtRight | OruTreeView::StyleRootHidden);
    EXPECT_EQ(Labels(), "Assembly,Part");
    EXPECT_EQ(tree->GetLine(0)->depth, 1);
    float x = 0, y = 0;
    tree->GetPosition(0, x, y, OruTreeView::Line);
    EXPECT_EQ(x, 2); // indentation 0
    EXPECT_EQ(y, 0);
    EXPECT_EQ(tree->GetVirtualHeight(), 3 * 16);
}

class TreeViewCrop : public TreeViewTest {
protected:
    void TearDown() override {
        for (const char* key : {"LeavesDependant", "LeavesSize"})
            OruTreeSettings::Repository()->RemoveSetting(key);
        TreeViewTest::TearDown();
    }
};

TEST_F(TreeViewCrop, TheLeafSettingsCropLongLabelsUnlessTheStyleIgnoresThem) {
    OruTreeSettings::Repository()->WriteSetting("LeavesDependant", 0);
    OruTreeSettings::Repository()->WriteSetting("LeavesSize", 8);
    auto m = OruNamedTreeModel::FromDescription("Top(abcdefghijklmnopqrst,Short)");
    MakeTree(m.Get());
    EXPECT_EQ(Labels(), "Top,abc...st,Short");
    EXPECT_EQ(tree->GetLeafSize(), 8);

    tree->SetStyle(tree->GetStyle() | OruTreeView::StyleNoLabelSettings);
    Redraw();
    EXPECT_EQ(Labels(), "Top,abcdefghijklmnopqrst,Short");
    EXPECT_EQ(tree->GetLeafSize(), -1);

    // A settings change reaches the view at once.
    tree->SetStyle(OruScrollableView::StyleVerticalBarAtRight);
    Redraw();
    OruTreeSettings::Repository()->WriteSetting("LeavesDependant", 1);
    EXPECT_TRUE(tree->IsDirty());
    Redraw();
    EXPECT_EQ(Labels(), "Top,abcdefghijklmnopqrst,Short");
}

TEST_F(TreeViewLayout, ExpandingOnTheLastVisibleLineScrollsTheNewChildrenIntoView) {
    // Ten lines fill the view: the root and nine children; the last one has three children.
    auto m = OruNamedTreeModel::FromDescription("Top(A,B,C,D,E,F,G,H,Last(X,Y,Z),After)");
    MakeTree(m.Get());
    ASSERT_EQ(tree->GetLineCount(), 11);
    EXPECT_EQ(tree->GetLine(9)->label.ToUTF8(), "Last");
    const float before = tree->GetVirtualHeight();
    ClickExpander(9);
    EXPECT_EQ(tree->GetVirtualHeight(), before + 3 * 16);
    EXPECT_EQ(tree->GetScrollY(), 4 * 16);
    Redraw();
    EXPECT_EQ(tree->GetLine(5)->label.ToUTF8(), "Last");
    EXPECT_EQ(tree->GetLine(8)->label.ToUTF8(), "Z");
}

TEST_F(TreeViewLayout, ExpandingTheFirstLineListsItsChildrenOnlyInTheUpdate) {
    // On the first line the new children always fit: there is nothing to scroll, so nothing to
    // count. Below it the model is asked at once.
    auto m = OruGeneratedTreeModel::MakeBalanced(21, 4);
    MakeTree(m.Get(), BarRight, false);
    ASSERT_EQ(Labels(), "Root");
    m->ResetCalls();
    Expand(0);
    EXPECT_EQ(m->Calls().getChildren, 0);
    EXPECT_EQ(tree->GetScrollY(), 0);
    Redraw();
    EXPECT_EQ(m->Calls().getChildren, 1);
    EXPECT_EQ(Labels(), "Root,Node 1,Node 2,Node 3,Node 4");
    m->ResetCalls();
    Expand(1);
    EXPECT_EQ(m->Calls().getChildren, 1);
    Redraw();
    EXPECT_EQ(Labels(), "Root,Node 1,Node 5,Node 6,Node 7,Node 8,Node 2,Node 3,Node 4");
}

TEST_F(TreeViewLayout, ANodeCollapsedWithItsParentOpensAgainAsItWas) {
    auto m = Assembly();
    MakeTree(m.Get());
    Expand(m->Find("Assembly"));
    Redraw();
    tree->Collapse(m->Root());
    Redraw();
    EXPECT_EQ(Labels(), "Top");
    EXPECT_EQ(tree->IsExpanded(m->Node(m->Find("Assembly"))), 1);
    Expand(0);
    Redraw();
    EXPECT_EQ(Labels(), "Top,Assembly,Bolt,Bolt,Nut,Part");

    tree->CollapseBranch(m->Root());
    EXPECT_EQ(tree->IsExpanded(m->Node(m->Find("Assembly"))), 0);
    Redraw();
    EXPECT_EQ(Labels(), "Top");
}

TEST_F(TreeViewLayout, MakeVisibleGraphOpensTheAncestorsAndCentresTheNode) {
    // Sixty children of the root; the fortieth is three levels above the target.
    std::string text = "Root(";
    for (int i = 0; i < 39; ++i)
        text += "N" + std::to_string(i) + ",";
    text += "A(B(C(Target,Other)))";
    for (int i = 0; i < 20; ++i)
        text += ",Z" + std::to_string(i);
    text += ")";
    auto m = OruNamedTreeModel::FromDescription(text.c_str());
    MakeTree(m.Get(), OruScrollableView::StyleVerticalBarAtRight, false);
    auto target = m->Node(m->Find("Target"));
    ASSERT_EQ(tree->MakeVisibleGraph(target), S_OK);
    for (const char* ancestor : {"Root", "A", "B", "C"})
        EXPECT_EQ(tree->IsExpanded(m->Node(m->Find(ancestor))), 1) << ancestor;
    EXPECT_EQ(tree->IsExpanded(target), 0);
    // Target is line 43 of the tree: its row ends in the middle of the view.
    EXPECT_EQ(tree->GetScrollY(), 44 * 16 - Height / 2);
    Redraw();
    const int line = static_cast<int>((Height / 2 - 1) / 16);
    EXPECT_EQ(tree->GetLine(line)->label.ToUTF8(), "Target");

    EXPECT_EQ(tree->MakeVisibleGraph(OruBaseUnknown_var()), E_FAIL);
    auto stranger = OruAdopt(new OruTestObject("Stranger"));
    EXPECT_EQ(tree->MakeVisibleGraph(OruBaseUnknown_var(stranger.Get())), E_FAIL);
}

// One GetChildren per expanded node per update; none while a scroll keeps the cache on.
TEST_F(TreeViewLayout, AsksEachExpandedNodeOncePerUpdateAndNotDuringACachedScroll) {
    auto m = OruGeneratedTreeModel::MakeBalanced(341, 4); // five full levels
    MakeTree(m.Get());
    for (int i = 1; i < 85; ++i)
        Expand(i);
    Redraw();
    m->ResetCalls();
    tree->Invalidate();
    Redraw();
    EXPECT_EQ(m->Calls().getChildren, 85);

    std::vector<std::string> cached, plain;
    tree->OnScrollStart();
    for (int page = 0; page <= 5; ++page) {
        tree->SetScrollY(16.0f * (20 + page * 10));
        Redraw();
        cached.push_back(Labels());
    }
    EXPECT_EQ(m->Calls().getChildren, 170);
    tree->OnScrollStop();
    for (int page = 0; page <= 5; ++page) {
        tree->SetScrollY(16.0f * (20 + page * 10));
        Redraw();
        plain.push_back(Labels());
    }
    EXPECT_EQ(m->Calls().getChildren, 170 + 6 * 85);
    EXPECT_EQ(cached, plain);
}

} // namespace

namespace {

// Nodes of the deepest level are shown but never opened: a 10,000-deep chain shows 256 lines.
TEST_F(TreeViewLayout, ADeepChainStopsAtTheDepthLimit) {
    auto chain = OruGeneratedTreeModel::MakeChain(10000);
    MakeTree(chain.Get());
    for (int i = 1; i < 10000; ++i)
        Expand(i);
    Redraw();
    const int limit = OruTreeView::MaxDepth;
    EXPECT_EQ(tree->GetVirtualHeight(), (limit + 2) * 16.0f);
    tree->SetScrollY(1e9f);
    Redraw();
    const OruTreeViewLine* last = tree->GetLine(tree->GetLineCount() - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->depth, limit);
    EXPECT_EQ(last->expander, 0);
    EXPECT_EQ(chain->IndexOf(last->node), limit);

    tree->CollapseAll();
    for (int i = 0; i < limit; ++i)
        Expand(i);
    Redraw();
    tree->SetScrollY(1e9f);
    Redraw();
    Expand(limit);
    EXPECT_EQ(tree->IsExpanded(chain->Node(limit)), 0) << "refused on its line";
    EXPECT_EQ(tree->MakeVisibleGraph(chain->Node(limit + 10)), E_FAIL);
    EXPECT_EQ(tree->MakeVisibleGraph(chain->Node(limit)), S_OK);
}

TEST_F(TreeViewLayout, AModelUpdateDuringAScrollShowsTheNewHierarchy) {
    auto m = Assembly();
    MakeTree(m.Get());
    tree->OnScrollStart();
    Redraw();
    m->AppendChild(0, "Added");
    m->Update();
    Redraw();
    EXPECT_EQ(Labels(), "Top,Assembly,Part,Added");
    tree->OnScrollStop();
}

TEST_F(TreeViewLayout, TheRootPathDecidesWhatIsShown) {
    auto m = Assembly();
    MakeTree(m.Get());
    tree->SetRoot(nullptr);
    Redraw();
    EXPECT_EQ(tree->GetLineCount(), 0);
    EXPECT_EQ(tree->GetVirtualHeight(), 16);
    auto path = OruAdopt(new OruPathElement(m->Node(m->Find("Assembly")).Get()));
    tree->SetRoot(path.Get());
    Expand(m->Find("Assembly"));
    Redraw();
    EXPECT_EQ(Labels(), "Assembly,Bolt,Bolt,Nut");
    EXPECT_FALSE(tree->IsDirty());
    tree->SetRoot(path.Get());
    EXPECT_FALSE(tree->IsDirty()) << "the same path changes nothing";
}

// The view base's leaf-size adaptation, on a tree whose labels never fit: each narrower size takes
// a character off, each wider one gives one back.
TEST_F(TreeViewLayout, LeafSizeFollowsTheWidthWithStyle0x80) {
    auto m = OruNamedTreeModel::FromDescription(
        ("Top(" + std::string(100, 'a') + "," + std::string(100, 'b') + ")").c_str());
    MakeTree(m.Get(), BarRight | OruViewBase::StyleLeafSizeAdaptation);
    EXPECT_EQ(tree->GetLeafSize(), 50) << "a sized tree starts at 50 characters";
    EXPECT_EQ(tree->GetLine(1)->label.GetLengthInChar(), 50);
    viewer->SetGraphicSize(Width - 20, Height);
    const int first = tree->GetLeafSize();
    viewer->SetGraphicSize(Width - 40, Height);
    EXPECT_EQ(tree->GetLeafSize(), first - 1);
    Redraw();
    EXPECT_EQ(tree->GetLine(1)->label.GetLengthInChar(), first - 1);
    viewer->SetGraphicSize(Width, Height);
    EXPECT_EQ(tree->GetLeafSize(), first);
}

TEST_F(TreeViewLayout, TheWheelFollowsTheViewToItsNewViewer) {
    auto m = OruGeneratedTreeModel::MakeFlat(100);
    MakeTree(m.Get());
    auto* other = new OruVizViewer(root, "Other", Width, Height);
    tree->Reparent(other);
    other->InjectMouseMove(20, 20, 0);
    other->InjectWheel(20, 20, -1, 0);
    EXPECT_EQ(tree->GetScrollY(), 48);
    viewer->InjectMouseMove(20, 20, 0);
    viewer->InjectWheel(20, 20, -1, 0);
    EXPECT_EQ(tree->GetScrollY(), 48);
}

} // namespace

namespace {

// When an update shortens the tree below the scroll position, the bar cuts the position back and
// the same frame shows the lines, and the connectors from above, of the position kept.
TEST_F(TreeViewLayout, AShorterTreeIsDrawnAtThePositionTheBarKeeps) {
    std::string text = "Top(";
    for (int i = 0; i < 60; ++i)
        text += (i ? ",N" : "N") + std::to_string(i);
    auto m = OruNamedTreeModel::FromDescription((text + ")").c_str());
    MakeTree(m.Get());
    tree->SetScrollY(1e6f);
    Redraw();
    for (int i = 0; i < 30; ++i)
        m->RemoveChild(0, 1);
    m->Update();
    Redraw();
    const int first = static_cast<int>(tree->GetScrollY() / tree->GetRowHeight());
    ASSERT_NE(tree->GetLine(0), nullptr);
    EXPECT_EQ(tree->GetLine(0)->label.ToUTF8(), "N" + std::to_string(29 + first));
    float x = 0, y = 0;
    tree->GetPosition(0, 1, x, y, OruTreeView::ExpanderCenter);
    int fromTop = 0;
    for (const OruRenderPrimitive* p : Drawn(OruRenderPrimitive::Polyline))
        if (!p->closed && p->pixels[0] == x && p->pixels[2] == x && p->pixels[1] == 0.5f)
            ++fromTop;
    EXPECT_EQ(fromTop, 1) << "the root's connector comes down from above";
}

} // namespace
