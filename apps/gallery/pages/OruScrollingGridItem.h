// One cell of the scrolling page's grid: an object that views can select, with its place in the
// grid and its name.
#pragma once

#include "OruBaseUnknown.h"

#include <string>

class OruScrollingGridItem : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruScrollingGridItem)
public:
    OruScrollingGridItem(int row, int column, std::string name)
        : _row(row), _column(column), _name(std::move(name)) {}
    int GetRow() const { return _row; }
    int GetColumn() const { return _column; }
    const std::string& GetName() const { return _name; }

protected:
    ~OruScrollingGridItem() override = default;

private:
    int _row, _column;
    std::string _name;
};
