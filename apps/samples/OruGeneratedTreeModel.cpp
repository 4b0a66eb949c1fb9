/*
 * Answers parent, child and label questions by arithmetic on the node number, so no node is stored
 * here. The factories check the sizes before the private constructor runs; afterwards ParentIndex,
 * ChildCount and ChildAt must agree with one another for each shape, since they describe the same
 * links in both directions.
 */
#include "OruGeneratedTreeModel.h"

#include <algorithm>
#include <climits>

ORU_IMPLEMENT_CLASS(OruGeneratedTreeModel, OruSampleTreeModel, "OruSamples");

OruGeneratedTreeModel::OruGeneratedTreeModel(Shape shape, int nodeCount, int fanOut)
    : OruSampleTreeModel(nodeCount), _shape(shape), _fanOut(fanOut) {}

OruVar<OruGeneratedTreeModel> OruGeneratedTreeModel::MakeFlat(int children) {
    // INT_MAX is refused because the root makes the count children + 1, which would overflow.
    if (children < 1 || children == INT_MAX)
        return {};
    return OruAdopt(new OruGeneratedTreeModel(Shape::Flat, children + 1, 1));
}

OruVar<OruGeneratedTreeModel> OruGeneratedTreeModel::MakeBalanced(int nodes, int fanOut) {
    if (nodes < 1 || fanOut < 1)
        return {};
    return OruAdopt(new OruGeneratedTreeModel(Shape::Balanced, nodes, fanOut));
}

OruVar<OruGeneratedTreeModel> OruGeneratedTreeModel::MakeChain(int levels) {
    if (levels < 1)
        return {};
    return OruAdopt(new OruGeneratedTreeModel(Shape::Chain, levels, 1));
}

int OruGeneratedTreeModel::ParentIndex(int index) const {
    if (index <= 0 || index >= CountNodes())
        return -1;
    switch (_shape) {
    case Shape::Flat:
        return 0;
    case Shape::Balanced:
        // With fan-out 4, nodes 5 to 8 give 1. MakeBalanced refuses a fan-out below 1, so there is
        // no division by zero.
        return (index - 1) / _fanOut;
    case Shape::Chain:
        return index - 1;
    }
    return -1;
}

int OruGeneratedTreeModel::ChildCount(int index) const {
    if (index < 0 || index >= CountNodes())
        return 0;
    switch (_shape) {
    case Shape::Flat:
        return index == 0 ? CountNodes() - 1 : 0;
    case Shape::Balanced: {
        // In 64 bits: fanOut * index overflows an int for wide trees.
        long long first = static_cast<long long>(_fanOut) * index + 1;
        // Cut at the node count: with 10 nodes and fan-out 4, node 2 has first 9 and last 10, so
        // one child; node 3 would start at 13 and has none.
        long long last = std::min<long long>(first + _fanOut, CountNodes());
        return first < last ? static_cast<int>(last - first) : 0;
    }
    case Shape::Chain:
        return index + 1 < CountNodes() ? 1 : 0;
    }
    return 0;
}

// Checks nothing: k counts from 0 and must be below ChildCount(index), which also keeps the
// product within an int.
int OruGeneratedTreeModel::ChildAt(int index, int k) const {
    switch (_shape) {
    case Shape::Flat:
        return k + 1;
    case Shape::Balanced:
        return _fanOut * index + 1 + k;
    case Shape::Chain:
        return index + 1;
    }
    return -1;
}

OruUnicodeString OruGeneratedTreeModel::LabelOf(int index) const {
    if (index == 0)
        return OruUnicodeString("Root");
    // Made as characters at once, not decoded from bytes: every visible line asks for its label.
    OruUnicodeString label;
    // Room for "Node " and the ten digits of the largest int.
    label.Reserve(16);
    label += U"Node ";
    label.AppendDecimal(static_cast<unsigned>(index));
    return label;
}
