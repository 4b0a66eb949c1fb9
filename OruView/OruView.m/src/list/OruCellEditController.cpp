/*
 * Adds editing to cell selection: activating a cell passes its object and the selected column to
 * the editor, and the row header menu gains two revert commands. Both commands act on the view's
 * model through its edit interface and then redraw the view.
 */
#include "OruCellEditController.h"
#include "OruIListEditModel.h"
#include "OruListEditor.h"
#include "OruRemotePushItem.h"

#include "OruDlgContextualMenu.h"
#include "OruEnvironment.h"

ORU_IMPLEMENT_CLASS(OruCellEditController, OruCellSelectionController, ORUVIEW_FRAMEWORK);

OruCellEditController::OruCellEditController(OruListEditor* editor)
    : OruCellSelectionController(editor), _editorRef(editor) {}

HRESULT OruCellEditController::OnActivate(const OruBaseUnknown_var& obj) {
    if (auto* editor = _editorRef.As<OruListEditor>())
        editor->OnEdit(obj, GetSelectedColumn());
    return S_OK;
}

HRESULT OruCellEditController::OnRowHeaderContext(const OruBaseUnknown_var& obj) {
    // The base class goes first, so that its handling precedes the items added here; without a
    // menu nothing is added.
    OruCellSelectionController::OnRowHeaderContext(obj);
    OruDialog* menu = GetContextMenu();
    if (!menu)
        return S_OK;
    const struct {
        const char* name;
        const char* title;
        void (OruCellEditController::*method)(const OruCallbackInfo&);
    } entries[] = {{"LVMenuRevertRow", "RevertRow", &OruCellEditController::OnRevertRow},
                   {"LVMenuRevertAll", "RevertAll", &OruCellEditController::OnRevertAll}};
    for (const auto& entry : entries) {
        auto* item = new OruRemotePushItem(menu, entry.name);
        item->SetTitle(OruMsgCatalog::BuildMessage(kCatalog, entry.title));
        // The callback runs after this call has returned, so it copies the method pointer out of
        // the local table instead of referring to the entry.
        item->RegisterItemActivatedEvent(
            this,
            [this, method = entry.method](const OruCallbackInfo& info) { (this->*method)(info); });
    }
    return S_OK;
}

void OruCellEditController::OnRevertRow(const OruCallbackInfo&) {
    OruDrawView* view = GetView();
    OruIListEditModel_var model(view ? view->GetModel().Get() : nullptr);
    // Without a view the model is null as well, so this one test also covers the later use of
    // view.
    if (!model)
        return;
    OruListValOruBaseUnknown_var selection;
    GetSelection(selection);
    for (int i = 1; i <= selection.Size(); ++i)
        model->RevertRow(selection[i]);
    // One redraw serves all reverted rows; an empty selection reverts nothing.
    view->Invalidate();
}

void OruCellEditController::OnRevertAll(const OruCallbackInfo&) {
    OruDrawView* view = GetView();
    OruIListEditModel_var model(view ? view->GetModel().Get() : nullptr);
    if (!model)
        return;
    model->RevertAll();
    view->Invalidate();
}
