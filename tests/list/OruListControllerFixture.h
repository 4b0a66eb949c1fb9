// A fixture for the list controller, its menus and the column chooser: a list of 40 rows in a
// dialog viewer (so it has a context menu), with columns A, B, C, a model that adds its own menu
// entries and counts the highlights the controller asks for, and the controller chosen by the test:
//
//   MakeList();                                 // an OruListViewController
//   Click(30, RowY(3));  Click(30, RowY(7), OruModifier::Range);
//   EXPECT_EQ("R3 R4 R5 R6 R7", Selected());
//
// Rows are 16 pixels under a header of 18, as in OruListViewTest; the viewer shows 11 rows.
#pragma once

#include "OruIListViewCtxMenuModel.h"
#include "OruListView.h"
#include "OruListViewController.h"
#include "OruTestListModel.h"
#include "OruTestObjects.h"

#include <string>
#include <vector>

class OruDlgContextualMenu;
class OruViewSelectorListFrame;
class OruVizViewer;

// Adds "Model:<where>" entries to the menus and writes down what the controller had selected when
// it asked for them.
class OruMenuListModel : public OruTestListModel {
    ORU_DECLARE_CLASS(OruMenuListModel)
public:
    using OruTestListModel::OruTestListModel;
    HRESULT FillColumnHeaderMenu(const OruString& column, OruDialog*& menu);
    HRESULT FillRowHeaderMenu(const OruBaseUnknown_var& obj, OruDialog*& menu);
    HRESULT FillCellMenu(const OruBaseUnknown_var& obj, const OruString& column, OruDialog*& menu);

    std::vector<std::string> fills;
    // Called at each fill: what the test wants to see at that moment.
    std::function<std::string()> witness;

protected:
    ~OruMenuListModel() override = default;
};

// A list that counts the highlights its controller asks for.
class OruCountingListView : public OruListView {
public:
    using OruListView::OruListView;
    void UpdateHightlight(OruBaseUnknown* object) override;
    int highlights = 0;

protected:
    ~OruCountingListView() override = default;
};

class OruListControllerTest : public OruCommandTest {
protected:
    static constexpr int kRowHeight = 16, kHeaderHeight = 18;
    static int RowY(int line) { return kHeaderHeight + line * kRowHeight + kRowHeight / 2; }
    // The middle of columns A, B and C.
    static int ColumnX(int column) { return column == 0 ? 40 : column == 1 ? 110 : 190; }

    void SetUp() override;
    void TearDown() override;

    // A list with its controller: a cell-selection controller when cells is set.
    OruCountingListView* MakeList(bool cells = false, int rows = 40);

    void Click(int x, int y, int modifiers = 0);
    void RightClick(int x, int y);
    void Move(int x, int y);
    // The selected rows' names, in model order, separated by spaces.
    std::string Selected();
    int SelectionNotifications() const { return *_notifications; }
    OruDlgContextualMenu* Menu() const;
    // The menu's entries as "name[-]" (insensitive) and submenus as "name{...}".
    std::string MenuText() const;
    // Activates the entry of that name, anywhere in the menu; false when there is none.
    bool Choose(const char* name);
    // The chooser's selector frame, null while there is no chooser.
    OruViewSelectorListFrame* Selector() const;
    // The chooser's rows as "name:checked" ("A:1 B:0 C:1"), selected rows starred ("A*:1").
    std::string ChooserRows() const;
    std::string VisibleColumns() const;

    OruVizViewer* viewer = nullptr;
    OruCountingListView* list = nullptr;
    OruVar<OruMenuListModel> model;
    OruListViewController* controller = nullptr; // under the list

private:
    std::shared_ptr<int> _notifications = std::make_shared<int>(0);
};
