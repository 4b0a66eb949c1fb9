/*
 * Shows one row per column of a list, with a check box for visibility and a selectable label, and
 * writes visibility changes back to the column model. SetListView stores the list and calls Fill,
 * which rebuilds the rows from the model and installs the callbacks that lead clicks to
 * OnCheckClicked and OnRowClicked. Rows count from 1, while the vectors and grid positions count
 * from 0. The selection is kept by column name, so it outlives a rebuild.
 */
#include "OruViewSelectorListFrame.h"
#include "OruIColumnModel2.h"
#include "OruListView.h"

#include "OruDeviceEvent.h"
#include "OruHostCodes.h"
#include "OruVidCheckBox.h"
#include "OruVidGrid.h"
#include "OruVidSelectableRect.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruViewSelectorListFrame, OruVidLayScrollable, ORUVIEW_FRAMEWORK);

namespace {
constexpr float kMinWidth = 400, kMinHeight = 200;

bool Contains(const OruListValOruString& names, const OruString& name) {
    return names.Locate(name) != 0;
}
} // namespace

OruViewSelectorListFrame::OruViewSelectorListFrame(OruCommand* father)
    : OruVidLayScrollable(father, "SelectorListFrame") {
    SetMinimumDimension(kMinWidth, kMinHeight);
    SetVerticalScrollbarSide(1);
    _appWidget = new OruVidGrid(this, "OruViewSelectorListFrameAppWidget");
    _appWidget->SetMinimumDimension(kMinWidth, kMinHeight);
    _appWidget->SetCellSpacing(2);
    _appWidget->SetRowWeight(1, 1.0f);
    // The rows on top; the filler below takes the height they leave.
    _rowsGrid = new OruVidGrid(_appWidget, "OruViewSelectorListMainFrameAppWidget");
    _rowsGrid->SetCellSpacing(1);
    // Column 1 holds the labels; with the weight on it, spare width goes to them and not to the
    // check boxes.
    _rowsGrid->SetColumnWeight(1, 1.0f);
    _rowsGrid->SetGridPosition(0, 0);
    auto* filler = new OruVidGrid(_appWidget, "OruViewSelectorListMainFrameIpo");
    filler->SetGridPosition(0, 1);
    filler->SetStretch(1, 1);
    SetScrolledWidget(_appWidget);
}

OruListView* OruViewSelectorListFrame::GetList() const { return _listView.As<OruListView>(); }

void OruViewSelectorListFrame::SetListView(OruListView* list) {
    _listView = list;
    Fill();
}

void OruViewSelectorListFrame::RemoveRows() {
    // Out of the grid at once; destroyed from the loop, as a click may be running.
    auto remove = [](OruVidWidget* widget) {
        widget->SetFather(nullptr);
        widget->RequestDelayedDestruction();
    };
    std::for_each(_labels.begin(), _labels.end(), remove);
    std::for_each(_checkBoxes.begin(), _checkBoxes.end(), remove);
    _labels.clear();
    _checkBoxes.clear();
}

// With no list, or a model without the second interface, names stays empty and the frame ends up
// without rows.
void OruViewSelectorListFrame::Fill() {
    RemoveRows();
    OruIColumnModel_var columns;
    if (OruListView* list = GetList())
        list->GetColumnModel(columns);
    OruIColumnModel2_var columns2(columns.Get());
    OruListValOruString names, hidden;
    if (columns2) {
        columns2->GetColumns(names);
        columns2->GetHiddenColumns(hidden);
    }
    for (int i = 1; i <= names.Size(); ++i) {
        const OruString& name = names[i];
        // No null check on columns is needed: names has entries only if columns2 was obtained from
        // it.
        const OruUnicodeString title = columns->GetColumnTitle(name);
        // The column name doubles as the widget name; OnCheckClicked and SelectRow read it back to
        // know which column a widget stands for.
        auto* box = new OruVidCheckBox(_rowsGrid, name.c_str());
        box->SetGridPosition(0, i - 1);
        box->SetTooltip(title);
        box->SetChecked(Contains(hidden, name) ? 0 : 1);
        box->AddAnalyseNotificationCB(
            box, GetActivateNotification(),
            [this, box](OruCommand*, OruCommand*, OruNotification*, void*) {
                OnCheckClicked(box);
                return 1;
            });
        auto* label = new OruVidSelectableRect(_rowsGrid, name.c_str());
        label->SetGridPosition(1, i - 1);
        label->SetLabel(title);
        label->SetAlignment(OruVidSelectableRect::Near);
        label->SetTooltip(title);
        // The captured row number stays right because a refill drops every label and numbers new
        // ones.
        label->AddAnalyseNotificationCB(
            label, GetActivateNotification(),
            [this, i](OruCommand*, OruCommand*, OruNotification*, void*) {
                OruDeviceEvent* event = OruVidWidget::GetCurrentEvent();
                OnRowClicked(i, event ? event->GetModifier() : 0);
                return 1;
            });
        // Both must be in the vectors before the row is coloured, since SelectRow and Shade look
        // the label up by row number.
        _checkBoxes.push_back(box);
        _labels.push_back(label);
        if (Contains(_selectedNames, name))
            SelectRow(i);
        else
            Shade(i);
    }
    _rowsGrid->SetCellSpacing(names.Size() > 0 ? 2 : 1);
    _rowsGrid->ChildrenChanged();
    ScrollToSelection();
}

void OruViewSelectorListFrame::ScrollToSelection() {
    // The topmost selected row r of n at the top: (r - 1) / (n - 1) of the way down.
    const int n = static_cast<int>(_labels.size());
    int first = 0;
    for (int i = 1; i <= n && !first; ++i)
        if (_labels[static_cast<size_t>(i - 1)]->GetSelected())
            first = i;
    // With 5 rows and row 3 the first selected, 100 * 2 / 4 gives 50. No selection gives 0, and so
    // does a single row, where the divisor would be zero.
    const float percent = first && n > 1 ? 100.0f * (first - 1) / (n - 1) : 0.0f;
    float h = 0, v = 0;
    // Read only so that the horizontal position can be passed back unchanged.
    GetScrollPercentage(h, v);
    SetScrollPercentage(h, percent);
}

// Gives a row its unselected look, grey on odd rows and no colour on even ones. It leaves
// _selectedNames alone, so a caller that really deselects has to update the names too.
void OruViewSelectorListFrame::Shade(int row) {
    OruVidSelectableRect* label = _labels[static_cast<size_t>(row - 1)];
    label->SetSelected(0);
    if (row % 2 == 1)
        label->SetColor(kShadeGrey, kShadeGrey, kShadeGrey, kShadeAlpha);
    else
        label->SetColor(0, 0, 0, 0);
}

void OruViewSelectorListFrame::SelectRow(int row) {
    OruVidSelectableRect* label = _labels[static_cast<size_t>(row - 1)];
    label->SetColor(kSelectedGrey, kSelectedGrey, kSelectedGrey, kSelectedAlpha);
    label->SetSelected(1);
    const OruString name(label->GetName());
    // Fill calls this for names that are already selected; the check keeps them from being added
    // twice.
    if (!Contains(_selectedNames, name))
        _selectedNames.Append(name);
}

void OruViewSelectorListFrame::UnselectRow(int row) {
    Shade(row);
    _selectedNames.RemoveValue(_labels[static_cast<size_t>(row - 1)]->GetName());
}

// Emptying the whole list also drops names whose column has no row at present, which UnselectRow
// cannot reach.
void OruViewSelectorListFrame::ClearSelection() {
    for (int i = 1; i <= static_cast<int>(_labels.size()); ++i)
        Shade(i);
    _selectedNames.RemoveAll();
}

void OruViewSelectorListFrame::OnRowClicked(int row, int modifiers) {
    const int n = static_cast<int>(_labels.size());
    if (row < 1 || row > n)
        return;
    if (modifiers & OruModifier::Range) {
        ClearSelection();
        // The last clicked row may date from a longer list: with 8 remembered and 5 rows left, the
        // range starts at 5.
        const int from = std::clamp(_lastClickedRow, 1, n);
        for (int i = std::min(from, row); i <= std::max(from, row); ++i)
            SelectRow(i);
    } else if (modifiers & OruModifier::Toggle) {
        if (_labels[static_cast<size_t>(row - 1)]->GetSelected())
            UnselectRow(row);
        else
            SelectRow(row);
    } else {
        ClearSelection();
        SelectRow(row);
    }
    // Every accepted click moves the start of the next range, range clicks included. After a click
    // on 2, a range click on 5 selects 2 to 5, and another on 3 then selects 3 to 5.
    _lastClickedRow = row;
}

void OruViewSelectorListFrame::OnCheckClicked(OruVidCheckBox* box) {
    // Checked before the model is touched, so refusing to uncheck the last box leaves the column
    // shown.
    const bool anyChecked = std::any_of(_checkBoxes.begin(), _checkBoxes.end(),
                                        [](OruVidCheckBox* b) { return b->GetChecked() != 0; });
    if (!anyChecked) {
        box->SetChecked(1); // a list keeps one visible column
        return;
    }
    OruListView* list = GetList();
    OruIColumnModel_var columns;
    if (list)
        list->GetColumnModel(columns);
    OruIColumnModel2_var columns2(columns.Get());
    // Getting past this also means list is not null, as columns stays empty without one; the calls
    // at the end rely on it.
    if (!columns2)
        return;
    const OruString name(box->GetName());
    if (box->GetChecked())
        columns2->ShowColumn(name);
    else
        columns2->HideColumn(name);
    list->Invalidate();
    list->Update();
}
