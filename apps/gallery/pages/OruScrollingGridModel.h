// The scrolling page's model: a grid of named items (rows × columns), each an object that views
// can select. Mutate changes the grid's size and the items' names, as a program's data changes.
#pragma once

#include "OruScrollingGridItem.h"
#include "OruVar.h"
#include "OruViewModel.h"

#include <string>
#include <vector>

class OruScrollingGridModel : public OruViewModel {
    ORU_DECLARE_CLASS(OruScrollingGridModel)
public:
    OruScrollingGridModel(int rows, int columns);

    int GetRowCount() const { return _rows; }
    int GetColumnCount() const { return _columns; }
    // The item at (row, column), 0-based; null outside the grid.
    OruScrollingGridItem* GetItem(int row, int column) const;
    // The item of that name, or null.
    OruScrollingGridItem* FindItem(const std::string& name) const;

    // A new grid size and new names from seed, then Update().
    void Mutate(unsigned seed);

protected:
    ~OruScrollingGridModel() override = default;

private:
    void Fill(const std::string& prefix);

    int _rows, _columns;
    std::vector<OruVar<OruScrollingGridItem>> _items; // row by row
};
