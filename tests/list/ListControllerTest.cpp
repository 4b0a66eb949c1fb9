// The list controller: range selection from the anchor, the header menu that hides and shows
// columns, the model's menu entries, the cell-selection controller; driven by injected pointer
// events on a list in a dialog viewer.
#include "OruListControllerFixture.h"

#include "OruApplication.h"
#include "OruCellSelectionController.h"
#include "OruDlgContextualMenu.h"
#include "OruHostCodes.h"
#include "OruICellSelectionController.h"
#include "OruIColumnModel2.h"
#include "OruIListViewContextController.h"
#include "OruRemotePushItem.h"
#include "OruViewMoreCmd.h"

#include <gtest/gtest.h>

namespace {

using Range = OruListControllerTest;

// A plain click sets the anchor, and a Shift click selects from there without moving it. That is
// why the second range runs from R3 up to R1 and not from R7, and why R4 to R7 drop out.
TEST_F(Range, ShiftClickSelectsFromTheAnchorAndKeepsIt) {
    MakeList();
    Click(30, RowY(3));
    EXPECT_EQ("R3", Selected());
    EXPECT_EQ(3, controller->GetAnchorRow());
    const int before = SelectionNotifications();
    Click(30, RowY(7), OruModifier::Range);
    EXPECT_EQ("R3 R4 R5 R6 R7", Selected());
    // One from the clearing, one after the last row of the range.
    EXPECT_EQ(before + 2, SelectionNotifications());
    Click(30, RowY(1), OruModifier::Range);
    EXPECT_EQ("R1 R2 R3", Selected());
    EXPECT_EQ(3, controller->GetAnchorRow());
}

TEST_F(Range, ControlShiftAddsTheRangeWithoutClearing) {
    MakeList();
    Click(30, RowY(1));
    Click(30, RowY(5), OruModifier::Toggle);
    EXPECT_EQ("R1 R5", Selected());
    // The Control click moved the anchor to R5, so the range is R5 to R8. R5 is already selected
    // and stays so, as rows are added here and not toggled.
    Click(30, RowY(8), OruModifier::Range | OruModifier::Toggle);
    EXPECT_EQ("R1 R5 R6 R7 R8", Selected());
}

TEST_F(Range, RangeRowsComeFromTheModelOffScreenToo) {
    MakeList();
    Click(30, RowY(0));
    list->SetExactScrollY(20 * kRowHeight); // row 0 leaves the screen; the anchor stays
    // The click positions depend on what is on screen, so the scroll has to take effect before the
    // next click. With 20 rows scrolled away, RowY(2) meets row 22.
    list->Update();
    Click(30, RowY(2), OruModifier::Range); // row 22
    // All 23 rows from 0 to 22 are expected, although 0 to 19 are off screen and have no visible
    // item to select.
    std::string expected;
    for (int row = 0; row <= 22; ++row)
        expected += (row ? " R" : "R") + std::to_string(row);
    EXPECT_EQ(expected, Selected());
}

TEST_F(Range, AnchorOffScreenFallsBackToAPlainSelection) {
    MakeList();
    list->SetExactScrollY(20 * kRowHeight);
    list->Update();
    // Selected while off screen (by the program): the anchor is not on screen.
    controller->OnSelect(model->rows[2]);
    // Row 2 was already off screen when it was selected, so the anchor has no row index. In the
    // test before, row 0 was clicked while visible and could still start a range after scrolling.
    EXPECT_EQ(-2, controller->GetAnchorRow());
    Click(30, RowY(4), OruModifier::Range); // row 24
    EXPECT_EQ("R24", Selected());
    // The fallback click also becomes the new anchor, so the next range has a valid start.
    EXPECT_EQ(24, controller->GetAnchorRow());
}

TEST_F(Range, NoAnchorMeansAPlainSelection) {
    MakeList();
    Click(30, RowY(4), OruModifier::Range);
    EXPECT_EQ("R4", Selected());
}

using HeaderMenu = OruListControllerTest;

TEST_F(HeaderMenu, HoldsTheModelsEntriesThenHideAndShowAll) {
    MakeList();
    RightClick(ColumnX(1), kHeaderHeight / 2);
    // MenuText marks a disabled entry with [-] and lists a submenu's entries in braces. Showing
    // all columns is disabled while none is hidden.
    EXPECT_EQ("Model:Header LVMenuHideColumn LVMenuShowAllColumns[-]", MenuText());
    EXPECT_TRUE(Menu()->IsVisible());
    ASSERT_EQ(1u, model->fills.size());
    // The model is asked once, with the column under the pointer: position 1 is B.
    EXPECT_EQ("header B", model->fills[0]);
    ASSERT_TRUE(Choose("LVMenuHideColumn"));
    EXPECT_EQ("A C", VisibleColumns());
    EXPECT_FALSE(Menu()->IsVisible());
}

TEST_F(HeaderMenu, OneVisibleColumnCannotBeHidden) {
    MakeList();
    OruIColumnModel_var columns;
    list->GetColumnModel(columns);
    OruIColumnModel2_var(columns.Get())->HideColumn("A");
    OruIColumnModel2_var(columns.Get())->HideColumn("C");
    // The columns were hidden directly in the model, so the list must be redrawn before a click
    // position refers to the new layout.
    list->Invalidate();
    list->Update();
    RightClick(40, kHeaderHeight / 2);
    EXPECT_EQ(
        "Model:Header LVMenuHideColumn[-] LVMenuShowAllColumns LVShowColsSubMenu{Alpha Gamma}",
        MenuText());
    // Whether Choose accepts a disabled entry is left open; the check fails only if choosing it
    // changed the visible columns.
    EXPECT_FALSE(Choose("LVMenuHideColumn") && VisibleColumns() != "B");
    EXPECT_EQ("B", VisibleColumns());
}

TEST_F(HeaderMenu, ShowEntriesBringHiddenColumnsBack) {
    MakeList();
    RightClick(ColumnX(0), kHeaderHeight / 2);
    ASSERT_TRUE(Choose("LVMenuHideColumn"));
    RightClick(ColumnX(0), kHeaderHeight / 2); // B is the first column now
    ASSERT_TRUE(Choose("LVMenuHideColumn"));
    EXPECT_EQ("C", VisibleColumns());
    RightClick(40, kHeaderHeight / 2);
    // The submenu shows the titles of the hidden columns in column order, not the names used
    // elsewhere.
    EXPECT_EQ("Model:Header LVMenuHideColumn[-] LVMenuShowAllColumns LVShowColsSubMenu{Alpha Beta}",
              MenuText());
    // Entries of the submenu are found by title. B returns to its place before C, because hiding
    // did not move it.
    ASSERT_TRUE(Choose("Beta"));
    EXPECT_EQ("B C", VisibleColumns());
    RightClick(40, kHeaderHeight / 2);
    ASSERT_TRUE(Choose("LVMenuShowAllColumns"));
    EXPECT_EQ("A B C", VisibleColumns());
}

TEST_F(HeaderMenu, HidingAColumnUpdatesAnOpenChooser) {
    MakeList();
    ASSERT_EQ(S_OK, controller->AddMoreMenu());
    ASSERT_TRUE(Choose("LVMenuMore"));
    ASSERT_EQ(S_OK, controller->GetMoreCommand()->IsActive());
    EXPECT_EQ("A:1 B:1 C:1", ChooserRows());
    RightClick(ColumnX(2), kHeaderHeight / 2);
    ASSERT_TRUE(Choose("LVMenuHideColumn"));
    // The chooser stays open throughout, so its rows have to follow a change made from the header
    // menu without being opened again.
    EXPECT_EQ("A:1 B:1 C:0", ChooserRows());
    RightClick(ColumnX(0), kHeaderHeight / 2);
    ASSERT_TRUE(Choose("LVMenuShowAllColumns"));
    EXPECT_EQ("A:1 B:1 C:1", ChooserRows());
}

// Without a view, lookups and the menu entry report failure, while the context events return S_OK
// and do nothing. The model must not be asked for entries in that case.
TEST_F(HeaderMenu, NothingWithoutAView) {
    MakeList();
    auto alone = OruAdopt(new OruListViewController(nullptr));
    EXPECT_EQ(-1, alone->GetItemRowIndex(model->rows[0]));
    EXPECT_EQ(E_FAIL, alone->AddMoreMenu());
    EXPECT_EQ(S_OK, alone->OnColHeaderContext("A"));
    EXPECT_EQ(S_OK, alone->OnCellContext(model->rows[0], "A"));
    EXPECT_TRUE(model->fills.empty());
}

using CellMenu = OruListControllerTest;

TEST_F(CellMenu, RightClickOnAnUnselectedRowSelectsItBeforeTheModelFills) {
    MakeList();
    Click(30, RowY(1));
    // The model calls this while it fills the menu and adds the answer to its record. It therefore
    // shows the selection at that moment, not the one left at the end of the click.
    model->witness = [this] { return Selected(); };
    RightClick(ColumnX(1), RowY(4));
    // The entry "cell R4 B R4" holds the clicked row and column, then the witness. R4 had already
    // replaced R1 when the cell entries were asked for, and the row entries follow the cell
    // entries.
    EXPECT_EQ((std::vector<std::string>{"cell R4 B R4", "row R4 R4"}), model->fills);
    EXPECT_EQ("Model:Cell Model:Row", MenuText());
    EXPECT_TRUE(Menu()->IsVisible()); // the host shows a menu that got entries
    // On a selected row the selection stays as it is.
    Click(30, RowY(5), OruModifier::Toggle);
    model->fills.clear();
    RightClick(ColumnX(0), RowY(5));
    EXPECT_EQ((std::vector<std::string>{"cell R5 A R4 R5", "row R5 R4 R5"}), model->fills);
}

TEST_F(CellMenu, CellModeSelectsTheCellFirst) {
    MakeList(true);
    // The cast relies on MakeList(true), which gives the list a cell-selection controller.
    auto* cells = static_cast<OruCellSelectionController*>(controller);
    model->witness = [this, cells] {
        return Selected() + " " + cells->GetSelectedColumn().c_str();
    };
    RightClick(ColumnX(2), RowY(3));
    ASSERT_FALSE(model->fills.empty());
    // The second "R3 C" comes from the witness: both the row and its column were selected before
    // the model was asked.
    EXPECT_EQ("cell R3 C R3 C", model->fills[0]);
    EXPECT_TRUE(cells->IsSelected(model->rows[3], "C"));
    EXPECT_FALSE(cells->IsSelected(model->rows[3], "B"));
}

TEST_F(CellMenu, MoreOpensTheChooserAndItsActivationIsAnEvent) {
    MakeList();
    RightClick(ColumnX(0), RowY(2));
    // The entry goes into the menu that is already open, after those of the model.
    ASSERT_EQ(S_OK, controller->AddMoreMenu());
    EXPECT_EQ("Model:Cell Model:Row LVMenuMore", MenuText());
    auto* more = dynamic_cast<OruRemotePushItem*>(Menu()->FindChild("LVMenuMore"));
    ASSERT_NE(nullptr, more);
    EXPECT_EQ("More...", more->GetTitle().ToUTF8());
    auto subscriber = OruAdopt(new OruEventSubscriber);
    int heard = 0;
    const int id =
        more->RegisterItemActivatedEvent(subscriber.Get(), [&heard](const OruCallbackInfo& info) {
            // Counts a call only if both pointers are null, so a total of 1 shows one activation
            // that carried no notification and no data.
            heard += info.notification == nullptr && info.callData == nullptr;
        });
    EXPECT_GT(id, 0);
    // Without a subscriber the registration is refused with 0, which is why a valid id has to be
    // greater than 0.
    EXPECT_EQ(0, more->RegisterItemActivatedEvent(nullptr, [](const OruCallbackInfo&) {}));
    ASSERT_TRUE(Choose("LVMenuMore"));
    EXPECT_EQ(1, heard);
    ASSERT_NE(nullptr, controller->GetMoreCommand());
    EXPECT_EQ(S_OK, controller->GetMoreCommand()->IsActive());
    controller->CleanViewMoreCmd();
    // Cleaning ends the chooser but keeps the command, which can still be asked for its state.
    EXPECT_NE(S_OK, controller->GetMoreCommand()->IsActive());
}

using CellSelection = OruListControllerTest;

TEST_F(CellSelection, MovingAlongARowUpdatesThePreselectionStayingDoesNothing) {
    MakeList(true);
    auto* cells = static_cast<OruCellSelectionController*>(controller);
    Move(ColumnX(0), RowY(2));
    EXPECT_TRUE(cells->IsPreSelected(model->rows[2], "A"));
    // The preselection goes from A to B and then from B to C, within one row, so a comparison of
    // rows alone would miss both moves.
    for (int column : {1, 2}) {
        const int before = list->highlights;
        Move(ColumnX(column), RowY(2));
        EXPECT_TRUE(cells->IsPreSelected(model->rows[2], column == 1 ? "B" : "C"));
        EXPECT_FALSE(cells->IsPreSelected(model->rows[2], "A"));
        EXPECT_EQ(before + 2, list->highlights); // the old cell's row and the new one's
    }
    const int before = list->highlights;
    // Five to the right and two down is still inside the cell, so no highlight may be repeated.
    Move(ColumnX(2) + 5, RowY(2) + 2); // the same cell
    EXPECT_EQ(before, list->highlights);
}

TEST_F(CellSelection, SelectingAnotherColumnMovesEverySelectedCell) {
    MakeList(true);
    auto* cells = static_cast<OruCellSelectionController*>(controller);
    Click(ColumnX(0), RowY(1));
    Click(ColumnX(0), RowY(3), OruModifier::Range);
    OruListValOruBaseUnknown_var objects;
    OruString column;
    cells->GetSelectedCells(objects, column);
    // The selection is a set of rows with one column for all of them, so rows 1 to 3 come back as
    // three objects and a single name.
    EXPECT_EQ(3, objects.Size());
    EXPECT_EQ("A", std::string(column.c_str()));
    // The toggle does two things: it takes row 2 out, and it moves the shared column to B. Rows 1
    // and 3 stay selected, now in B and no longer in A.
    Click(ColumnX(1), RowY(2), OruModifier::Toggle); // out of the selection, in column B
    EXPECT_TRUE(cells->IsSelected(model->rows[1], "B"));
    EXPECT_FALSE(cells->IsSelected(model->rows[1], "A"));
    EXPECT_FALSE(cells->IsSelected(model->rows[2], "B"));
    EXPECT_EQ(0, cells->ACellIsSelectedInTheColumn("B")); // the library lowlights no column
    // The controller answers to both the cell-selection and the context interface.
    EXPECT_TRUE(OruICellSelectionController_var(cells));
    EXPECT_TRUE(OruIListViewContextController_var(cells));
}

} // namespace
