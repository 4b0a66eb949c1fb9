/*
 * Builds a grid of named items in one vector and looks them up by place or name. GetItem relies on
 * the vector holding _rows * _columns items, so a change of either count needs a Fill before the
 * next lookup, as in Mutate.
 */
#include "OruScrollingGridModel.h"

ORU_IMPLEMENT_CLASS(OruScrollingGridModel, OruViewModel, "OruGallery");

OruScrollingGridModel::OruScrollingGridModel(int rows, int columns)
    : _rows(rows), _columns(columns) {
    Fill("Cell");
}

void OruScrollingGridModel::Fill(const std::string& prefix) {
    // The items are made anew, so objects held from before are no longer in the grid, even under
    // an equal name.
    _items.clear();
    for (int r = 0; r < _rows; ++r)
        for (int c = 0; c < _columns; ++c)
            _items.push_back(OruAdopt(new OruScrollingGridItem(
                r, c, prefix + " " + std::to_string(r + 1) + "." + std::to_string(c + 1))));
}

OruScrollingGridItem* OruScrollingGridModel::GetItem(int row, int column) const {
    if (row < 0 || row >= _rows || column < 0 || column >= _columns)
        return nullptr;
    // With 16 columns, row 2 and column 3 give index 35.
    return _items[static_cast<size_t>(row * _columns + column)];
}

OruScrollingGridItem* OruScrollingGridModel::FindItem(const std::string& name) const {
    for (const auto& item : _items)
        if (item->GetName() == name)
            return item;
    return nullptr;
}

void OruScrollingGridModel::Mutate(unsigned seed) {
    // From a handful of rows to more than a screen, so bars come and go.
    _rows = 2 + static_cast<int>(seed % 60);
    // Rows range from 2 to 61 and columns from 1 to 30: seed 130 gives 12 rows, 3 columns and the
    // prefix "Item".
    _columns = 1 + static_cast<int>((seed / 60) % 30);
    static const char* const prefixes[] = {"Cell", "Part", "Item", "Node"};
    Fill(prefixes[(seed / 7) % 4]);
    // Comes last, so that views told of the change find the counts and items in step.
    Update();
}
