/*
 * Records the calls a list makes on its controller and answers selection queries from sets the
 * test fills. Cell selection and context menus are optional facets: the two functions registered
 * here build a delegate on request, or return null when the controller was made without that mode.
 * Calls through a facet end in the methods below, which log them through Note.
 */
#include "OruTestListController.h"

#include "OruICellSelectionController.h"
#include "OruIListViewContextController.h"

ORU_IMPLEMENT_CLASS(OruTestListController, OruRecordingController, "OruTests");

namespace {
// The controller's facets, each only when the test asked for it.
const bool kFacets = [] {
    // Registered while static objects are initialised, before a test can make a controller. The
    // name must match the class name given to ORU_IMPLEMENT_CLASS.
    OruDictionary::DeclareDelegation(
        "OruTestListController", OruICellSelectionController::ClassId(),
        [](OruBaseUnknown* owner) -> OruBaseUnknown* {
            auto* c = dynamic_cast<OruTestListController*>(owner);
            return c && c->cellMode
                       ? static_cast<OruICellSelectionController*>(
                             new OruICellSelectionControllerDelegate<OruTestListController>(c))
                       : nullptr;
        });
    // Depends on its own flag, so a controller can have either facet, both or neither.
    OruDictionary::DeclareDelegation(
        "OruTestListController", OruIListViewContextController::ClassId(),
        [](OruBaseUnknown* owner) -> OruBaseUnknown* {
            auto* c = dynamic_cast<OruTestListController*>(owner);
            return c && c->context
                       ? static_cast<OruIListViewContextController*>(
                             new OruIListViewContextControllerDelegate<OruTestListController>(c))
                       : nullptr;
        });
    // The value only gives the constant something to hold; the initialiser is there for its
    // registrations.
    return true;
}();
} // namespace

// Writes both parts, so a call on row R2 and column B reads "OnSelect(R2, B)". The row-only
// OnSelect is left to the base class and does not come through here.
void OruTestListController::Note(const char* what, const OruBaseUnknown_var& obj,
                                 const OruString& column) {
    calls.push_back(std::string(what) + "(" + OruTestName(obj) + ", " + column.Std() + ")");
}

int OruTestListController::IsSelected(const OruBaseUnknown_var& obj) {
    // Rows and cells share one set but not one spelling: "R2" selects the row and does not match
    // the cell "R2 B".
    return selected.count(OruTestName(obj)) ? 1 : 0;
}
int OruTestListController::IsPreSelected(const OruBaseUnknown_var& obj) {
    return preSelected.count(OruTestName(obj)) ? 1 : 0;
}
int OruTestListController::IsSelected(const OruBaseUnknown_var& obj, const OruString& column) {
    return selected.count(OruTestName(obj) + " " + column.Std()) ? 1 : 0;
}
int OruTestListController::IsPreSelected(const OruBaseUnknown_var& obj, const OruString& column) {
    return preSelected.count(OruTestName(obj) + " " + column.Std()) ? 1 : 0;
}
// Answers 0 whatever the set holds, so selected cells do not show through this query.
int OruTestListController::ACellIsSelectedInTheColumn(const OruString&) { return 0; }
HRESULT OruTestListController::OnSelect(const OruBaseUnknown_var& obj, const OruString& column) {
    Note("OnSelect", obj, column);
    return S_OK;
}
HRESULT OruTestListController::OnMoveOver(const OruBaseUnknown_var& obj, const OruString& column) {
    Note("OnMoveOver", obj, column);
    return S_OK;
}
HRESULT OruTestListController::OnColHeaderContext(const OruString& column) {
    // A column header belongs to no row, so a null object stands in its place.
    Note("OnColHeaderContext", OruBaseUnknown_var(), column);
    return S_OK;
}
HRESULT OruTestListController::OnCellContext(const OruBaseUnknown_var& obj,
                                             const OruString& column) {
    Note("OnCellContext", obj, column);
    return S_OK;
}
HRESULT OruTestListController::OnRowHeaderContext(const OruBaseUnknown_var& obj) {
    // A row header has no column; the comma is still written, as Note joins two parts.
    Note("OnRowHeaderContext", obj, OruString());
    return S_OK;
}
