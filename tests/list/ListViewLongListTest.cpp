// A list of 10,000,000 rows: the model is asked only about the rows on screen, and the keyboard
// cursor shows every row whole up to the last one, where scroll positions exceed a float's
// exact range.
#include "OruListViewFixture.h"

#include "OruHostCodes.h"
#include "OruRecord.h"
#include "OruSampleListModel.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int kRows = 10000000;

// The sample model, counting what the list asks.
class CountingModel : public OruSampleListModel {
public:
    CountingModel() : OruSampleListModel(kRows) {}
    int GetItemCount(const OruBaseUnknown_var& parent) override {
        ++itemCountCalls;
        return OruSampleListModel::GetItemCount(parent);
    }
    HRESULT GetItems(const OruBaseUnknown_var& parent, int first, int count,
                     OruListValOruBaseUnknown_var& items) override {
        ++itemsCalls;
        lastFirst = first;
        lastCount = count;
        return OruSampleListModel::GetItems(parent, first, count, items);
    }
    OruUnicodeString GetLabel(const OruBaseUnknown_var& object, const OruString& c) override {
        asked.insert(GetRowId(object));
        return OruSampleListModel::GetLabel(object, c);
    }
    OruUnicodeString GetIcon(const OruBaseUnknown_var& object, const OruString& c) override {
        asked.insert(GetRowId(object));
        return OruSampleListModel::GetIcon(object, c);
    }
    int GetStyle(const OruBaseUnknown_var& object, const OruString& c) override {
        asked.insert(GetRowId(object));
        return OruSampleListModel::GetStyle(object, c);
    }
    int itemCountCalls = 0, itemsCalls = 0, lastFirst = -1, lastCount = -1;
    std::set<int> asked; // row ids
};

class ListViewLongList : public OruListViewTest {
protected:
    static constexpr int W = 640, H = 400;

    void SetUp() override {
        OruListViewTest::SetUp();
        viewer->SetGraphicSize(W, H);
        counting = OruAdopt(new CountingModel);
        list = new OruListView(viewer, "List", 2);
        OruIColumnModel_var columns;
        list->GetColumnModel(columns);
        OruSampleListModel::AddColumnsTo(columns); // 790 pixels: a horizontal bar
        list->SetModel(OruIViewModel_var(counting.Get()));
        controller = OruAdopt(new OruTestListController(false, false));
        list->SetController(OruIViewController_var(controller.Get()));
    }
    void TearDown() override {
        counting = nullptr;
        OruListViewTest::TearDown();
    }
    // Drags the vertical bar's thumb from its top to the bottom of the bar.
    void ScrollToTheEnd() {
        Press(W - 9, 22);
        Move(W - 9, 200);
        Move(W - 9, H + 50);
        Release(W - 9, H + 50);
    }
    // The 1-based row's line lies whole above the horizontal bar.
    ::testing::AssertionResult ShownWhole(int row) {
        float x, y, w, h;
        if (list->GetRowPosition(row + 1, x, y, w, h) != S_OK)
            return ::testing::AssertionFailure() << "row " << row << " is not on screen";
        if (y < list->GetHeaderHeight() || y + h > H - OruScrollableView::BarThickness)
            return ::testing::AssertionFailure() << "row " << row << " at " << y << ".." << y + h;
        return ::testing::AssertionSuccess();
    }
    int CursorRow() const { return Cursor().second; }

    OruVar<CountingModel> counting;
};

TEST_F(ListViewLongList, ModelIsAskedOnlyAboutTheRowsOnScreen) {
    Redraw();
    EXPECT_EQ(counting->itemCountCalls, 1);
    EXPECT_EQ(counting->itemsCalls, 1);
    // 382 pixels of content hold 23.9 lines of 16: at most two rows more than fit.
    const int fit = (H - OruScrollableView::BarThickness) / kRowHeight;
    EXPECT_LE(counting->lastCount, fit + 2);
    EXPECT_EQ(list->GetWindow().Size(), counting->lastCount);
    for (int id : counting->asked)
        EXPECT_LT(id, counting->lastCount) << "asked about a row off screen";

    Redraw(); // nothing changed: no state update
    EXPECT_EQ(counting->itemCountCalls, 1);
    EXPECT_EQ(counting->itemsCalls, 1);

    // Each scroll is one state update with one question of each.
    Move(100, 100);
    for (int notch = 1; notch <= 3; ++notch) {
        viewer->InjectWheel(100, 100, -1, 0);
        Redraw();
        EXPECT_EQ(counting->itemCountCalls, 1 + notch);
        EXPECT_EQ(counting->itemsCalls, 1 + notch);
        EXPECT_EQ(counting->lastFirst, 3 * notch);
    }
    counting->asked.clear();
    ScrollToTheEnd();
    Redraw();
    EXPECT_EQ(counting->itemCountCalls, 5);
    EXPECT_EQ(counting->itemsCalls, 5);
    EXPECT_EQ(counting->lastFirst + counting->lastCount, kRows);
    EXPECT_LE(static_cast<int>(counting->asked.size()), counting->lastCount);
    // Only the window's rows stay alive in the model, whatever was scrolled past.
    EXPECT_LE(counting->CountLiveRows(), fit + 2);
}

TEST_F(ListViewLongList, CursorShowsEveryRowWholeDownToTheLast) {
    // Rows of 14 pixels (texts of 10): there a float position near the end falls up to 8
    // pixels off a row's top.
    list->SetTextSize(10);
    Redraw();
    ASSERT_EQ(list->GetRowHeight(), 14);
    ScrollToTheEnd();
    Redraw();
    ASSERT_TRUE(ShownWhole(kRows - 1));
    // 3,000 rows up with the wheel, then the cursor goes down one row at a time.
    Move(100, 100);
    viewer->InjectWheel(100, 100, 1000, 0);
    Redraw();
    const int start = list->GetFirstRow();
    ASSERT_LT(start, kRows - 2900);
    Click(100, 16 + 7);
    ASSERT_EQ(CursorRow(), start);
    for (int row = start + 1; row < kRows; ++row) {
        Key(OruKey::Down);
        ASSERT_EQ(CursorRow(), row);
        ASSERT_TRUE(ShownWhole(row));
        OruString column;
        OruBaseUnknown_var object;
        ASSERT_EQ(list->GetCursor(column, object), S_OK);
        ASSERT_EQ(counting->GetRowId(object), row) << "selected another row";
    }
    Key(OruKey::Down); // on the last row: stays and is selected again
    EXPECT_EQ(CursorRow(), kRows - 1);
    EXPECT_TRUE(ShownWhole(kRows - 1));
    Redraw();
    EXPECT_TRUE(ShownWhole(kRows - 1));
}

TEST_F(ListViewLongList, PageHomeAndEndKeysMoveTheCursorAndKeepItInView) {
    Redraw();
    Click(180, 16 + 18 + 8); // the second row, column 1
    ASSERT_EQ(Cursor(), std::make_pair(1, 1));
    OruRecord::GetMain()->StartCapture();
    // 382 pixels below an 18-pixel header: 23 lines start inside, 22 of them whole.
    const int page = list->GetVisibleRowCount() - 1;
    ASSERT_EQ(page, 22);
    OruIColumnModel_var columns;
    list->GetColumnModel(columns);
    OruListValOruString order;
    columns->GetColumnOrder(order);
    const int last = order.Size() - 1; // every column is shown
    struct Step {
        const char* what;
        unsigned key;
        int modifiers; // pointer bits, as the keyboard's raw input takes them
        int column, row;
        int pages = 0; // else the row is the one before, this many pages of whole rows on
    };
    const Step steps[] = {
        {"Page Down", OruKey::PageDown, 0, 1, 0, 1},
        {"Page Down", OruKey::PageDown, 0, 1, 0, 1},
        {"Page Up", OruKey::PageUp, 0, 1, 0, -1},
        {"End", OruKey::End, 0, last, 1 + page},
        {"Home", OruKey::Home, 0, 0, 1 + page},
        {"Ctrl+End", OruKey::End, OruModifier::Toggle, 0, kRows - 1},
        {"Page Down on the last row", OruKey::PageDown, 0, 0, kRows - 1},
        {"Page Up", OruKey::PageUp, 0, 0, 0, -1},
        {"Ctrl+Home", OruKey::Home, OruModifier::Toggle, 0, 0},
        {"Page Up on the first row", OruKey::PageUp, 0, 0, 0},
    };
    size_t recorded = OruRecord::GetMain()->GetEntries().size();
    for (Step s : steps) {
        // Whole rows shown now: one fewer than the lines whose top is inside.
        if (s.pages)
            s.row = Cursor().second + s.pages * (list->GetVisibleRowCount() - 1);
        controller->calls.clear();
        Key(s.key, 0, s.modifiers);
        EXPECT_EQ(Cursor(), std::make_pair(s.column, s.row)) << s.what;
        EXPECT_TRUE(ShownWhole(s.row)) << s.what;
        OruString column;
        OruBaseUnknown_var object;
        ASSERT_EQ(list->GetCursor(column, object), S_OK) << s.what;
        EXPECT_EQ(counting->GetRowId(object), s.row) << s.what;
        ASSERT_EQ(controller->calls.size(), 1u) << s.what;
        EXPECT_EQ(controller->calls[0].rfind("OnSelect(", 0), 0u) << s.what;
        // Recorded as a click on the cell would be.
        const auto& entries = OruRecord::GetMain()->GetEntries();
        ASSERT_EQ(entries.size(), ++recorded) << s.what;
        EXPECT_STREQ(entries.back().marshal.Items().at(2).bytes.c_str(), "OnSelect") << s.what;
    }
    OruRecord::GetMain()->Stop();
    // End shows the last column whole: the content is scrolled to its right edge.
    Key(OruKey::End);
    EXPECT_FLOAT_EQ(list->GetHorizontalScrollPosition(),
                    list->GetVirtualWidth() - (W - OruScrollableView::BarThickness));
    Key(OruKey::Home);
    EXPECT_FLOAT_EQ(list->GetHorizontalScrollPosition(), 0);
}

} // namespace
