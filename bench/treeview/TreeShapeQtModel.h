// The generated sample trees as a Qt item model, for QTreeView: the same shapes (a flat root, a
// balanced tree, a chain), the same node numbers and labels ("Root", "Node <index>"), computed
// from the numbers so the model costs next to nothing.
#pragma once

#include "OruGeneratedTreeModel.h"

#include <QAbstractItemModel>

class TreeShapeQtModel : public QAbstractItemModel {
public:
    TreeShapeQtModel(OruGeneratedTreeModel::Shape shape, int nodes, int fanOut);

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int ChildCount(int node) const;
    int ChildAt(int node, int row) const;
    int ParentOf(int node) const;
    int RowOf(int node) const;

    OruGeneratedTreeModel::Shape _shape;
    int _nodes, _fanOut;
};
