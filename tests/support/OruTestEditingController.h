// A controller for list editor tests: it selects cells (answering OruICellSelectionController)
// and, on activation, edits the selected cell, as the cell edit controller does.
#pragma once

#include "OruBasicViewController.h"
#include "OruListEditor.h"

class OruTestEditingController : public OruBasicViewController {
    ORU_DECLARE_CLASS(OruTestEditingController)
public:
    explicit OruTestEditingController(OruListEditor* editor)
        : OruBasicViewController(editor), _editor(editor) {}
    using OruBasicViewController::IsPreSelected;
    using OruBasicViewController::IsSelected;
    using OruBasicViewController::OnMoveOver;
    using OruBasicViewController::OnSelect;
    HRESULT OnActivate(const OruBaseUnknown_var& object) override;
    int IsSelected(const OruBaseUnknown_var& object, const OruString& column);
    int IsPreSelected(const OruBaseUnknown_var&, const OruString&) { return 0; }
    int ACellIsSelectedInTheColumn(const OruString&) { return 0; }
    HRESULT OnSelect(const OruBaseUnknown_var& object, const OruString& column);
    HRESULT OnMoveOver(const OruBaseUnknown_var&, const OruString&) { return S_OK; }

    OruString selectedColumn;

protected:
    ~OruTestEditingController() override = default;

private:
    OruListEditor* _editor;
};
