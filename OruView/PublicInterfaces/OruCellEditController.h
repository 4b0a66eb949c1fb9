// The controller of a list editor: cell selection, and an activated cell is edited in place (the
// selected column of the activated row). The row's context menu gets two more entries that undo
// the edits of the selected rows ("LVMenuRevertRow") or all edits ("LVMenuRevertAll") through the
// model's OruIListEditModel.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruCellSelectionController.h"
#include "OruViewExport.h"

class OruListEditor;

class ORUVIEW_API OruCellEditController : public OruCellSelectionController {
    ORU_DECLARE_CLASS(OruCellEditController)
public:
    explicit OruCellEditController(OruListEditor* editor);

    HRESULT OnActivate(const OruBaseUnknown_var& obj) override;
    HRESULT OnRowHeaderContext(const OruBaseUnknown_var& obj) override;

    // Menu callbacks: RevertRow on every selected row, RevertAll; the list is redrawn.
    virtual void OnRevertRow(const OruCallbackInfo& info);
    virtual void OnRevertAll(const OruCallbackInfo& info);

protected:
    ~OruCellEditController() override = default;

private:
    OruBaseUnknown_WR _editorRef;
};

using OruCellEditController_var = OruVar<OruCellEditController>;
