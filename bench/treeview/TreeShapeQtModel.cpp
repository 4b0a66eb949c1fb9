/*
 * Answers Qt's item queries by arithmetic on node numbers, keeping no node objects. Each index
 * carries its node number as internal id; rowCount, index, parent and data read it back, and the
 * first three pass it to helpers that switch on the shape. Node 0 is the single top-level row,
 * below the invalid index. ChildAt, ParentOf and RowOf check no ranges, so index and parent rule
 * out bad rows and the root before calling them.
 */
#include "TreeShapeQtModel.h"

#include <algorithm>

using Shape = OruGeneratedTreeModel::Shape;

TreeShapeQtModel::TreeShapeQtModel(Shape shape, int nodes, int fanOut)
    : _shape(shape), _nodes(nodes), _fanOut(fanOut) {}

int TreeShapeQtModel::ChildCount(int node) const {
    switch (_shape) {
    case Shape::Flat:
        return node == 0 ? _nodes - 1 : 0;
    case Shape::Balanced: {
        // Widened so that the product cannot overflow before the clamp. With 10 nodes and fan-out
        // 4, node 2 starts at 9 and gets one child; node 3 would start at 13, and -3 becomes 0.
        const long long first = static_cast<long long>(_fanOut) * node + 1;
        return static_cast<int>(std::clamp<long long>(_nodes - first, 0, _fanOut));
    }
    case Shape::Chain:
        return node < _nodes - 1 ? 1 : 0;
    }
    return 0;
}

int TreeShapeQtModel::ChildAt(int node, int row) const {
    switch (_shape) {
    case Shape::Flat:
        return row + 1;
    case Shape::Balanced:
        return _fanOut * node + 1 + row;
    case Shape::Chain:
        return node + 1;
    }
    return -1;
}

int TreeShapeQtModel::ParentOf(int node) const {
    switch (_shape) {
    case Shape::Flat:
        return 0;
    case Shape::Balanced:
        // Undoes ChildAt: with fan-out 4, node 7 has parent 6 / 4 = 1 and row 6 % 4 = 2.
        return (node - 1) / _fanOut;
    case Shape::Chain:
        return node - 1;
    }
    return -1;
}

int TreeShapeQtModel::RowOf(int node) const {
    switch (_shape) {
    case Shape::Flat:
        return node - 1;
    case Shape::Balanced:
        return (node - 1) % _fanOut;
    case Shape::Chain:
        return 0;
    }
    return 0;
}

QModelIndex TreeShapeQtModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return QModelIndex();
    if (!parent.isValid())
        return row == 0 ? createIndex(0, 0, quintptr(0)) : QModelIndex();
    const int node = static_cast<int>(parent.internalId());
    if (row >= ChildCount(node))
        return QModelIndex();
    return createIndex(row, 0, quintptr(ChildAt(node, row)));
}

QModelIndex TreeShapeQtModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == 0)
        return QModelIndex();
    const int p = ParentOf(static_cast<int>(child.internalId()));
    // The root's row is set directly, because RowOf(0) gives -1 in the flat shape.
    return createIndex(p == 0 ? 0 : RowOf(p), 0, quintptr(p));
}

int TreeShapeQtModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return 1;
    return parent.column() == 0 ? ChildCount(static_cast<int>(parent.internalId())) : 0;
}

int TreeShapeQtModel::columnCount(const QModelIndex&) const { return 1; }

QVariant TreeShapeQtModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const int node = static_cast<int>(index.internalId());
    return node == 0 ? QStringLiteral("Root") : QStringLiteral("Node %1").arg(node);
}
