// How a list view answers the pointer and the keys, driven through the viewer's raw input: hits
// on headers and separators, sorting, resizing and auto-sizing columns, the keyboard cursor,
// activation, context clicks, pre-selection and pointer shapes.
#include "OruListViewFixture.h"

#include "OruApplication.h"
#include "OruDialogJournal.h"
#include "OruDlgTooltip.h"
#include "OruHostCodes.h"
#include "OruListViewController.h"
#include "OruViewer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ListViewInteraction : public OruListViewTest {
protected:
    void SetUp() override {
        OruListViewTest::SetUp();
        viewer->SetGraphicSize(300, 120); // columns A 0..80, B 80..140, C 140..240
    }
    // Sort notifications that reached the viewer.
    int ListenToSorts() {
        return viewer->AddAnalyseNotificationCB(
            list, OruListView::GetSortDefinitionNotification(),
            [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                OruString column;
                int direction = 0;
                list->GetSortDefinition(column, direction);
                notified.push_back(column.Std() + " " + std::to_string(direction));
                return 1;
            });
    }
    std::string SortDefinition() {
        OruString column;
        int direction = 0;
        list->GetSortDefinition(column, direction);
        return column.Std() + " " + std::to_string(direction);
    }
    std::vector<std::string> notified;
};

TEST_F(ListViewInteraction, ClickSelectsTheRowAndMovesTheCursor) {
    MakeList();
    Redraw();
    Click(100, RowY(3));
    EXPECT_EQ(controller->calls, (std::vector<std::string>{"OnSelect(R3)"}));
    EXPECT_EQ(Cursor(), std::make_pair(1, 3));
}

TEST_F(ListViewInteraction, HeaderClickSortsAndTogglesTheDirection) {
    MakeList(OruListView::StyleSortOnHeaderClick);
    ListenToSorts();
    Redraw();
    list->SetSortDefinition("A", 0);
    Click(40, 9);
    EXPECT_EQ(SortDefinition(), "A 1");
    Click(40, 9);
    EXPECT_EQ(SortDefinition(), "A 0"); // back to the first direction
    Click(100, 9);                      // another column keeps the direction
    EXPECT_EQ(SortDefinition(), "B 0");
    EXPECT_EQ(model->sorts, (std::vector<std::string>{"A 1", "A 0", "B 0"}));
    // The notification goes up before the model sorts, with the new definition.
    EXPECT_EQ(notified, model->sorts);
    EXPECT_TRUE(controller->calls.empty()); // a header click selects nothing
    // The rows are read again: the model reversed them at each sort.
    Redraw();
    EXPECT_EQ(OruTestName(list->GetWindow()[1]), "R19");
}

TEST_F(ListViewInteraction, HeaderClickDoesNotSortWithoutTheStyle) {
    MakeList();
    ListenToSorts();
    Redraw();
    Click(40, 9);
    EXPECT_TRUE(model->sorts.empty());
    EXPECT_TRUE(notified.empty());
    EXPECT_EQ(SortDefinition(), " 0");
}

TEST_F(ListViewInteraction, SeparatorClickNeitherSortsNorSelectsAndItsDoubleClickAutoSizes) {
    MakeList(OruListView::StyleSortOnHeaderClick);
    Redraw();
    Click(83, 9); // 3 pixels right of A's right edge: A's separator
    EXPECT_TRUE(model->sorts.empty());
    EXPECT_TRUE(controller->calls.empty());
    EXPECT_EQ(list->GetColumnWidth("A"), 80);
    DoubleClick(83, 9);
    EXPECT_TRUE(model->sorts.empty());
    // The widest text on screen, "R8 A" of 4 characters (28.8 pixels), with the icon room of 16
    // and 10 pixels.
    EXPECT_EQ(list->GetColumnWidth("A"), 54);
    EXPECT_EQ(list->GetCharCode(), 13u);
}

TEST_F(ListViewInteraction, AutomaticWidthOfAnEmptyColumnIsTwoRowHeights) {
    model = OruAdopt(new OruTestListModel(0));
    MakeList(OruListView::StyleHeadersWhenEmpty);
    Redraw();
    DoubleClick(83, 9);
    EXPECT_EQ(list->GetColumnWidth("A"), 2 * kRowHeight);
}

TEST_F(ListViewInteraction, ResizeDragFollowsThePointerDownToTwoRowHeights) {
    MakeList();
    Redraw();
    Press(81, 9);
    Move(100, 9);
    Move(121, 9);
    EXPECT_TRUE(list->isColWidthChanging());
    EXPECT_EQ(list->GetColumnWidth("A"), 120);
    Move(10, 9);
    EXPECT_EQ(list->GetColumnWidth("A"), 2 * kRowHeight); // not 9
    Release(10, 9);
    EXPECT_FALSE(list->isColWidthChanging());
    EXPECT_EQ(list->GetColumnWidth("A"), 2 * kRowHeight);
    // A drag that starts off a separator resizes nothing.
    Press(40, 9);
    Move(90, 9);
    Release(90, 9);
    EXPECT_EQ(list->GetColumnWidth("A"), 2 * kRowHeight);
    EXPECT_EQ(list->GetColumnWidth("B"), 60);
}

TEST_F(ListViewInteraction, ArrowsAndTabMoveTheCursorWithinTheCells) {
    model = OruAdopt(new OruTestListModel(5));
    MakeList(0, 5, /*cellMode=*/true);
    Redraw();
    Click(30, RowY(4)); // the last row
    Key(OruKey::Down);
    EXPECT_EQ(controller->calls.back(), "OnSelect(R4, A)"); // stays, selected again
    Key(OruKey::Tab, 0, OruModifier::Range);                // shift+tab on the first column
    EXPECT_EQ(controller->calls.back(), "OnSelect(R4, A)");
    Key(OruKey::Tab);
    EXPECT_EQ(controller->calls.back(), "OnSelect(R4, B)");
    Key(OruKey::Up);
    EXPECT_EQ(controller->calls.back(), "OnSelect(R3, B)");
    Key(OruKey::Right);
    Key(OruKey::Right);
    EXPECT_EQ(controller->calls.back(), "OnSelect(R3, C)"); // the last column stays
    Key(OruKey::Left);
    EXPECT_EQ(controller->calls.back(), "OnSelect(R3, B)");
}

TEST_F(ListViewInteraction, TypingActivatesTheCursorCellWithItsCharacter) {
    MakeList();
    Redraw();
    Click(30, RowY(2));
    Key('x', 'x');
    EXPECT_EQ(list->GetCharCode(), unsigned('x'));
    EXPECT_EQ(list->GetKeyCodeType(), OruKeyCodeType::Character);
    EXPECT_EQ(controller->calls.back(), "OnActivate(R2)");
    Key(OruKey::Enter);
    EXPECT_EQ(list->GetCharCode(), 13u);
    EXPECT_EQ(list->GetKeyCodeType(), OruKeyCodeType::Special);
    DoubleClick(30, RowY(5));
    EXPECT_EQ(list->GetCharCode(), 13u);
    EXPECT_EQ(controller->calls.back(), "OnActivate(R5)");
}

TEST_F(ListViewInteraction, RightClickAsksTheContextFacetOrFallsBack) {
    MakeList(0, 20, false, /*context=*/true);
    Redraw();
    viewer->InjectMousePress(100, 9, OruMouseButton::Right, 0);
    viewer->InjectMouseRelease(100, 9, OruMouseButton::Right, 0);
    Click(100, RowY(1), OruMouseButton::Right);
    Click(82, 9, OruMouseButton::Right); // a separator: nothing
    EXPECT_EQ(controller->calls,
              (std::vector<std::string>{"OnColHeaderContext(-, B)", "OnCellContext(R1, B)"}));
    list->SetRowHeadersEnabled(true);
    Redraw();
    Click(5, RowY(2), OruMouseButton::Right);
    EXPECT_EQ(controller->calls.back(), "OnRowHeaderContext(R2, )");

    // Without the facet: the view base's context call on the row.
    auto plain = OruAdopt(new OruTestListController(false, false));
    list->SetController(OruIViewController_var(plain.Get()));
    Click(100, RowY(1), OruMouseButton::Right);
    EXPECT_EQ(plain->calls, (std::vector<std::string>{"OnContext(R1)"}));
}

TEST_F(ListViewInteraction, MovesPreSelectAndShapeThePointer) {
    MakeList();
    Redraw();
    Move(100, RowY(1));
    EXPECT_EQ(viewer->GetCursor(), OruPointerShape::Cell);
    EXPECT_EQ(controller->calls.back(), "OnMoveOver(R1)");
    size_t calls = controller->calls.size();
    Move(100, 9);
    EXPECT_EQ(viewer->GetCursor(), OruPointerShape::Header);
    EXPECT_EQ(controller->calls.back(), "OnMoveOver(-)") << "off the rows, the row is let go";
    Move(79, 9);
    EXPECT_EQ(viewer->GetCursor(), OruPointerShape::ResizeHorizontal);
    EXPECT_EQ(controller->calls.size(), calls + 1); // headers pre-select nothing
    Move(100, RowY(2));
    Move(300, RowY(2)); // right of the columns: nothing there
    EXPECT_EQ(controller->calls.back(), "OnMoveOver(-)");
    Move(310, RowY(3));
    EXPECT_EQ(controller->calls.size(), calls + 3) << "told once";
    Leave();
    EXPECT_EQ(controller->calls.back(), "OnMoveOver(-)");
    // The keyboard cursor follows the pointer.
    Move(150, RowY(3));
    EXPECT_EQ(Cursor(), std::make_pair(2, 3));
}

TEST_F(ListViewInteraction, MovesAreNotReportedWithTheirStyle) {
    MakeList(OruListView::StyleNoMoveReport);
    Redraw();
    Move(100, RowY(1));
    Leave();
    EXPECT_TRUE(controller->calls.empty());
    EXPECT_EQ(viewer->GetCursor(), OruPointerShape::Cell);
}

TEST_F(ListViewInteraction, HitsFollowANewColumnOrderAtOnceAndPaintingAtTheNextUpdate) {
    MakeList();
    Redraw();
    list->SetColumnOrder(OruListValOruString{"A"}); // does not invalidate
    Move(100, RowY(1));                             // B was there: now no column
    EXPECT_TRUE(controller->calls.empty());
    Redraw(); // the last update's columns, not a stale mix
    int cells = 0;
    for (const OruRenderPrimitive* p : TextsDrawn())
        cells += p->text == OruUnicodeString("R1 C");
    EXPECT_EQ(cells, 1);
    list->Invalidate();
    Redraw();
    for (const OruRenderPrimitive* p : TextsDrawn())
        EXPECT_NE(p->text, OruUnicodeString("R1 C"));
}

TEST_F(ListViewInteraction, ShowCellScrollsTheCellIntoView) {
    MakeList(0, 100);
    viewer->SetGraphicSize(150, 120); // content 132 × 102 above the horizontal bar
    Redraw();
    EXPECT_EQ(list->ShowCell(2, 50), S_OK);
    Redraw();
    // Column C (140..240) ends at the content's right edge; row 50 is the last whole line.
    EXPECT_EQ(list->GetScrollX(), 240 - 132);
    float x, y, w, h;
    ASSERT_EQ(list->GetRowPosition(51, x, y, w, h), S_OK);
    EXPECT_LE(y + h, 102);
    EXPECT_GT(y + 2 * h, 102);
    EXPECT_EQ(list->ShowCell(3, 0), E_FAIL);
    EXPECT_EQ(list->ShowCell(0, 100), E_FAIL); // no such row, but the column is shown
    EXPECT_EQ(list->GetScrollX(), 0);
}

} // namespace

namespace {

// Hover and tooltip under a still pointer follow the content: a wheel step or a model update
// analyses the pointer again, so the tooltip names the cell under it now and the controller is
// told of the row that came there.
TEST_F(ListViewInteraction, AfterAScrollOrAnUpdateTheTooltipAndHoverFollowThePointer) {
    auto* dialog = new OruViewer(root, "Dialog", 0, Width, Height);
    viewer = dialog->GetVizViewer();
    MakeList(0, 40);
    Redraw();
    OruDialogJournal& journal = OruDialogJournal::Get();
    journal.Clear();
    const int x = 100, y = RowY(1); // column B
    viewer->InjectMouseMove(x, y, 0);
    ASSERT_NE(journal.FindLast("tooltip-show"), nullptr);
    EXPECT_EQ(journal.FindLast("tooltip-show")->text.ToUTF8(), "R1 B");
    EXPECT_EQ(controller->calls.back(), "OnMoveOver(R1)");

    viewer->InjectWheel(x, y, -1, 0); // three rows down under the still pointer
    Redraw();
    const OruDialogJournal::Entry* tip = journal.FindLast("tooltip-show");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text.ToUTF8(), "R4 B");
    EXPECT_TRUE(OruDlgTooltip::IsShown(tip->id));
    EXPECT_EQ(controller->calls.back(), "OnMoveOver(R4)");

    // The model puts other rows there: the pointer is analysed again once the loop runs.
    model->label = [](int row, const std::string& column) {
        return OruUnicodeString(("new " + std::to_string(row) + column).c_str());
    };
    model->Update();
    OruApplication::Get().RunPending();
    EXPECT_EQ(journal.FindLast("tooltip-show")->text.ToUTF8(), "new 4B");
}

} // namespace

namespace {

// With the list controller, Shift extends the selection from the anchor as the page keys move;
// Control+End moves it to the last row instead of toggling that row into it.
TEST_F(ListViewInteraction, ShiftWithThePageKeysExtendsTheSelectionAndControlEndMovesIt) {
    MakeList(0, 100);
    auto* lists = new OruListViewController(list); // the list's controller, under it
    lists->SetSelectBehavior(OruBasicViewController::MultipleSelection);
    Redraw();
    Click(30, RowY(1));
    auto selectedRows = [&] {
        OruListValOruBaseUnknown_var selected;
        lists->GetSelection(selected);
        std::vector<int> rows;
        for (const OruBaseUnknown_var& object : selected)
            for (size_t r = 0; r < model->rows.size(); ++r)
                if (OruIsSameObject(object.Get(), model->rows[r].Get()))
                    rows.push_back(static_cast<int>(r));
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    ASSERT_EQ(selectedRows(), std::vector<int>{1});
    const int page = list->GetVisibleRowCount() - 1;
    ASSERT_GE(page, 1);
    Key(OruKey::PageDown, 0, OruModifier::Range); // Shift
    std::vector<int> range;
    for (int r = 1; r <= 1 + page; ++r)
        range.push_back(r);
    EXPECT_EQ(selectedRows(), range);
    Key(OruKey::End, 0, OruModifier::Toggle); // Control
    EXPECT_EQ(selectedRows(), std::vector<int>{99});
    Key(OruKey::Home, 0, OruModifier::Range | OruModifier::Toggle); // Control+Shift
    EXPECT_EQ(selectedRows().size(), 100u) << "from the anchor, now the last row, to the first";
}

} // namespace
