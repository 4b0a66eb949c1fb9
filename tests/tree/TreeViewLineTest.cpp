// One tree line: what copies and moves do with the node reference, and which fields compare.
#include "OruTreeViewLine.h"

#include "OruTestObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using Node = OruVar<OruTestObject>;

Node MakeNode(const char* name) { return OruAdopt(new OruTestObject(name)); }

// Gives every field a value other than its default, so a copy or move that drops one fails
// ExpectSameFields. The line adds its own reference to node.
OruTreeViewLine MakeLine(OruBaseUnknown* node) {
    OruTreeViewLine line;
    line.node = node;
    line.iconName = "I_Part";
    line.label = "Bolt";
    line.depth = 2;
    line.expander = 1;
    line.lastChildOffset = 3;
    line.style = 0x04;
    line.iconWidth = 16.5f;
    line.labelWidth = 40.25f;
    return line;
}

// Every field, the compared ones and the others.
void ExpectSameFields(const OruTreeViewLine& actual, const OruTreeViewLine& expected) {
    EXPECT_EQ(actual.node.Get(), expected.node.Get());
    EXPECT_EQ(actual.iconName, expected.iconName);
    EXPECT_EQ(actual.label, expected.label);
    EXPECT_EQ(actual.depth, expected.depth);
    EXPECT_EQ(actual.expander, expected.expander);
    EXPECT_EQ(actual.lastChildOffset, expected.lastChildOffset);
    EXPECT_EQ(actual.style, expected.style);
    EXPECT_EQ(actual.iconWidth, expected.iconWidth);
    EXPECT_EQ(actual.labelWidth, expected.labelWidth);
}

TEST(TreeViewLine, ADefaultLineHoldsNothing) {
    OruTreeViewLine line;
    EXPECT_FALSE(line.node);
    EXPECT_TRUE(line.iconName.IsEmpty());
    EXPECT_TRUE(line.label.IsEmpty());
    EXPECT_EQ(line.depth + line.expander + line.lastChildOffset + line.style, 0);
    EXPECT_EQ(line.iconWidth + line.labelWidth, 0.f);
}

// Copy and move, by construction and by assignment over a line that holds another node.
struct TransferCase {
    const char* name;
    bool move;
    bool assign;
};
void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.name; }

class TreeViewLineTransfer : public ::testing::TestWithParam<TransferCase> {};

// The two flags choose among the copy and move constructors and assignments. The lines live in an
// inner scope, so the counts can be checked both while they hold the nodes and after they are
// destroyed.
TEST_P(TreeViewLineTransfer, TakesEveryFieldAndCountsTheNodeOnce) {
    const TransferCase& c = GetParam();
    Node node = MakeNode("Bolt");
    Node old = MakeNode("Old");
    {
        OruTreeViewLine source = MakeLine(node.Get());
        // Taken before the transfer, since a move empties source.node; it holds a reference of its
        // own for the whole scope.
        const OruTreeViewLine expected = source;
        ASSERT_EQ(node->GetRefCount(), 3u); // ours, source's, expected's

        // Starts empty, so that the construction cases run the copy or move constructor directly,
        // while the assignment cases first need a line to overwrite.
        std::optional<OruTreeViewLine> target;
        if (c.assign) {
            target.emplace();
            // Values unlike the source's: if the assignment leaves one of them behind, it shows up
            // below, and old stays at 2 if its reference is not released.
            target->node = old.Get();
            target->label = "Old";
            target->depth = 7;
            if (c.move)
                *target = std::move(source);
            else
                *target = source;
        } else if (c.move) {
            target.emplace(std::move(source));
        } else {
            target.emplace(source);
        }

        ExpectSameFields(*target, expected);
        // In the construction cases no line ever held old, so 1 holds there too.
        EXPECT_EQ(old->GetRefCount(), 1u) << "the overwritten node is released";
        if (c.move) {
            EXPECT_FALSE(source.node) << "a move hands the reference over";
            // Ours, expected's and target's: the reference source had is now target's.
            EXPECT_EQ(node->GetRefCount(), 3u);
        } else {
            EXPECT_EQ(source.node.Get(), node.Get());
            // Here source kept its own reference, so the copy makes a fourth.
            EXPECT_EQ(node->GetRefCount(), 4u);
        }
    }
    EXPECT_EQ(node->GetRefCount(), 1u);
    EXPECT_EQ(old->GetRefCount(), 1u);
}

// The last lambda turns each case name into part of the test name, so names must be unique and
// hold only characters GoogleTest accepts, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Transfers, TreeViewLineTransfer,
                         ::testing::Values(TransferCase{"CopyConstruct", false, false},
                                           TransferCase{"CopyAssign", false, true},
                                           TransferCase{"MoveConstruct", true, false},
                                           TransferCase{"MoveAssign", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TreeViewLine, AssigningALineToItselfKeepsItsNodeAndFields) {
    Node node = MakeNode("Bolt");
    OruTreeViewLine line = MakeLine(node.Get());
    const OruTreeViewLine expected = line;
    OruTreeViewLine& same = line;
    line = same;
    ExpectSameFields(line, expected);
    // Held by node, line and expected; a self-assignment that lost or doubled a reference would
    // show 2 or 4.
    EXPECT_EQ(node->GetRefCount(), 3u);
}

// Which fields take part in the comparison: one field of the second line changed per case.
struct CompareCase {
    const char* name;
    // Receives the second line and a node other than the one it holds; cases on plain fields
    // ignore the node.
    std::function<void(OruTreeViewLine&, OruBaseUnknown* other)> change;
    bool equal;
};
void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }

class TreeViewLineCompare : public ::testing::TestWithParam<CompareCase> {};

// b starts as a copy of a, so the single change alone decides the result. Equality is asked in
// both orders, and != must be its opposite.
TEST_P(TreeViewLineCompare, ComparesOnlyTheShownFields) {
    Node node = MakeNode("Bolt");
    Node other = MakeNode("Nut");
    const OruTreeViewLine a = MakeLine(node.Get());
    OruTreeViewLine b = a;
    GetParam().change(b, other.Get());
    EXPECT_EQ(a == b, GetParam().equal);
    EXPECT_EQ(a != b, !GetParam().equal);
    EXPECT_EQ(b == a, GetParam().equal);
}

// A change of node, iconName, label, style, depth or lastChildOffset makes the lines unequal;
// expander, iconWidth and labelWidth do not.
INSTANTIATE_TEST_SUITE_P(
    Fields, TreeViewLineCompare,
    ::testing::Values(
        CompareCase{"Identical", [](OruTreeViewLine&, OruBaseUnknown*) {}, true},
        CompareCase{"OtherNode", [](OruTreeViewLine& l, OruBaseUnknown* o) { l.node = o; }, false},
        CompareCase{"NoNode", [](OruTreeViewLine& l, OruBaseUnknown*) { l.node = nullptr; }, false},
        CompareCase{"IconName", [](OruTreeViewLine& l, OruBaseUnknown*) { l.iconName = "I_Nut"; },
                    false},
        CompareCase{"Label", [](OruTreeViewLine& l, OruBaseUnknown*) { l.label = "Bol..."; },
                    false},
        CompareCase{"Style", [](OruTreeViewLine& l, OruBaseUnknown*) { l.style = 0x08; }, false},
        CompareCase{"Depth", [](OruTreeViewLine& l, OruBaseUnknown*) { l.depth = 3; }, false},
        CompareCase{"LastChildOffset",
                    [](OruTreeViewLine& l, OruBaseUnknown*) { l.lastChildOffset = 0; }, false},
        CompareCase{"Expander", [](OruTreeViewLine& l, OruBaseUnknown*) { l.expander = 2; }, true},
        CompareCase{"IconWidth", [](OruTreeViewLine& l, OruBaseUnknown*) { l.iconWidth = 0; },
                    true},
        CompareCase{"LabelWidth", [](OruTreeViewLine& l, OruBaseUnknown*) { l.labelWidth = 99; },
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
