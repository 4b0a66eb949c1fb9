// The column chooser's list of columns: a scrollable layout ("SelectorListFrame") over one row per
// column of a list, in the column model's order: a check box that shows or hides the column (a
// list keeps one visible column at least) and a labelled rectangle that selects the row for
// moving (plain click: that row; Shift: the rows from the last clicked one; Control: a toggle).
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruListVal.h"
#include "OruString.h"
#include "OruVidLayScrollable.h"
#include "OruViewExport.h"

#include <vector>

class OruListView;
class OruVidCheckBox;
class OruVidGrid;
class OruVidSelectableRect;

class ORUVIEW_API OruViewSelectorListFrame : public OruVidLayScrollable {
    ORU_DECLARE_CLASS(OruViewSelectorListFrame)
public:
    explicit OruViewSelectorListFrame(OruCommand* father);

    // Fills the rows from the list's columns; the selection stays as named.
    void SetListView(OruListView* list);
    void Fill();
    // Every row unselected.
    void ClearSelection();

    // The user clicked row (1-based) with these modifiers, or its check box.
    void OnRowClicked(int row, int modifiers);
    void OnCheckClicked(OruVidCheckBox* box);

    // Names of the selected rows, in the order they were selected.
    const OruListValOruString& GetSelectedNames() const { return _selectedNames; }
    const std::vector<OruVidSelectableRect*>& GetLabels() const { return _labels; }
    const std::vector<OruVidCheckBox*>& GetCheckBoxes() const { return _checkBoxes; }

    // Colours of the rows: odd rows shaded, selected rows lit.
    static constexpr float kShadeGrey = 0.28f, kShadeAlpha = 45 / 255.0f;
    static constexpr float kSelectedGrey = 0.8f, kSelectedAlpha = 55 / 255.0f;

protected:
    ~OruViewSelectorListFrame() override = default;

private:
    OruListView* GetList() const;
    void RemoveRows();
    void SelectRow(int row);
    void UnselectRow(int row);
    void Shade(int row);
    // Shows the first selected row; the toolkit counts from the top.
    void ScrollToSelection();

    OruVidGrid* _appWidget = nullptr; // children of the frame: they live as long as it does
    OruVidGrid* _rowsGrid = nullptr;
    OruBaseUnknown_WR _listView;
    OruListValOruString _selectedNames;
    std::vector<OruVidSelectableRect*> _labels;
    std::vector<OruVidCheckBox*> _checkBoxes;
    int _lastClickedRow = 1;
};
