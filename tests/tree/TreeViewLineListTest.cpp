// The list of tree lines: it owns a copy of each line, copies deeply, and gives every node
// reference back when lines go.
#include "OruListValOruTreeViewLine.h"

#include "OruTestObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Node = OruVar<OruTestObject>;

// Storing the raw pointer makes the line count one more reference on node; the caller keeps its
// own.
OruTreeViewLine Line(OruBaseUnknown* node, const char* label) {
    OruTreeViewLine line;
    line.node = node;
    line.label = label;
    return line;
}

std::string Labels(const OruListValOruTreeViewLine& list) {
    std::string out;
    // The list counts from 1, so Size() itself is the last valid index.
    for (int i = 1; i <= list.Size(); ++i)
        out += (i > 1 ? "," : "") + list[i].label.ToUTF8();
    return out;
}

// Two nodes and a list "A,B" of lines on them.
class TreeViewLineList : public ::testing::Test {
protected:
    void SetUp() override {
        list.Append(Line(a.Get(), "A"));
        list.Append(Line(b.Get(), "B"));
    }
    // The expected counts include the fixture's own reference: 1 means that no line holds the
    // node, 2 that one line does.
    void ExpectCounts(unsigned long countA, unsigned long countB) {
        EXPECT_EQ(a->GetRefCount(), countA);
        EXPECT_EQ(b->GetRefCount(), countB);
    }
    // OruAdopt takes over the new object's reference instead of adding one. The nodes are declared
    // before the list, so the list is destroyed first and gives its references back while they
    // still exist.
    Node a = OruAdopt(new OruTestObject("A"));
    Node b = OruAdopt(new OruTestObject("B"));
    OruListValOruTreeViewLine list;
};

TEST_F(TreeViewLineList, KeepsItsOwnCopyOfEachLine) {
    ExpectCounts(2, 2);
    OruTreeViewLine outside = Line(a.Get(), "Outside");
    list.Append(outside);
    outside.label = "Changed";
    EXPECT_EQ(Labels(list), "A,B,Outside");
    // Four on a: the fixture, the line "A", outside, and the list's copy of outside.
    ExpectCounts(4, 2);

    list.Append(std::move(outside)); // taken over: no new reference
    ExpectCounts(4, 2);

    list[1].label = "A2"; // the non-const access reaches the stored line
    EXPECT_EQ(Labels(list), "A2,B,Outside,Changed");
    list[2].node = nullptr;
    ExpectCounts(4, 1);
}

TEST_F(TreeViewLineList, RemoveAllGivesTheReferencesBackAndKeepsStorageOnlyWhenAsked) {
    // 0 empties the list but keeps its storage, 1 below also drops the capacity to 0. The
    // references go back either way.
    list.RemoveAll(0);
    EXPECT_EQ(list.Size(), 0);
    ExpectCounts(1, 1);
    EXPECT_GE(list.Capacity(), 2) << "kept for the next fill";
    list.Append(Line(a.Get(), "A"));
    list.RemoveAll(1);
    EXPECT_EQ(list.Capacity(), 0);
    ExpectCounts(1, 1);

    {
        OruListValOruTreeViewLine scoped(8);
        EXPECT_GE(scoped.Capacity(), 8);
        scoped.Append(Line(b.Get(), "B"));
        ExpectCounts(1, 2);
    }
    ExpectCounts(1, 1); // the destructor deletes its lines
}

TEST_F(TreeViewLineList, CopiesAreDeepAndIndependent) {
    OruListValOruTreeViewLine copy(list);
    EXPECT_EQ(copy, list);
    ExpectCounts(3, 3);
    copy[1].label = "Changed";
    EXPECT_EQ(Labels(list), "A,B");
    EXPECT_NE(copy, list);

    // Assignment over a filled list: its own lines go, copies of the other's come.
    OruListValOruTreeViewLine other;
    other.Append(Line(a.Get(), "Other"));
    // On a: the fixture, list, copy and the line "Other"; on b the first three. The assignment
    // then drops "Other" and adds a copy of "A", so a stays at 4 while b rises to 4.
    ExpectCounts(4, 3);
    other = list;
    EXPECT_EQ(Labels(other), "A,B");
    ExpectCounts(4, 4);
    other[2].label = "Changed";
    EXPECT_EQ(Labels(list), "A,B");
}

TEST_F(TreeViewLineList, AssigningAListToItselfChangesNothing) {
    const OruListValOruTreeViewLine& same = list;
    // An assignment that emptied its target before reading the source would lose both lines here,
    // since the two are one list.
    list = same;
    EXPECT_EQ(Labels(list), "A,B");
    ExpectCounts(2, 2);
}

TEST_F(TreeViewLineList, MovesHandTheLinesOverWithoutCounting) {
    OruListValOruTreeViewLine moved(std::move(list));
    EXPECT_EQ(list.Size(), 0);
    EXPECT_EQ(Labels(moved), "A,B");
    ExpectCounts(2, 2);

    OruListValOruTreeViewLine target;
    target.Append(Line(b.Get(), "Old"));
    ExpectCounts(2, 3);
    target = std::move(moved);
    EXPECT_EQ(moved.Size(), 0);
    EXPECT_EQ(Labels(target), "A,B");
    ExpectCounts(2, 2); // the old line of target is gone

    // list has been empty since the first move, so the swap gives it the lines and leaves target
    // with none.
    target.Swap(list);
    EXPECT_EQ(Labels(list), "A,B");
    EXPECT_EQ(target.Size(), 0);
}

struct InsertCase {
    int position;
    HRESULT result;
    const char* labels;
};
// GoogleTest finds PrintTo through the namespace of its argument and uses it to print the
// parameter, so it has to stay in the same namespace as InsertCase.
void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.position; }

class TreeViewLineListInsert : public TreeViewLineList,
                               public ::testing::WithParamInterface<InsertCase> {};

TEST_P(TreeViewLineListInsert, InsertsAtPositionsOneToSizePlusOneOnly) {
    const InsertCase& c = GetParam();
    EXPECT_EQ(list.InsertAt(c.position, Line(a.Get(), "N")), c.result);
    EXPECT_EQ(Labels(list), c.labels);
    // The temporary line is gone by the end of the InsertAt statement, so success leaves one
    // reference more on a, 3, and a refused position leaves 2.
    ExpectCounts(c.result == S_OK ? 3 : 2, 2);
}

// With two lines, 3 is Size() + 1 and appends; 0, -1 and 4 lie just outside the range and leave
// the list as it was.
INSTANTIATE_TEST_SUITE_P(
    Positions, TreeViewLineListInsert,
    ::testing::Values(InsertCase{1, S_OK, "N,A,B"}, InsertCase{2, S_OK, "A,N,B"},
                      InsertCase{3, S_OK, "A,B,N"}, InsertCase{0, E_INVALIDARG, "A,B"},
                      InsertCase{-1, E_INVALIDARG, "A,B"}, InsertCase{4, E_INVALIDARG, "A,B"}));

// The second list starts as a copy of "A,B" and is changed per case.
struct ListCompareCase {
    const char* name;
    // A plain function pointer, so the lambdas of the cases cannot capture; the node they may
    // need, the fixture's a, comes in as an argument.
    void (*change)(OruListValOruTreeViewLine& list, OruBaseUnknown* node);
    bool equal;
};
void PrintTo(const ListCompareCase& c, std::ostream* os) { *os << c.name; }

class TreeViewLineListCompare : public TreeViewLineList,
                                public ::testing::WithParamInterface<ListCompareCase> {};

TEST_P(TreeViewLineListCompare, ComparesSizeAndLinesPositionByPosition) {
    OruListValOruTreeViewLine other(list);
    GetParam().change(other, a.Get());
    EXPECT_EQ(list == other, GetParam().equal);
    EXPECT_EQ(other == list, GetParam().equal);
    EXPECT_EQ(list != other, !GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeViewLineListCompare,
    ::testing::Values(
        ListCompareCase{"Copy", [](OruListValOruTreeViewLine&, OruBaseUnknown*) {}, true},
        ListCompareCase{"OnlyExpanderAndWidthsDiffer",
                        [](OruListValOruTreeViewLine& l, OruBaseUnknown*) {
                            l[1].expander = 2;
                            l[2].labelWidth = 30;
                        },
                        true},
        ListCompareCase{"ALabelDiffers",
                        [](OruListValOruTreeViewLine& l, OruBaseUnknown*) { l[2].label = "C"; },
                        false},
        ListCompareCase{"ANodeDiffers",
                        [](OruListValOruTreeViewLine& l, OruBaseUnknown* n) { l[2].node = n; },
                        false},
        ListCompareCase{
            "OneLineMore",
            [](OruListValOruTreeViewLine& l, OruBaseUnknown* n) { l.Append(Line(n, "A")); }, false},
        ListCompareCase{
            "Empty", [](OruListValOruTreeViewLine& l, OruBaseUnknown*) { l.RemoveAll(); }, false},
        ListCompareCase{"SameLinesSwapped",
                        [](OruListValOruTreeViewLine& l, OruBaseUnknown*) {
                            // The copy saves the first line before it is overwritten. The result
                            // is "B,A": the same lines at other positions, hence unequal.
                            OruTreeViewLine first = l[1];
                            l[1] = l[2];
                            l[2] = first;
                        },
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreeViewLineList, AListEqualsItselfAndEmptyListsAreEqual) {
    EXPECT_TRUE(list == list);
    EXPECT_FALSE(list != list);
    // Reserved room for four lines does not count: both lists hold none, so they are equal.
    EXPECT_EQ(OruListValOruTreeViewLine(), OruListValOruTreeViewLine(4));
}

} // namespace
