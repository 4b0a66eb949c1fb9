// A list controller for tests, writing down its calls as "OnSelect(R2)" or, through the
// cell-selection facet, "OnSelect(R2, B)"; context calls as "OnCellContext(R2, B)". Selected and
// pre-selected rows or cells are given by the test. Each facet is answered only when asked for.
#pragma once

#include "OruTestObjects.h"

#include <set>
#include <string>

class OruTestListController : public OruRecordingController {
    ORU_DECLARE_CLASS(OruTestListController)
public:
    OruTestListController(bool cellMode, bool context) : cellMode(cellMode), context(context) {}

    using OruRecordingController::IsPreSelected;
    using OruRecordingController::IsSelected;
    using OruRecordingController::OnMoveOver;
    using OruRecordingController::OnSelect;
    int IsSelected(const OruBaseUnknown_var& obj) override;
    int IsPreSelected(const OruBaseUnknown_var& obj) override;
    // Cell selection.
    int IsSelected(const OruBaseUnknown_var& obj, const OruString& column);
    int IsPreSelected(const OruBaseUnknown_var& obj, const OruString& column);
    int ACellIsSelectedInTheColumn(const OruString& column);
    HRESULT OnSelect(const OruBaseUnknown_var& obj, const OruString& column);
    HRESULT OnMoveOver(const OruBaseUnknown_var& obj, const OruString& column);
    // Context.
    HRESULT OnColHeaderContext(const OruString& column);
    HRESULT OnCellContext(const OruBaseUnknown_var& obj, const OruString& column);
    HRESULT OnRowHeaderContext(const OruBaseUnknown_var& obj);

    const bool cellMode, context;
    // Row names ("R2"), or cells ("R2 B") in cell mode.
    std::set<std::string> selected, preSelected;

protected:
    ~OruTestListController() override = default;

private:
    void Note(const char* what, const OruBaseUnknown_var& obj, const OruString& column);
};
