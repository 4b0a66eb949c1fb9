// A list of 10,000,000 rows: the model is asked only about the rows on screen, and the keyboard
// cursor shows every row whole up to the last one, where scroll positions exceed a float's
// exact range.
#include "OruListViewFixture.h"

#include "OruHostCodes.h"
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

} // namespace
