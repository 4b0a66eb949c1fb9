// A grid: lays out its widget children by their grid positions, with a spacing between cells
// and a stretch weight per column and row. After adding or removing children of a grid that is
// shown, ChildrenChanged() tells the backend to lay its cells out again.
#pragma once

#include "OruVidWidget.h"

#include <map>

class ORUHOST_API OruVidGrid : public OruVidWidget {
    ORU_DECLARE_CLASS(OruVidGrid)
public:
    OruVidGrid(OruCommand* father, const char* name);

    void SetCellSpacing(int spacing);
    int GetCellSpacing() const { return _spacing; }
    void SetColumnWeight(int column, float weight);
    void SetRowWeight(int row, float weight);
    float GetColumnWeight(int column) const;
    float GetRowWeight(int row) const;
    // The widget child whose cell starts at (column, row), or null.
    OruVidWidget* GetWidgetAt(int column, int row) const;
    void ChildrenChanged() { Changed(OruVidBackend::Content); }

protected:
    ~OruVidGrid() override = default;

private:
    int _spacing = 0;
    std::map<int, float> _columnWeights, _rowWeights;
};
