// The walk of the tree's update: which lines it builds, what it counts, what it notes above the
// window, how often it asks the model, and how it stays within its depth limit.
#include "OruGeneratedTreeModel.h"
#include "OruNamedTreeModel.h"
#include "TreeWalkRig.h"

#include <gtest/gtest.h>

namespace {

class TreeLineWalk : public ::testing::Test {
protected:
    void SetUp() override {
        model = OruNamedTreeModel::FromDescription("Top(Assembly(Bolt,Bolt,Nut),Part(Pin))");
        ASSERT_TRUE(model);
    }
    int Index(const char* label, int occurrence = 1) { return model->Find(label, occurrence); }
    OruVar<OruNamedTreeModel> model;
    TreeWalkRig rig;
};

TEST_F(TreeLineWalk, BuildsTheExpandedTreeWithExpandersAndLastChildOffsets) {
    rig.Expand(*model, 0);
    EXPECT_EQ(rig.Run(*model, 0, 10), 3);
    EXPECT_EQ(rig.Describe(*model), "Top 0 2 2; Assembly 1 1 0; Part 1 1 0");

    rig.Expand(*model, Index("Assembly"));
    EXPECT_EQ(rig.Run(*model, 0, 10), 6);
    EXPECT_EQ(rig.Describe(*model),
              "Top 0 2 5; Assembly 1 2 3; Bolt 2 0 0; Bolt 2 0 0; Nut 2 0 0; Part 1 1 0");
    EXPECT_EQ(rig.width, 120); // the widest visible line, at depth 2
}

TEST_F(TreeLineWalk, CountsEveryLineButBuildsOnlyTheWindow) {
    rig.Expand(*model, 0);
    rig.Expand(*model, Index("Assembly"));
    rig.Expand(*model, Index("Part"));
    EXPECT_EQ(rig.Run(*model, 2, 3), 7);
    EXPECT_EQ(rig.Describe(*model), "Bolt 2 0 0; Bolt 2 0 0; Nut 2 0 0");
    EXPECT_EQ(rig.width, 120);
}

TEST_F(TreeLineWalk, NotesTheExpandedNodesAboveTheWindow) {
    rig.Expand(*model, 0);
    rig.Expand(*model, Index("Assembly"));
    // Lines: 0 Top, 1 Assembly, 2 Bolt, 3 Bolt, 4 Nut, 5 Part; the window starts at line 3.
    rig.Run(*model, 3, 2);
    EXPECT_EQ(rig.Describe(*model), "Bolt 2 0 0; Nut 2 0 0");
    EXPECT_EQ(rig.hidden.Count(), 3);
    EXPECT_TRUE(OruIsSameObject(rig.hidden.Node(1), model->Root()));
    EXPECT_EQ(rig.hidden.LastChild(1), 2); // Part, below the window, at index 5 - 3
    EXPECT_TRUE(OruIsSameObject(rig.hidden.Node(2), model->Node(Index("Assembly"))));
    EXPECT_EQ(rig.hidden.LastChild(2), 1); // Nut
    EXPECT_EQ(rig.hidden.Node(0), nullptr);
    EXPECT_EQ(rig.hidden.LastChild(0), -1);
}

// A sibling expanded below an ancestor whose last child is the window's first line must not take
// that ancestor's connector away.
TEST_F(TreeLineWalk, KeepsAHiddenConnectorEndingOnTheFirstLine) {
    auto tree = OruNamedTreeModel::FromDescription("Top(A(A1,A2),B(B1))");
    rig.Expand(*tree, 0);
    rig.Expand(*tree, tree->Find("A"));
    rig.Expand(*tree, tree->Find("B"));
    // Lines: 0 Top, 1 A, 2 A1, 3 A2, 4 B, 5 B1; the window starts on A2.
    rig.Run(*tree, 3, 5);
    EXPECT_EQ(rig.Describe(*tree), "A2 2 0 0; B 1 2 1; B1 2 0 0");
    EXPECT_EQ(rig.hidden.LastChild(2), 0);
    EXPECT_TRUE(OruIsSameObject(rig.hidden.Node(2), tree->Node(tree->Find("A"))));
}

TEST_F(TreeLineWalk, PartialAndChildlessExpandedNodesGetTheirOwnExpanderStates) {
    model->SetStyle(Index("Assembly"), 0x08);
    int empty = model->AppendChild(0, "Empty");
    rig.Expand(*model, 0);
    rig.Expand(*model, Index("Assembly"));
    rig.Expand(*model, empty);
    rig.Run(*model, 0, 3);
    EXPECT_EQ(rig.Describe(*model), "Top 0 2 6; Assembly 1 3 3; Bolt 2 0 0");
    rig.Run(*model, 6, 3);
    EXPECT_EQ(rig.Describe(*model), "Empty 1 0 0");
}

TEST_F(TreeLineWalk, AsksTheChildrenOfEachExpandedNodeOncePerWalkAndNotAgainWhileCached) {
    auto tree = OruGeneratedTreeModel::MakeBalanced(1365, 4); // six full levels
    for (int i = 0; i < 21; ++i)                              // the first three levels
        rig.Expand(*tree, i);
    tree->ResetCalls();
    EXPECT_EQ(rig.Run(*tree, 0, 20), 85);
    EXPECT_EQ(tree->Calls().getChildren, 21);
    EXPECT_EQ(rig.Run(*tree, 30, 20), 85);
    EXPECT_EQ(tree->Calls().getChildren, 42);
    // Only visible lines are measured and styled.
    EXPECT_EQ(tree->Calls().getStyle, 40);

    rig.cache.SetOn(true);
    tree->ResetCalls();
    rig.Run(*tree, 0, 20);
    EXPECT_EQ(tree->Calls().getChildren, 21);
    for (int first : {10, 50, 20, 64})
        rig.Run(*tree, first, 20);
    EXPECT_EQ(tree->Calls().getChildren, 21);
    rig.cache.SetOn(false);
    EXPECT_EQ(rig.cache.RecordCount(), 0);
}

// The cache lets a walk step over subtrees outside the window: every window it shows must be the
// one a full walk shows.
TEST_F(TreeLineWalk, CachedWalksShowWhatFullWalksShow) {
    auto tree = OruGeneratedTreeModel::MakeBalanced(2000, 3);
    for (int i = 0; i < 2000; i += (i % 7 == 3 ? 2 : 1))
        rig.Expand(*tree, i);
    TreeWalkRig plain;
    for (int i = 0; i < 2000; i += (i % 7 == 3 ? 2 : 1))
        plain.Expand(*tree, i);
    rig.cache.SetOn(true);
    for (int first : {0, 1, 7, 100, 333, 1000, 1390, 1399, 1500, 5}) {
        SCOPED_TRACE(first);
        const int total = plain.Run(*tree, first, 12);
        ASSERT_EQ(rig.Run(*tree, first, 12), total);
        EXPECT_EQ(rig.Describe(*tree), plain.Describe(*tree));
        EXPECT_EQ(rig.width, plain.width);
        for (int d = 0; d < plain.hidden.Count(); ++d) {
            EXPECT_EQ(rig.hidden.LastChild(d), plain.hidden.LastChild(d)) << "entry " << d;
            if (plain.hidden.LastChild(d) >= 0) {
                EXPECT_EQ(rig.hidden.Node(d), plain.hidden.Node(d)) << "entry " << d;
            }
        }
    }
}

// Nodes of the deepest level the pool serves are never opened, so a 10,000-deep chain expanded
// all the way shows 256 lines and nothing is written beyond the pool or the ancestor table.
TEST_F(TreeLineWalk, StopsOpeningNodesAtTheDepthLimit) {
    auto chain = OruGeneratedTreeModel::MakeChain(10000);
    for (int i = 0; i < 10000; ++i)
        rig.Expand(*chain, i);
    chain->ResetCalls();
    const int limit = OruTreeLineWalk::kMaxDepth;
    EXPECT_EQ(rig.Run(*chain, 0, 300), limit + 1);
    EXPECT_EQ(chain->Calls().getChildren, limit);
    EXPECT_EQ(rig.lines.Size(), limit + 1);
    EXPECT_EQ(rig.lines[limit + 1].depth, limit);
    EXPECT_EQ(rig.lines[limit + 1].expander, 0);
    EXPECT_EQ(rig.lines[limit].expander, 2);

    // Scrolled to the end, every level above is a hidden ancestor within the table.
    EXPECT_EQ(rig.Run(*chain, limit, 10), limit + 1);
    EXPECT_EQ(rig.hidden.Count(), limit + 1);
    EXPECT_LE(rig.hidden.Count(), OruTreeHiddenAncestors::kCapacity);
    EXPECT_TRUE(OruIsSameObject(rig.hidden.Node(limit), chain->Node(limit - 1)));
    EXPECT_EQ(rig.hidden.LastChild(limit), 0);
}

// A model that, while answering, runs the walk of another view on another model.
class ReentrantModel : public OruTreeViewModel {
public:
    ReentrantModel() : tree(OruGeneratedTreeModel::MakeBalanced(40, 3)) {}
    HRESULT GetChildren(const OruBaseUnknown_var& node,
                        OruListValOruBaseUnknown_var& children) override {
        HRESULT hr = tree->GetChildren(node, children);
        if (inner) {
            auto* other = inner;
            inner = nullptr;
            innerTotal = other->Run(*innerModel, 0, 50);
        }
        return hr;
    }
    OruUnicodeString GetLabel(const OruBaseUnknown_var& node) override {
        return tree->GetLabel(node);
    }
    OruUnicodeString GetIcon(const OruBaseUnknown_var&) override { return OruUnicodeString(); }

    OruVar<OruGeneratedTreeModel> tree;
    TreeWalkRig* inner = nullptr;
    OruVar<OruGeneratedTreeModel> innerModel;
    int innerTotal = 0;
};

TEST_F(TreeLineWalk, AWalkStartedFromAModelCallLeavesTheOuterWalkIntact) {
    auto outer = OruAdopt(new ReentrantModel);
    for (int i = 0; i < 13; ++i)
        rig.Expand(*outer->tree, i);
    const int total = rig.Run(*outer, outer->tree->Root(), 0, 50);
    const std::string lines = rig.Describe(*outer);
    ASSERT_EQ(total, 40);

    TreeWalkRig innerRig;
    outer->innerModel = OruGeneratedTreeModel::MakeBalanced(100, 2);
    for (int i = 0; i < 50; ++i)
        innerRig.Expand(*outer->innerModel, i);
    outer->inner = &innerRig;
    EXPECT_EQ(rig.Run(*outer, outer->tree->Root(), 0, 50), total);
    EXPECT_EQ(rig.Describe(*outer), lines);
    EXPECT_EQ(outer->innerTotal, 100);
}

} // namespace
