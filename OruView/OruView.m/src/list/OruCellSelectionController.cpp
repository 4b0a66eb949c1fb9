/*
 * Narrows the list's row selection to single cells. The inherited controller keeps which objects
 * are selected and preselected, and this class adds one column for each of the two states. A cell
 * counts as selected when its object is in the selection and its column equals the stored one, so
 * all selected objects share that column.
 */
#include "OruCellSelectionController.h"
#include "OruDrawView.h"
#include "OruICellSelectionController.h"

ORU_IMPLEMENT_CLASS(OruCellSelectionController, OruListViewController, ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruCellSelectionController, OruICellSelectionController,
                       OruICellSelectionControllerDelegate<OruCellSelectionController>);

OruCellSelectionController::OruCellSelectionController(OruListView* view)
    : OruListViewController(view) {}

int OruCellSelectionController::IsSelected(const OruBaseUnknown_var& obj, const OruString& column) {
    return IsInSelection(obj.Get()) && column == _selectedColumn ? 1 : 0;
}

int OruCellSelectionController::IsPreSelected(const OruBaseUnknown_var& obj,
                                              const OruString& column) {
    return IsPreSelected(obj) && column == _preselectedColumn ? 1 : 0;
}

int OruCellSelectionController::ACellIsSelectedInTheColumn(const OruString& column) {
    for (const OruString& name : _selectedColumns)
        if (name == column)
            return 1;
    return 0;
}

HRESULT OruCellSelectionController::OnSelect(const OruBaseUnknown_var& obj,
                                             const OruString& column) {
    // Every selected object moves to the new column with it.
    _selectedColumn = column;
    // The column is stored first, so a call to IsSelected made during the inherited OnSelect
    // already sees the new cell.
    return OruListViewController::OnSelect(obj);
}

HRESULT OruCellSelectionController::OnMoveOver(const OruBaseUnknown_var& obj,
                                               const OruString& column) {
    if (obj.Get() == GetPreselected().Get() && column == _preselectedColumn)
        return S_OK;
    // Taken before SetPreselected replaces it, because the row that loses the highlight has to be
    // redrawn too. A null obj clears the highlight, and then just the previous row is redrawn.
    const OruBaseUnknown_var previous = GetPreselected();
    _preselectedColumn = column;
    SetPreselected(obj);
    if (OruDrawView* view = GetView()) {
        if (previous)
            view->UpdateHightlight(previous.Get());
        if (obj)
            view->UpdateHightlight(obj.Get());
    }
    return S_OK;
}

HRESULT OruCellSelectionController::GetSelectedCells(OruListValOruBaseUnknown_var& objects,
                                                     OruString& column) {
    GetSelection(objects);
    column = _selectedColumn;
    return S_OK;
}

HRESULT OruCellSelectionController::OnCellContext(const OruBaseUnknown_var& obj,
                                                  const OruString& column) {
    // A context click inside the selection leaves it as it is, so a multiple selection survives.
    // Elsewhere the clicked cell is preselected and selected first.
    if (!IsSelected(obj, column)) {
        OnMoveOver(obj, column);
        OnSelect(obj, column);
    }
    return OruListViewController::OnCellContext(obj, column);
}
