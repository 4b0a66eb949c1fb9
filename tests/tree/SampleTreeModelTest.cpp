// The sample tree models the tree's tests and benchmarks stand on: their shapes, their lazily made
// and stable nodes, and the counters of what the tree asked.
#include "OruGeneratedTreeModel.h"
#include "OruNamedTreeModel.h"

#include "OruTestObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Joins the labels with commas so that a test can compare a whole list at once. These lists count
// from 1, and an empty one gives an empty string.
std::string Labels(OruSampleTreeModel& model, const OruListValOruBaseUnknown_var& nodes) {
    std::string out;
    for (int i = 1; i <= nodes.Size(); ++i)
        out += (i > 1 ? "," : "") + model.GetLabel(nodes[i]).ToUTF8();
    return out;
}

// Takes the parent by node index, where 0 is the root. The status of GetChildren is not checked,
// so a refused node shows as an empty string.
std::string ChildLabels(OruSampleTreeModel& model, int index) {
    OruListValOruBaseUnknown_var children;
    model.GetChildren(model.Node(index), children);
    return Labels(model, children);
}

// Named trees ------------------------------------------------------------------------------------

TEST(NamedTreeModel, BuildsTheTreeOfItsDescription) {
    // Six nodes in all: Top, Assembly, two Bolts, Nut and Part. The repeated Bolt checks that
    // equal names stay separate nodes.
    auto model = OruNamedTreeModel::FromDescription("Top(Assembly(Bolt,Bolt,Nut),Part)");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->CountNodes(), 6);
    EXPECT_EQ(model->GetLabel(model->Root()).ToUTF8(), "Top");
    EXPECT_EQ(ChildLabels(*model, 0), "Assembly,Part");
    int assembly = model->Find("Assembly");
    EXPECT_EQ(ChildLabels(*model, assembly), "Bolt,Bolt,Nut");

    // The second argument of Find chooses among equal names, counting from 1; asking for a third
    // Bolt gives -1, just like an unknown name.
    int bolt1 = model->Find("Bolt"), bolt2 = model->Find("Bolt", 2);
    EXPECT_NE(bolt1, bolt2);
    EXPECT_EQ(model->Find("Bolt", 3), -1);
    EXPECT_EQ(model->Find("Screw"), -1);
    EXPECT_EQ(model->ParentIndex(bolt2), assembly);
    // Depth counts the steps from the root: Top is 0, Assembly 1, Bolt 2.
    EXPECT_EQ(model->Depth(bolt2), 2);
    EXPECT_EQ(model->IsLeaf(model->Node(bolt1)), 1);
    EXPECT_EQ(model->IsLeaf(model->Node(assembly)), 0);
}

TEST(NamedTreeModel, DescriptionsRoundTripAndMalformedOnesAreRefused) {
    struct Case {
        const char* text;
        const char* described; // null: refused
        const char* error;
    };
    // Spaces around a name are dropped and those within it kept, as "Bolt M6" shows. Error offsets
    // count from 0 and point at where parsing stopped: in "Top(A))" the second ')' is character 6,
    // and in "Top(A" offset 5 is the end of the text.
    const Case cases[] = {
        {"Top", "Top", ""},
        {" Top ( A , B (C) ) ", "Top(A,B(C))", ""},
        {"Top(Bolt M6,Nut)", "Top(Bolt M6,Nut)", ""},
        {"", nullptr, "missing name at offset 0"},
        {"(A)", nullptr, "missing name at offset 0"},
        {"Top()", nullptr, "missing name at offset 4"},
        {"Top(A,)", nullptr, "missing name at offset 6"},
        {"Top(A", nullptr, "missing ')' at offset 5"},
        {"Top(A))", nullptr, "unmatched ')' at offset 6"},
        {"Top,Other", nullptr, "a second root at offset 3"},
        {"Top(A)B", nullptr, "unexpected text at offset 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from a non-empty text proves that a successful parse clears the error, since
        // the accepted rows expect "".
        std::string error = "stale";
        auto model = OruNamedTreeModel::FromDescription(c.text, &error);
        if (c.described) {
            ASSERT_TRUE(model);
            EXPECT_EQ(model->Describe(), c.described);
        } else {
            EXPECT_FALSE(model);
        }
        EXPECT_EQ(error, c.error);
    }
    // A null description is refused too, here without an error string to fill.
    EXPECT_FALSE(OruNamedTreeModel::FromDescription(nullptr));
}

TEST(NamedTreeModel, VeryDeepDescriptionsNeedNoRecursion) {
    // The text is "N(" 100000 times, then "Leaf" and as many ")". One call frame per level could
    // exhaust the stack, so parsing, Describe and Depth all have to cope with this nesting.
    const int depth = 100000;
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "N(";
    text += "Leaf" + std::string(depth, ')');
    auto model = OruNamedTreeModel::FromDescription(text.c_str());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Describe(), text);
    int leaf = model->Find("Leaf");
    EXPECT_EQ(model->Depth(leaf), depth);
}

TEST(NamedTreeModel, AnswersTheLooksItWasGiven) {
    auto model = OruNamedTreeModel::FromDescription("Top(Part)");
    int part = model->Find("Part");
    model->SetIcon(part, "I_Part");
    model->SetStyle(part, 0x01 | 0x08);
    model->AddIconMask(part, "I_Lock", 4, 6);
    model->AddIconMask(part, "I_Star", 0, 8);
    OruBaseUnknown_var node = model->Node(part);
    EXPECT_EQ(model->GetIcon(node).ToUTF8(), "I_Part");
    EXPECT_EQ(model->GetStyle(node), 0x09);
    std::vector<std::string> masks;
    OruUnicodeString name;
    int x = 0, y = 0;
    // GetIconMask returns 0 past the last mask, which ends the loop. Two masks therefore cost
    // three calls, the count expected below. Masks come back in the order they were added.
    for (int k = 0; model->GetIconMask(node, k, name, x, y); ++k)
        masks.push_back(name.ToUTF8() + "@" + std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(masks, (std::vector<std::string>{"I_Lock@4,6", "I_Star@0,8"}));
    EXPECT_EQ(model->Calls().getIconMask, 3);
    // The root keeps the defaults.
    EXPECT_TRUE(model->GetIcon(model->Root()).IsEmpty());
    EXPECT_EQ(model->GetStyle(model->Root()), 0);
    EXPECT_EQ(model->GetIconMask(model->Root(), 0, name, x, y), 0);
}

TEST(NamedTreeModel, ChangesOfTheHierarchyShowInTheNextAnswers) {
    auto model = OruNamedTreeModel::FromDescription("Top(A(A1),B)");
    // Held from before the removal, so the detached node can still be asked about once Find no
    // longer reaches it.
    OruBaseUnknown_var a1 = model->Node(model->Find("A1"));
    int c = model->AppendChild(0, "C");
    // An unknown parent index gives -1 and adds nothing, as the description on the next line
    // confirms.
    EXPECT_EQ(model->AppendChild(99, "X"), -1);
    EXPECT_EQ(model->Describe(), "Top(A(A1),B,C)");
    EXPECT_EQ(model->GetLabel(model->Node(c)).ToUTF8(), "C");

    // The position counts from 1 while the parent is a node index, so this removes A, the first
    // child of Top, and A1 goes with it.
    EXPECT_EQ(model->RemoveChild(0, 1), S_OK);
    EXPECT_EQ(model->Describe(), "Top(B,C)");
    EXPECT_EQ(model->Find("A1"), -1);
    EXPECT_EQ(model->Depth(model->IndexOf(a1)), -1) << "detached";
    // Only B and C are left, so position 3 is past the end. Both refused calls must leave the tree
    // as it was.
    EXPECT_EQ(model->RemoveChild(0, 3), E_INVALIDARG);
    EXPECT_EQ(model->RemoveChild(-1, 1), E_INVALIDARG);
    EXPECT_EQ(model->Describe(), "Top(B,C)");
}

// Generated trees --------------------------------------------------------------------------------

struct ShapeCase {
    // Also becomes the suffix of the test names, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Each test calls this for a model of its own, so the count of made nodes starts at 0.
    OruVar<OruGeneratedTreeModel> (*make)();
    int nodes;
    const char* rootChildren; // labels under the root, at most the first four
    int rootChildCount;
    int deepest; // index of a deepest node
    int deepestDepth;
    int lastParentChildren; // children of the parent of the last node
};
// gtest finds this by its name and prints the case's name instead of the raw bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class GeneratedTreeModel : public ::testing::TestWithParam<ShapeCase> {};

// The order matters: the check that nothing is made must come before the first call to Node, which
// makes the node it returns. Later, the exact count shows that neither the depth and leaf queries
// nor the lookup of the parent made other nodes: 1 + 3 for the balanced tree, 1 + 1 for the chain.
TEST_P(GeneratedTreeModel, HasItsShape) {
    const ShapeCase& c = GetParam();
    auto model = c.make();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->CountNodes(), c.nodes);
    EXPECT_EQ(model->CountMadeNodes(), 0) << "nothing is made before it is asked";
    EXPECT_EQ(model->ChildCount(0), c.rootChildCount);
    EXPECT_EQ(model->Depth(c.deepest), c.deepestDepth);
    EXPECT_EQ(model->IsLeaf(model->Node(c.deepest)), 1);
    EXPECT_EQ(model->ChildCount(model->ParentIndex(c.nodes - 1)), c.lastParentChildren);

    // Only the children of the parent asked about are made.
    int parent = model->ParentIndex(c.deepest);
    OruListValOruBaseUnknown_var children;
    ASSERT_EQ(model->GetChildren(model->Node(parent), children), S_OK);
    EXPECT_EQ(children.Size(), model->ChildCount(parent));
    EXPECT_EQ(model->CountMadeNodes(), 1 + children.Size()) << "the parent and its children";
    // Locate gives 0 for an object not in the list. Finding the deepest node here shows that
    // listing reused the object made earlier.
    EXPECT_NE(children.Locate(model->Node(c.deepest)), 0);
}

TEST_P(GeneratedTreeModel, ListsTheRootsChildren) {
    const ShapeCase& c = GetParam();
    auto model = c.make();
    OruListValOruBaseUnknown_var children;
    ASSERT_EQ(model->GetChildren(model->Root(), children), S_OK);
    ASSERT_EQ(children.Size(), c.rootChildCount);
    OruListValOruBaseUnknown_var first;
    // At most four labels are compared, since the flat tree has a million children under its root.
    for (int i = 1; i <= std::min(4, children.Size()); ++i)
        first.Append(children[i]);
    EXPECT_EQ(Labels(*model, first), c.rootChildren);
    EXPECT_EQ(model->GetLabel(model->Root()).ToUTF8(), "Root");
}

// The flat tree has 1000000 children plus the root, hence 1000001 nodes with the last index
// 1000000. In the chain each node has one child, so index and depth agree: the last of 10000 is
// 9999 for both. In the balanced tree the parent of index i is (i - 1) / 4, so 999999 leads to
// 249999.
INSTANTIATE_TEST_SUITE_P(
    Shapes, GeneratedTreeModel,
    ::testing::Values(ShapeCase{"FlatMillion", [] { return OruGeneratedTreeModel::MakeFlat(); },
                                1000001, "Node 1,Node 2,Node 3,Node 4", 1000000, 1000000, 1,
                                1000000},
                      // Levels of 1, 4, 16, ... nodes: index 999999 is on level 10 (from 349525
                      // on); its parent 249999 would have 999997..1000000 and keeps three.
                      ShapeCase{"BalancedMillion",
                                [] { return OruGeneratedTreeModel::MakeBalanced(); }, 1000000,
                                "Node 1,Node 2,Node 3,Node 4", 4, 999999, 10, 3},
                      ShapeCase{"Chain10000", [] { return OruGeneratedTreeModel::MakeChain(); },
                                10000, "Node 1", 1, 9999, 9999, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A count or fan-out of zero and a negative count give a null model. One node is the smallest
// chain, and its root is a leaf.
TEST(GeneratedTreeModelMaking, RefusesEmptyShapes) {
    EXPECT_FALSE(OruGeneratedTreeModel::MakeFlat(0));
    EXPECT_FALSE(OruGeneratedTreeModel::MakeBalanced(0));
    EXPECT_FALSE(OruGeneratedTreeModel::MakeBalanced(10, 0));
    EXPECT_FALSE(OruGeneratedTreeModel::MakeChain(-1));
    auto lone = OruGeneratedTreeModel::MakeChain(1);
    ASSERT_TRUE(lone);
    EXPECT_EQ(lone->IsLeaf(lone->Root()), 1);
}

// The walk takes 9999 steps down, but the last node is asked as well and its empty list ends the
// loop, hence 10000 calls. Each node is reached as its parent's only child, so all 10000 end up
// made.
TEST(GeneratedTreeModelMaking, WalkingTheWholeChainAsksOncePerNode) {
    auto model = OruGeneratedTreeModel::MakeChain();
    OruBaseUnknown_var node = model->Root();
    int depth = 0;
    for (;;) {
        OruListValOruBaseUnknown_var children;
        model->GetChildren(node, children);
        if (children.IsEmpty())
            break;
        node = children[1];
        ++depth;
    }
    EXPECT_EQ(depth, 9999);
    EXPECT_EQ(model->IndexOf(node), 9999);
    EXPECT_EQ(model->Calls().getChildren, 10000);
    EXPECT_EQ(model->CountMadeNodes(), 10000);
}

// Nodes and counters -----------------------------------------------------------------------------

TEST(SampleTreeModel, NodesKeepTheirIdentityAndOutliveTheModel) {
    auto model = OruGeneratedTreeModel::MakeBalanced(100, 3);
    OruListValOruBaseUnknown_var first, second;
    model->GetChildren(model->Root(), first);
    model->GetChildren(model->Root(), second);
    EXPECT_EQ(first, second) << "the same objects each time";
    // Root has index 0 and its children 1 to 3, so the child at list position 2 is also node 2.
    EXPECT_EQ(model->Node(2).Get(), first[2].Get());
    EXPECT_EQ(model->IndexOf(first[3]), 3);
    // With 100 nodes the valid indices are 0 to 99; the first one past the end and a negative one
    // both give an empty pointer.
    EXPECT_FALSE(model->Node(100));
    EXPECT_FALSE(model->Node(-1));

    OruBaseUnknown_var kept = first[1];
    EXPECT_EQ(kept->GetRefCount(), 4u); // the model, two lists, kept
    // Releasing the lists and then the model leaves kept as the sole owner. The call to IsA then
    // shows that the node still works without its model.
    first.RemoveAll();
    second.RemoveAll();
    model = nullptr;
    EXPECT_EQ(kept->GetRefCount(), 1u);
    EXPECT_STREQ(kept->IsA(), "OruSampleTreeNode");
}

TEST(SampleTreeModel, ANodeOfAnotherModelHasNothing) {
    auto model = OruGeneratedTreeModel::MakeChain(5);
    auto other = OruGeneratedTreeModel::MakeChain(5);
    auto stranger = OruAdopt(new OruTestObject("Stranger"));
    // Three kinds of foreign node: one whose index 1 would be valid here too, so the index alone
    // can't decide; an object of another class; and an empty pointer. Each must count as a leaf
    // and leave the list empty.
    for (OruBaseUnknown_var node :
         {other->Node(1), OruBaseUnknown_var(stranger.Get()), OruBaseUnknown_var()}) {
        OruListValOruBaseUnknown_var children;
        EXPECT_EQ(model->GetChildren(node, children), E_INVALIDARG);
        EXPECT_TRUE(children.IsEmpty());
        EXPECT_EQ(model->IndexOf(node), -1);
        EXPECT_TRUE(model->GetLabel(node).IsEmpty());
        EXPECT_EQ(model->IsLeaf(node), 1);
    }
}

TEST(SampleTreeModel, CountsEveryOperationAskedThroughTheInterface) {
    auto model = OruNamedTreeModel::FromDescription("Top(A,B)");
    // The calls below go through the tree's interface, while the counters are read from the model
    // behind it.
    OruITreeViewModel_var tree(model.Get());
    ASSERT_TRUE(tree);
    OruBaseUnknown_var top = model->Root();
    OruListValOruBaseUnknown_var children;
    OruUnicodeString name;
    int x, y;
    tree->GetChildren(top, children);
    tree->GetChildren(top, children);
    tree->GetLabel(top);
    tree->GetIcon(top);
    tree->GetIconMask(top, 0, name, x, y);
    tree->GetStyle(top);
    tree->IsLeaf(top);
    // The list was filled twice above, and its first entry is A. Both leaf questions must leave
    // the getChildren count at 2.
    tree->IsLeaf(children[1]);
    const OruSampleTreeCalls& calls = model->Calls();
    EXPECT_EQ(calls.getChildren, 2) << "IsLeaf answers without listing children";
    EXPECT_EQ(calls.getLabel, 1);
    EXPECT_EQ(calls.getIcon, 1);
    EXPECT_EQ(calls.getIconMask, 1);
    EXPECT_EQ(calls.getStyle, 1);
    EXPECT_EQ(calls.isLeaf, 2);
    // The counters are fetched again after the reset; the sum covers three of them in one check.
    model->ResetCalls();
    EXPECT_EQ(model->Calls().getChildren + model->Calls().isLeaf + model->Calls().getLabel, 0);
}

} // namespace
