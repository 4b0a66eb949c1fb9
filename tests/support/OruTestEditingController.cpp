/*
 * Keeps the column of the last cell selected beside the base controller's object selection: a cell
 * is selected when its object is selected and its column equals the kept one, and activation
 * passes that same column to the editor.
 */
#include "OruTestEditingController.h"

#include "OruICellSelectionController.h"

ORU_IMPLEMENT_CLASS(OruTestEditingController, OruBasicViewController, "OruTests");
ORU_DECLARE_DELEGATION(OruTestEditingController, OruICellSelectionController,
                       OruICellSelectionControllerDelegate<OruTestEditingController>);

HRESULT OruTestEditingController::OnActivate(const OruBaseUnknown_var& object) {
    _editor->OnEdit(object, selectedColumn);
    return S_OK;
}

int OruTestEditingController::IsSelected(const OruBaseUnknown_var& object,
                                         const OruString& column) {
    return IsSelected(object) && column == selectedColumn;
}

HRESULT OruTestEditingController::OnSelect(const OruBaseUnknown_var& object,
                                           const OruString& column) {
    // Stored before the object is selected, so an IsSelected query made during the selection
    // already compares with the new column.
    selectedColumn = column;
    return OnSelect(object);
}
