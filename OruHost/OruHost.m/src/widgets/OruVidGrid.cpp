/*
 * Stores the spacing and the sparse column and row weights of a grid layout and reports changes to
 * the backend as geometry. Children carry their own grid position, so finding a cell means
 * searching them.
 */
#include "OruVidGrid.h"

ORU_IMPLEMENT_CLASS(OruVidGrid, OruVidWidget, "OruHost");

OruVidGrid::OruVidGrid(OruCommand* father, const char* name) : OruVidWidget(father, name) {}

void OruVidGrid::SetCellSpacing(int spacing) {
    _spacing = spacing < 0 ? 0 : spacing;
    Changed(OruVidBackend::Geometry);
}

void OruVidGrid::SetColumnWeight(int column, float weight) {
    _columnWeights[column] = weight;
    Changed(OruVidBackend::Geometry);
}

void OruVidGrid::SetRowWeight(int row, float weight) {
    _rowWeights[row] = weight;
    Changed(OruVidBackend::Geometry);
}

float OruVidGrid::GetColumnWeight(int column) const {
    // Looks up without inserting; a column never given a weight counts as 0.
    auto it = _columnWeights.find(column);
    return it == _columnWeights.end() ? 0.0f : it->second;
}

float OruVidGrid::GetRowWeight(int row) const {
    auto it = _rowWeights.find(row);
    return it == _rowWeights.end() ? 0.0f : it->second;
}

OruVidWidget* OruVidGrid::GetWidgetAt(int column, int row) const {
    for (int i = 0; i < GetChildCount(); ++i) {
        auto* child = dynamic_cast<OruVidWidget*>(GetChildFromChildNumber(i));
        if (!child)
            continue;
        int c, r, cs, rs;
        child->GetGridPosition(c, r, cs, rs);
        // Compares the starting cell only: a child at column 0 with a span of 2 is found at column
        // 0, not at column 1. If two children start in the same cell, the first in child order is
        // returned.
        if (c == column && r == row)
            return child;
    }
    return nullptr;
}
