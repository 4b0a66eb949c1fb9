/*
 * Turns clicks on a list into selections and builds the list's context menus. A selection either
 * extends a range from the remembered anchor row or goes to the base controller, after which the
 * anchor is renewed. Menus are filled by the model first and then by the controller's own items,
 * whose callbacks receive pointers to column names held in members. Those callbacks show or hide
 * columns in the column model, redraw the list and pass it again to the "more" command if that is
 * active. The command is created on first use and released on destruction.
 */
#include "OruListViewController.h"
#include "OruIColumnModel2.h"
#include "OruIListViewContextController.h"
#include "OruIListViewCtxMenuModel.h"
#include "OruListView.h"
#include "OruRemotePushItem.h"
#include "OruViewMoreCmd.h"

#include "OruDeviceEvent.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgSubMenu.h"
#include "OruEnvironment.h"
#include "OruHostCodes.h"
#include "OruVizViewer.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruListViewController, OruBasicViewController, ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruListViewController, OruIListViewContextController,
                       OruIListViewContextControllerDelegate<OruListViewController>);

namespace {
OruUnicodeString Text(const char* key) {
    return OruMsgCatalog::BuildMessage(OruListViewController::kCatalog, key);
}

// The column model of a list and its hiding facet; both empty without a list.
OruIColumnModel2_var ColumnModel2(OruListView* list) {
    OruIColumnModel_var columns;
    if (list)
        list->GetColumnModel(columns);
    return OruIColumnModel2_var(columns.Get());
}
} // namespace

OruListViewController::OruListViewController(OruListView* view) : OruBasicViewController(view) {}

// OnDestroy may have released the command already; ReleaseMoreCommand then finds null and returns.
OruListViewController::~OruListViewController() { ReleaseMoreCommand(); }

void OruListViewController::OnDestroy() {
    ReleaseMoreCommand();
    OruBasicViewController::OnDestroy();
}

void OruListViewController::ReleaseMoreCommand() {
    if (!_moreCommand)
        return;
    // The command is cleaned while the pointer still holds it, then asked to destroy itself later,
    // and only then let go.
    _moreCommand->Clean();
    _moreCommand->RequestDelayedDestruction();
    _moreCommand = nullptr;
}

// Null when there is no view or it is not a list, so callers test the result.
OruListView* OruListViewController::GetListView() const {
    return dynamic_cast<OruListView*>(GetView());
}

OruDialog* OruListViewController::GetContextMenu() const {
    OruDrawView* view = GetView();
    return view ? view->GetMenu() : nullptr;
}

// Row index counted from 0, one less than GetItemRow returns. An object outside the window gives
// -2 and a missing list -1, so callers test for less than 0.
int OruListViewController::GetItemRowIndex(const OruBaseUnknown_var& obj) {
    OruListView* list = GetListView();
    return list ? list->GetItemRow(obj) - 1 : -1;
}

// Selection
// ----------------------------------------------------------------------------------------

bool OruListViewController::SelectRange(const OruBaseUnknown_var& obj, int modifiers) {
    // Returns false when no range can be made, and OnSelect then treats the click as a plain one.
    // Without a list the row index is negative, so list is not null past the first test.
    OruListView* list = GetListView();
    const int row = GetItemRowIndex(obj);
    if (row < 0 || _anchorRow < 0)
        return false; // the object or the anchor is off screen: a plain click
    OruIListViewModel_var model(list->GetModel().Get());
    if (!model)
        return false;
    // The range works in both directions: anchor 7 and row 3 give first 3, last 7 and 5 items.
    const int first = std::min(row, _anchorRow), last = std::max(row, _anchorRow);
    // The focused container's rows, asked of the model: the range need not be on screen.
    OruListValOruBaseUnknown_var items;
    model->GetItems(list->FocusParent(), first, last - first + 1, items);
    // Without the toggle modifier the range replaces the selection; with it the range is added.
    if (!(modifiers & OruModifier::Toggle))
        ClearSelection(1);
    // The last non-empty item is found beforehand because only its addition passes 1. Taking
    // items.Size() instead would leave every call at 0 when the list ends in empty entries.
    int lastItem = 0;
    for (int i = 1; i <= items.Size(); ++i)
        if (items[i])
            lastItem = i;
    for (int i = 1; i <= lastItem; ++i)
        if (items[i])
            AddToSelection(items[i].Get(), i == lastItem ? 1 : 0);
    if (OruVizViewer* viewer = list->GetViewer())
        viewer->Draw();
    list->EndEditionContext();
    return true;
}

HRESULT OruListViewController::OnSelect(const OruBaseUnknown_var& obj) {
    OruListView* list = GetListView();
    if (!list)
        return S_OK;
    const int modifiers = SelectionModifiers();
    // A successful range returns before the anchor is touched, so a second range click starts from
    // the same anchor as the first.
    if (GetSelectBehavior() == MultipleSelection && (modifiers & OruModifier::Range) &&
        !list->IsQuickEditModeAndShiftPressed() && SelectRange(obj, modifiers))
        return S_OK;
    OruBasicViewController::OnSelect(obj);
    // The anchor moves only to an object that the base controller has left selected; a click that
    // deselects keeps the old one.
    if (obj && IsInSelection(obj.Get()))
        _anchorRow = GetItemRowIndex(obj);
    return S_OK;
}

// Context menus
// ------------------------------------------------------------------------------------

HRESULT OruListViewController::OnColHeaderContext(const OruString& column) {
    OruListView* list = GetListView();
    if (!list)
        return S_OK;
    OruDialog* menu = GetContextMenu();
    if (OruIListViewCtxMenuModel_var model{list->GetModel().Get()}; model && menu)
        model->FillColumnHeaderMenu(column, menu);
    // The menu item is activated after this call has returned, so it gets a pointer to a copy
    // owned by the controller and not to the caller's string.
    _headerContextColumn = std::make_unique<OruString>(column);
    OruIColumnModel_var model;
    list->GetColumnModel(model);
    OruIColumnModel2_var columns(model.Get());
    if (!columns || !menu)
        return S_OK;

    OruListValOruString visible;
    list->GetColumnOrder(visible);
    auto* hide = new OruRemotePushItem(menu, "LVMenuHideColumn");
    hide->SetTitle(Text("HideColumn"));
    hide->RegisterItemActivatedEvent(
        this, [this](const OruCallbackInfo& info) { OnHideColumn(info); },
        _headerContextColumn.get());
    if (visible.Size() < 2)
        hide->SetSensitivity(OruDialog::Insensitive); // the last column stays

    // The submenu items below point into this member list. It must stay unchanged while the menu
    // can still be used, and it is refilled only when the next header menu is built.
    _hiddenColumns.RemoveAll();
    columns->GetHiddenColumns(_hiddenColumns);
    auto* showAll = new OruRemotePushItem(menu, "LVMenuShowAllColumns");
    showAll->SetTitle(Text("ShowAllColumns"));
    // Passes this only as a non-null mark; OnShowAllColumns tests it and does not read it.
    showAll->RegisterItemActivatedEvent(
        this, [this](const OruCallbackInfo& info) { OnShowAllColumns(info); }, this);
    // With nothing hidden the item is greyed, no submenu is made and the menu is shown right away.
    if (_hiddenColumns.Size() == 0) {
        showAll->SetSensitivity(OruDialog::Insensitive);
        menu->SetVisibility(OruDialog::Popup);
        return S_OK;
    }
    auto* sub = new OruDlgSubMenu(menu, "LVShowColsSubMenu");
    sub->SetTitle(Text("ShowColumn"));
    for (int i = 1; i <= _hiddenColumns.Size(); ++i) {
        const OruUnicodeString title = model->GetColumnTitle(_hiddenColumns[i]);
        auto* show = new OruRemotePushItem(sub, OruString(title.ToUTF8().c_str()));
        show->SetTitle(title);
        show->RegisterItemActivatedEvent(
            this, [this](const OruCallbackInfo& info) { OnShowColumn(info); }, &_hiddenColumns[i]);
    }
    menu->SetVisibility(OruDialog::Popup);
    return S_OK;
}

HRESULT OruListViewController::OnCellContext(const OruBaseUnknown_var& obj,
                                             const OruString& column) {
    // The clicked object is selected first so that the menu applies to it. If it is already
    // selected, a multiple selection is left as it is.
    if (!IsSelected(obj)) {
        OnMoveOver(obj);
        OnSelect(obj);
    }
    OruListView* list = GetListView();
    if (!list)
        return S_OK;
    if (OruIListViewCtxMenuModel_var model{list->GetModel().Get()})
        if (OruDialog* menu = GetContextMenu())
            model->FillCellMenu(obj, column, menu);
    // Adds the row's items after those of the cell, in the same menu.
    return OnRowHeaderContext(obj);
}

HRESULT OruListViewController::OnRowHeaderContext(const OruBaseUnknown_var& obj) {
    OruListView* list = GetListView();
    if (!list)
        return S_OK;
    if (OruIListViewCtxMenuModel_var model{list->GetModel().Get()})
        if (OruDialog* menu = GetContextMenu())
            model->FillRowHeaderMenu(obj, menu);
    return S_OK;
}

HRESULT OruListViewController::AddMoreMenu() {
    // Fails with E_FAIL when there is no view or the view has no menu to add to.
    OruDialog* menu = GetView() ? GetContextMenu() : nullptr;
    if (!menu)
        return E_FAIL;
    auto* more = new OruRemotePushItem(menu, "LVMenuMore");
    more->SetTitle(Text("More"));
    more->RegisterItemActivatedEvent(
        this, [this](const OruCallbackInfo& info) { OnColumnMore(info); }, this);
    return S_OK;
}

// Menu callbacks
// -----------------------------------------------------------------------------------

void OruListViewController::RefreshAfterColumnChange() {
    // Callers must have a list: both get their columns through ColumnModel2, which is empty
    // without one. The list is updated before the command is given it again, so the command meets
    // the new columns.
    OruListView* list = GetListView();
    list->Invalidate();
    list->Update();
    if (_moreCommand && _moreCommand->IsActive() == S_OK)
        _moreCommand->SetListView(list);
}

void OruListViewController::ShowOrHide(const OruCallbackInfo& info, bool show) {
    // The client data is the column name registered with the menu item, held by
    // _headerContextColumn or _hiddenColumns.
    auto* name = static_cast<const OruString*>(info.clientData);
    OruIColumnModel2_var columns = ColumnModel2(GetListView());
    if (!name || !columns)
        return;
    if (show)
        columns->ShowColumn(*name);
    else
        columns->HideColumn(*name);
    RefreshAfterColumnChange();
}

void OruListViewController::OnHideColumn(const OruCallbackInfo& info) { ShowOrHide(info, false); }

void OruListViewController::OnShowColumn(const OruCallbackInfo& info) { ShowOrHide(info, true); }

void OruListViewController::OnShowAllColumns(const OruCallbackInfo& info) {
    OruIColumnModel2_var columns = ColumnModel2(GetListView());
    if (!info.clientData || !columns)
        return;
    // Works on a copy of the hidden names, because each ShowColumn changes the set that the model
    // reports.
    OruListValOruString hidden;
    columns->GetHiddenColumns(hidden);
    for (const OruString& name : hidden)
        columns->ShowColumn(name);
    RefreshAfterColumnChange();
}

void OruListViewController::OnColumnMore(const OruCallbackInfo& info) {
    OruListView* list = GetListView();
    if (!info.clientData || !list)
        return;
    // Created once and reused; later activations only hand it the list again.
    if (!_moreCommand)
        _moreCommand = OruVar<OruViewMoreCmd>(new OruViewMoreCmd("MoreCmd")); // and the tree's
    _moreCommand->SetListView(list);
}

// Cleans the command but keeps it for the next OnColumnMore, unlike ReleaseMoreCommand.
void OruListViewController::CleanViewMoreCmd() {
    if (_moreCommand && _moreCommand->IsActive() >= 0)
        _moreCommand->Clean();
}
