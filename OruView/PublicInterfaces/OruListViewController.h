// The controller of lists: the basic controller's selection with ranges of model rows (Shift from
// the anchor, the last row a plain click left selected; with Control as well the range is added),
// the column-header context menu that hides and shows columns, the model's own context entries
// (OruIListViewCtxMenuModel), and the entry "More..." that opens the column chooser.
//
// It answers OruIListViewContextController besides the basic controller's interfaces. Its menu
// texts come from the message catalog "OruListViewController".
#pragma once

#include "OruBasicViewController.h"
#include "OruCallbackManager.h"
#include "OruListVal.h"
#include "OruString.h"
#include "OruVar.h"
#include "OruViewExport.h"

#include <memory>

class OruDialog;
class OruListView;
class OruViewMoreCmd;

class ORUVIEW_API OruListViewController : public OruBasicViewController {
    ORU_DECLARE_CLASS(OruListViewController)
public:
    // The basic controller's construction: a command under the list, its controller.
    explicit OruListViewController(OruListView* view);

    // Virtual operations added, in slot order ---------------------------------------------------
    virtual HRESULT OnColHeaderContext(const OruString& column);
    virtual HRESULT OnCellContext(const OruBaseUnknown_var& obj, const OruString& column);
    virtual HRESULT OnRowHeaderContext(const OruBaseUnknown_var& obj);
    // Menu callbacks: the data is the column's name (OruString*); each refreshes the list and an
    // open chooser.
    virtual void OnHideColumn(const OruCallbackInfo& info);
    virtual void OnShowColumn(const OruCallbackInfo& info);
    virtual void OnShowAllColumns(const OruCallbackInfo& info);
    // Closes the chooser when it exists and is active.
    virtual void CleanViewMoreCmd();
    // The 0-based model row of an object on screen, -2 for another, -1 without a list view.
    virtual int GetItemRowIndex(const OruBaseUnknown_var& obj);
    // Opens the chooser, made on first use.
    virtual void OnColumnMore(const OruCallbackInfo& info);
    // Adds "More..." (the item "LVMenuMore") to the view's context menu; E_FAIL without a view or
    // a menu.
    virtual HRESULT AddMoreMenu();

    HRESULT OnSelect(const OruBaseUnknown_var& obj) override;
    using OruBasicViewController::OnMoveOver;

    // The chooser, or null before the first "More...".
    OruViewMoreCmd* GetMoreCommand() const { return _moreCommand.Get(); }
    int GetAnchorRow() const { return _anchorRow; }

    // Texts of the menus.
    static constexpr const char* kCatalog = "OruListViewController";

protected:
    ~OruListViewController() override;
    void OnDestroy() override;

    // The view when it is a list, else null.
    OruListView* GetListView() const;
    // The view's context menu, or null.
    OruDialog* GetContextMenu() const;

private:
    // A Shift click from the anchor; false when it does not apply.
    bool SelectRange(const OruBaseUnknown_var& obj, int modifiers);
    void RefreshAfterColumnChange();
    // Shows or hides the column named by the callback's data, then the refresh.
    void ShowOrHide(const OruCallbackInfo& info, bool show);
    void ReleaseMoreCommand();

    int _anchorRow = -1;
    std::unique_ptr<OruString> _headerContextColumn;
    OruListValOruString _hiddenColumns;
    OruVar<OruViewMoreCmd> _moreCommand;
};

using OruListViewController_var = OruVar<OruListViewController>;
