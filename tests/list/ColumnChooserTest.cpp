// The column chooser: check boxes that show and hide columns, rows selected for moving with plain,
// Shift and Control clicks, the move buttons, and the window's life; driven through the widget
// toolkit's user operations (Click, PressButton, CloseBox) on a list with five columns.
#include "OruListControllerFixture.h"
#include "OruViewMoveAttFrame.h"
#include "OruViewSelectorListFrame.h"

#include "OruApplication.h"
#include "OruHostCodes.h"
#include "OruIColumnModel2.h"
#include "OruVidButton.h"
#include "OruVidCheckBox.h"
#include "OruVidFraWindow.h"
#include "OruVidSelectableRect.h"
#include "OruViewMoreCmd.h"

#include <gtest/gtest.h>

namespace {

// Drives the chooser through the widgets a user would touch and reads the result back as text.
// SetUp builds a list of five columns and opens the chooser from its menu entry, so each test
// starts with a filled window. More() asks the controller anew on each call instead of keeping a
// pointer, because a test may have the window destroyed and built again.
class ColumnChooser : public OruListControllerTest {
protected:
    void SetUp() override {
        OruListControllerTest::SetUp();
        MakeList();
        // The extra columns go in before Open, so the chooser is filled with all five.
        list->AddColumn("D", "Delta", 50);
        list->AddColumn("E", "Epsilon", 50);
        Open();
    }
    // A fatal assertion here only leaves this method. From SetUp it also keeps the test body from
    // running, but a test that calls Open itself goes on after a failure.
    void Open() {
        controller->AddMoreMenu();
        ASSERT_TRUE(Choose("LVMenuMore"));
        ASSERT_NE(nullptr, Selector());
    }
    OruViewMoreCmd* More() const { return controller->GetMoreCommand(); }
    // Clicks on a row's label (1-based) and on its check box.
    void ClickRow(int row, int modifiers = 0) {
        // Row 1 is element 0. The index is not checked, so the row must lie between 1 and the
        // number of labels.
        Selector()->GetLabels()[static_cast<size_t>(row - 1)]->Click(modifiers);
    }
    void ClickCheck(int row) { Selector()->GetCheckBoxes()[static_cast<size_t>(row - 1)]->Click(); }
    void Press(bool up) {
        OruViewMoveAttFrame* move = More()->GetMoveFrame();
        (up ? move->GetUpButton() : move->GetDownButton())->Click();
        // Lets the application run what is pending after the click, before a test reads the rows.
        OruApplication::Get().RunPending();
    }
    // Joins the names with single blanks in the order the selection holds them, which can differ
    // from row order. No selection gives an empty string.
    std::string SelectedNames() const {
        std::string out;
        for (const OruString& name : Selector()->GetSelectedNames())
            out += (out.empty() ? "" : " ") + std::string(name.c_str());
        return out;
    }
};

TEST_F(ColumnChooser, IsBuiltFromTheColumnModelOverTheListsViewer) {
    OruVidFraWindow* window = More()->GetWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(viewer, window->GetViewer());
    EXPECT_EQ("Columns", window->GetTitle().ToUTF8());
    EXPECT_EQ(OruVidFraWindow::CloseButton, window->GetButtons());
    EXPECT_EQ(1, window->GetResizable());
    // Each row reads as the column name, a star if the row is selected, then a colon and 1 for
    // checked or 0 for unchecked.
    EXPECT_EQ("A:1 B:1 C:1 D:1 E:1", ChooserRows());
    OruVidSelectableRect* first = Selector()->GetLabels()[0];
    EXPECT_EQ("Alpha", first->GetLabel().ToUTF8());
    EXPECT_EQ("Alpha", first->GetTooltip().ToUTF8());
    float r, g, b, a;
    first->GetColor(r, g, b, a); // odd rows shaded
    EXPECT_FLOAT_EQ(OruViewSelectorListFrame::kShadeAlpha, a);
    Selector()->GetLabels()[1]->GetColor(r, g, b, a);
    EXPECT_FLOAT_EQ(0, a);
    OruVidButton* up = More()->GetMoveFrame()->GetUpButton();
    EXPECT_EQ("Move Up", up->GetLabel().ToUTF8());
    EXPECT_EQ(1, up->GetBold());
}

TEST_F(ColumnChooser, ChecksHideAndShowButTheLastCheckedStays) {
    ClickCheck(2);
    EXPECT_EQ("A C D E", VisibleColumns());
    ClickCheck(2);
    EXPECT_EQ("A B C D E", VisibleColumns());
    // Unchecking A to D one after the other leaves E as the last visible column.
    for (int row : {1, 2, 3, 4})
        ClickCheck(row);
    EXPECT_EQ("E", VisibleColumns());
    // The click is refused: E keeps its check and stays in the list, so the list cannot end up
    // with no column at all.
    ClickCheck(5); // the only checked one
    EXPECT_EQ("A:0 B:0 C:0 D:0 E:1", ChooserRows());
    EXPECT_EQ("E", VisibleColumns());
}

TEST_F(ColumnChooser, RowSelectionFollowsPlainShiftAndControlClicks) {
    ClickRow(5);
    // The range runs from the anchor, row 5, up to row 2.
    ClickRow(2, OruModifier::Range);
    EXPECT_EQ("B C D E", SelectedNames()); // in ascending order
    EXPECT_EQ("A:1 B*:1 C*:1 D*:1 E*:1", ChooserRows());
    // Toggling a selected row takes out just that row: B C D E becomes B C E.
    ClickRow(4, OruModifier::Toggle);
    EXPECT_EQ("B C E", SelectedNames());
    ClickRow(1, OruModifier::Toggle);
    EXPECT_EQ("B C E A", SelectedNames()); // appended
    // A plain click replaces the whole selection, including the rows picked with modifiers.
    ClickRow(3);
    EXPECT_EQ("C", SelectedNames());
    float r, g, b, a;
    Selector()->GetLabels()[2]->GetColor(r, g, b, a);
    EXPECT_FLOAT_EQ(OruViewSelectorListFrame::kSelectedAlpha, a);
    Selector()->GetLabels()[1]->GetColor(r, g, b, a); // back to its shading: none on even rows
    EXPECT_FLOAT_EQ(0, a);
}

struct MoveCase {
    const char* what;
    std::vector<std::pair<int, int>> clicks; // rows and modifiers
    bool up;
    const char* rows; // after the move
};

// Rows must move in row order, not click order. With D picked before C and both moving up, C
// passes B first (A C B D E), then D passes B (A C D B E). Taken in click order, D would pass C
// and C would pass D again, ending where it began. In a block at the top A cannot move, and B must
// not pass it either.
TEST_F(ColumnChooser, MovesFollowRowOrderAndStopAtTheEnds) {
    const MoveCase cases[] = {
        {"first up", {{1, 0}}, true, "A*:1 B:1 C:1 D:1 E:1"},
        {"last down", {{5, 0}}, false, "A:1 B:1 C:1 D:1 E*:1"},
        {"one up", {{3, 0}}, true, "A:1 C*:1 B:1 D:1 E:1"},
        {"one down", {{3, 0}}, false, "A:1 B:1 D:1 C*:1 E:1"},
        // Selected bottom-up: both still move up by one place.
        {"adjacent picked bottom-up, up",
         {{4, 0}, {3, OruModifier::Toggle}},
         true,
         "A:1 C*:1 D*:1 B:1 E:1"},
        {"adjacent picked top-down, down",
         {{2, 0}, {3, OruModifier::Toggle}},
         false,
         "A:1 D:1 B*:1 C*:1 E:1"},
        {"a block at the top stays",
         {{1, 0}, {2, OruModifier::Range}},
         true,
         "A*:1 B*:1 C:1 D:1 E:1"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from A to E with nothing selected; otherwise it would build on the
        // order and selection the case before left behind.
        list->SetColumnOrder({"A", "B", "C", "D", "E"});
        Selector()->Fill();
        Selector()->ClearSelection();
        for (auto [row, modifiers] : c.clicks)
            ClickRow(row, modifiers);
        Press(c.up);
        EXPECT_EQ(c.rows, ChooserRows());
    }
}

TEST_F(ColumnChooser, AHiddenColumnMovedUpStaysHiddenAtItsNewPlace) {
    ClickCheck(3); // C hidden
    ClickRow(3);
    Press(true);
    EXPECT_EQ("A:1 C*:0 B:1 D:1 E:1", ChooserRows());
    EXPECT_EQ("A B D E", VisibleColumns());
    OruListValOruString all;
    OruIColumnModel_var columns;
    list->GetColumnModel(columns);
    // GetColumns lists hidden columns too, unlike the visible order checked above. C is second in
    // A C B D E and is read as all[2], so this list counts from 1.
    OruIColumnModel2_var(columns.Get())->GetColumns(all);
    EXPECT_EQ("C", std::string(all[2].c_str()));
}

TEST_F(ColumnChooser, ClosingAndReopeningShowsNoSelectedRows) {
    ClickRow(2);
    ClickRow(4, OruModifier::Toggle);
    OruVidFraWindow* window = More()->GetWindow();
    // The window can be closed by its button or by its close box. Either way it is hidden, not
    // destroyed, and the selection is gone at the next opening.
    ASSERT_EQ(S_OK, window->PressButton(OruVidFraWindow::CloseButton));
    EXPECT_FALSE(window->IsShown());
    EXPECT_NE(S_OK, More()->IsActive());
    Open();
    EXPECT_EQ(window, More()->GetWindow()); // the same window, shown again
    EXPECT_EQ("A:1 B:1 C:1 D:1 E:1", ChooserRows());
    ClickRow(1);
    window->CloseBox();
    EXPECT_FALSE(window->IsShown());
    Open();
    EXPECT_EQ("", SelectedNames());
}

TEST_F(ColumnChooser, ScrollsToTheFirstSelectedRowCountedFromTheTop) {
    float h = 0, v = 0;
    Selector()->GetScrollPercentage(h, v);
    EXPECT_FLOAT_EQ(0, v); // none selected: the top
    // With five rows the percentage is (row - 1) / 4, so row 3 gives 2 / 4, or 50. Each plain
    // click replaces the selection, which makes the clicked row the first selected one.
    for (auto [row, percent] : {std::pair{1, 0.0f}, {3, 50.0f}, {5, 100.0f}}) {
        ClickRow(row);
        Selector()->Fill();
        Selector()->GetScrollPercentage(h, v);
        EXPECT_FLOAT_EQ(percent, v) << "row " << row;
    }
}

TEST_F(ColumnChooser, DestructionPaths) {
    // A weak reference: it does not keep the window alive, and As gives null once the window is
    // gone.
    OruBaseUnknown_WR window(More()->GetWindow());
    // The toolkit destroys the window: the command forgets it and builds a new one next time.
    More()->GetWindow()->RequestDestruction();
    // The command lets go of the window at once, before the pending work runs; the window itself
    // is checked only after that.
    EXPECT_EQ(nullptr, More()->GetWindow());
    EXPECT_EQ(nullptr, Selector());
    OruApplication::Get().RunPending();
    EXPECT_EQ(nullptr, window.As<OruVidFraWindow>());
    Open();
    EXPECT_EQ("A:1 B:1 C:1 D:1 E:1", ChooserRows());
    // The list goes: its controller cleans the chooser, which goes with it.
    OruBaseUnknown_WR more(More());
    window = More()->GetWindow();
    list->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    // A second round, for work that the first one may have queued in turn.
    OruApplication::Get().RunPending();
    EXPECT_EQ(nullptr, window.As<OruVidFraWindow>());
    EXPECT_EQ(nullptr, more.As<OruViewMoreCmd>());
    // The list is gone by now, so the fixture's pointers are cleared and nothing that runs later
    // can follow them.
    list = nullptr;
    controller = nullptr;
}

TEST_F(ColumnChooser, BuildingWithoutAListFails) {
    // Created directly and not by a controller, so the command has no list to take columns from.
    auto more = OruVar<OruViewMoreCmd>(new OruViewMoreCmd("MoreCmd"));
    EXPECT_EQ(E_FAIL, more->BuildView());
    EXPECT_EQ(nullptr, more->GetWindow());
    EXPECT_NE(S_OK, more->IsActive());
    more->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
}

} // namespace
