// The list's geometry on plain values: metrics, the window of rows, column placement, the hit
// tests, the scrolling that shows a cell and the parts of a cell.
#include "OruListCellLayout.h"
#include "OruListViewLayout.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ListViewMetrics, FollowTheTextHeight) {
    OruListViewMetrics none = OruListViewMetrics::WithoutFont();
    EXPECT_EQ(none.rowHeight, 20);
    EXPECT_EQ(none.headerHeight, 22);
    EXPECT_EQ(none.iconSize, 20);
    EXPECT_EQ(none.textHeight, 16);
    EXPECT_EQ(none.textAscent, 12);

    OruListViewMetrics twelve = OruListViewMetrics::ForText(9, 12);
    EXPECT_EQ(twelve.rowHeight, 16);
    EXPECT_EQ(twelve.headerHeight, 18);
    EXPECT_EQ(twelve.iconSize, 16);
}

TEST(ListViewMetrics, DefaultFontHeightTakesPositiveNumbersOnly) {
    const struct {
        const char* text;
        int height;
    } cases[] = {{nullptr, 0}, {"", 0},    {"-3", 0}, {"12", 12},
                 {"12px", 12}, {"abc", 0}, {"0", 0},  {"99999999999999", INT_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(OruListViewMetrics::ParseDefaultFontHeight(c.text), c.height)
            << (c.text ? c.text : "null");
}

TEST(ListViewMetrics, AutomaticWidth) {
    OruListViewMetrics m = OruListViewMetrics::WithoutFont(); // rows 20, icons 20
    // An empty column (no row on screen) gets two row heights.
    EXPECT_EQ(m.AutoColumnWidth({}, {}, -1, false), 40);
    // The widest cell: its text, the icon room and 10 pixels, plus its own icon image.
    EXPECT_EQ(m.AutoColumnWidth({30, 55.5f, 12}, {0, 0, 16}, -1, false), 85);
    EXPECT_EQ(m.AutoColumnWidth({30, 40, 60}, {0, 0, 16}, -1, false), 106);
    // The title when measured: its width and 20, and room for the arrow in the sorted column.
    EXPECT_EQ(m.AutoColumnWidth({10}, {0}, 100, false), 120);
    EXPECT_EQ(m.AutoColumnWidth({10}, {0}, 100, true), 144);
}

// A list of three columns of 100, 50 and 80 pixels in a view of 200 × 100 pixels, rows of 20
// under a header of 22.
OruListViewLayout ThreeColumns() {
    OruListViewLayout layout;
    layout.metrics = OruListViewMetrics::WithoutFont();
    layout.widths = {100, 50, 80};
    layout.viewWidth = 200;
    layout.viewHeight = 100;
    layout.itemCount = 1000;
    return layout;
}

TEST(ListViewLayout, WindowHoldsTheRowsOnScreenAndAtMostTwoMore) {
    const struct {
        double scrollY;
        int itemCount;
        int first, count;
    } cases[] = {
        {0, 1000, 0, 7},          // 5 lines fit in 100 pixels
        {19.9, 1000, 0, 7},       // a part of a row scrolled out keeps it first
        {410, 1000, 20, 7},       //
        {19900, 1000, 995, 5},    // the last rows
        {0, 0, 0, 0},             // empty
        {30000, 1000, 1500, -500} // beyond the end: nothing to fetch
    };
    for (const auto& c : cases) {
        OruListViewLayout layout = ThreeColumns();
        layout.scrollY = c.scrollY;
        layout.itemCount = c.itemCount;
        OruListViewLayout::RowRange range = layout.Window();
        EXPECT_EQ(range.first, c.first) << c.scrollY;
        EXPECT_EQ(range.count, c.count) << c.scrollY;
    }
}

TEST(ListViewLayout, VisibleRowsAreTheLinesWhoseTopIsInTheView) {
    OruListViewLayout layout = ThreeColumns();
    EXPECT_EQ(layout.VisibleRowCount(7), 4); // tops at 22, 42, 62, 82
    EXPECT_EQ(layout.VisibleRowCount(2), 2);
    EXPECT_EQ(layout.VisibleRowCount(0), 0);
    layout.viewHeight = 22;
    EXPECT_EQ(layout.VisibleRowCount(7), 0);
}

TEST(ListViewLayout, SizesOfTheContent) {
    OruListViewLayout layout = ThreeColumns();
    EXPECT_EQ(layout.VirtualHeight(), 1001 * 20 + 22);
    EXPECT_EQ(layout.ContentWidth(false), 230);
    EXPECT_EQ(layout.ContentWidth(true), 250);
    layout.rowHeaders = true;
    EXPECT_EQ(layout.ContentWidth(false), 248);
    // The pick area: the rows left below the first line, at most the view.
    layout.itemCount = 2;
    EXPECT_EQ(layout.PickHeight(), 82);
    layout.itemCount = 1000;
    EXPECT_EQ(layout.PickHeight(), 100);
}

TEST(ListViewLayout, PlacesTheColumnsOnScreen) {
    using Placed = OruListViewLayout::Placed;
    auto placed = [](const OruListViewLayout& layout) {
        std::vector<std::vector<float>> out;
        for (const Placed& p : layout.PlaceColumns())
            out.push_back({float(p.column), p.x, p.w});
        return out;
    };
    OruListViewLayout layout = ThreeColumns();
    using Rows = std::vector<std::vector<float>>;
    EXPECT_EQ(placed(layout), (Rows{{0, 0, 100}, {1, 100, 50}, {2, 150, 80}}));
    layout.scrollX = 120; // the first column is entirely left of the view
    EXPECT_EQ(placed(layout), (Rows{{1, -20, 50}, {2, 30, 80}}));
    layout.scrollX = 100; // its right edge at 0 still counts
    EXPECT_EQ(placed(layout), (Rows{{0, -100, 100}, {1, 0, 50}, {2, 50, 80}}));
    layout.scrollX = 0;
    layout.viewerWidth = 150; // stops at the first column starting at the viewer's width
    EXPECT_EQ(placed(layout), (Rows{{0, 0, 100}, {1, 100, 50}}));
    layout.inAdaptor = true; // hosted: every column
    layout.scrollX = 120;
    EXPECT_EQ(placed(layout), (Rows{{0, -120, 100}, {1, -20, 50}, {2, 30, 80}}));
    layout = ThreeColumns();
    layout.rowHeaders = true;
    EXPECT_EQ(placed(layout), (Rows{{0, 18, 100}, {1, 118, 50}, {2, 168, 80}}));
    EXPECT_EQ(layout.EndOfColumns(), 248);
}

TEST(ListViewLayout, HitTestFindsColumnsSeparatorsHeaderAndLines) {
    const struct {
        float x, y;
        bool rowHeaders;
        bool found;
        int column, line;
        bool inHeader, onSeparator, inRowHeader;
    } cases[] = {
        {50, 5, false, true, 0, -1, true, false, false},       // a header
        {95, 5, false, true, 0, -1, true, false, false},       // 5 pixels left of the edge
        {97, 5, false, true, 0, -1, true, true, false},        // the separator, left of the edge
        {103, 5, false, true, 0, -1, true, true, false},       // 3 pixels right of the edge
        {104, 5, false, true, 1, -1, true, false, false},      // the next column
        {103, 30, false, true, 0, 0, false, false, false},     // a cell: no separator there
        {160, 99, false, true, 2, 3, false, false, false},     // the fourth line
        {160, 102, false, false, -1, -1, false, false, false}, // past the lines
        {240, 5, false, false, -1, -1, false, false, false},   // right of the columns
        {10, 30, true, true, 0, 0, false, false, true},        // in the row headers
        {115, 5, true, true, 0, -1, true, true, false},        // edges move by the row headers
    };
    for (const auto& c : cases) {
        OruListViewLayout layout = ThreeColumns();
        layout.rowHeaders = c.rowHeaders;
        OruListViewLayout::Hit hit = layout.HitTest(c.x, c.y, 4);
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(hit.found, c.found);
        EXPECT_EQ(hit.column, c.column);
        EXPECT_EQ(hit.line, c.line);
        EXPECT_EQ(hit.inHeader, c.inHeader);
        EXPECT_EQ(hit.onSeparator, c.onSeparator);
        EXPECT_EQ(hit.inRowHeader, c.inRowHeader);
    }
    OruListViewLayout scrolled = ThreeColumns();
    scrolled.scrollX = 40; // hits are in content pixels
    EXPECT_EQ(scrolled.HitTest(63, 5, 4).onSeparator, true);
}

TEST(ListViewLayout, CellAtHasNoMarginAndCountsModelRows) {
    OruListViewLayout layout = ThreeColumns();
    layout.scrollY = 410; // row 20 first
    int column = 0, row = 0;
    layout.CellAt(99, 30, column, row);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 20);
    layout.CellAt(100, 61, column, row);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 21);
    layout.CellAt(10, 10, column, row); // over the header: the row above the first
    EXPECT_EQ(row, 19);
    layout.CellAt(230, 30, column, row); // right of the columns
    EXPECT_EQ(column, -1);
    EXPECT_EQ(row, -1);
}

TEST(ListViewLayout, ScrollingThatShowsACell) {
    OruListViewLayout layout = ThreeColumns(); // 4 visible lines, 3 whole
    double y = -1;
    EXPECT_FALSE(layout.ScrollYToShow(2, 4, y));
    EXPECT_TRUE(layout.ScrollYToShow(3, 4, y)); // partly hidden: scrolled by one line
    EXPECT_EQ(y, 20);
    layout.scrollY = 400;
    EXPECT_TRUE(layout.ScrollYToShow(5, 4, y)); // above
    EXPECT_EQ(y, 100);
    // With one visible line the row goes to that line, not above the view.
    EXPECT_TRUE(layout.ScrollYToShow(30, 1, y));
    EXPECT_EQ(y, 600);

    double x = -1;
    layout.viewWidth = 120;
    EXPECT_FALSE(layout.ScrollXToShow(0, x));
    EXPECT_TRUE(layout.ScrollXToShow(2, x)); // right of the view: its right edge at the view's
    EXPECT_EQ(x, 110);
    layout.scrollX = 110;
    EXPECT_TRUE(layout.ScrollXToShow(0, x)); // left of the view
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(layout.ScrollXToShow(3, x));
    EXPECT_FALSE(layout.ScrollXToShow(-1, x));
}

TEST(ListViewLayout, EveryRowOfTenMillionIsShownWhole) {
    // Row tops near the end of a long list lie beyond a float's exact range (16 pixels there):
    // with float positions, rows of 14 or 28 pixels (texts of 10 and 24) end partly under the
    // bottom edge however often the cursor asks for them. Kept in double, each is shown whole.
    for (OruListViewMetrics metrics :
         {OruListViewMetrics::WithoutFont(), OruListViewMetrics::ForText(8, 10),
          OruListViewMetrics::ForText(18, 24), OruListViewMetrics::ForText(13.5f, 17.5f)}) {
        OruListViewLayout layout = ThreeColumns();
        layout.metrics = metrics;
        layout.viewHeight = 82; // above a horizontal bar
        layout.itemCount = 10000000;
        layout.scrollY = layout.VirtualHeight() - layout.viewHeight; // scrolled to the end
        for (int row = layout.itemCount - 3000; row < layout.itemCount; ++row) {
            OruListViewLayout::RowRange window = layout.Window();
            int vrc = layout.VisibleRowCount(window.count);
            double y;
            if (layout.ScrollYToShow(row, vrc, y))
                layout.scrollY = y;
            int line = row - layout.FirstRow();
            ASSERT_GE(line, 0) << metrics.rowHeight << " " << row;
            ASSERT_LE(metrics.headerHeight + (line + 1) * metrics.rowHeight, layout.viewHeight)
                << metrics.rowHeight << " " << row;
        }
    }
}

TEST(ListViewLayout, LineRectangleSpansTheColumnsWithinTheView) {
    OruListViewLayout layout = ThreeColumns();
    float x, y, w, h;
    layout.LineRect(2, x, y, w, h);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 62);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 20);
    layout.scrollX = 100;
    layout.LineRect(0, x, y, w, h);
    EXPECT_EQ(w, 130);
}

TEST(ListViewLayout, RowHeadersStandStillAtTheLeft) {
    OruListViewLayout layout = ThreeColumns(); // rows of 20 under a header of 22
    layout.scrollY = 500;
    const struct {
        int line;
        float y, h;
    } cases[] = {{-1, 1, 20}, {0, 23, 18}, {3, 83, 18}};
    for (const auto& c : cases) {
        float x, y, w, h;
        layout.RowHeaderBox(c.line, x, y, w, h);
        EXPECT_EQ(x, 1) << c.line;
        EXPECT_EQ(w, 16) << c.line;
        EXPECT_EQ(y, c.y) << c.line;
        EXPECT_EQ(h, c.h) << c.line;
    }
}

TEST(ListCellLayout, IconAndTextFollowTheCellStyle) {
    // A cell of 100 pixels at (10, 42) with rows of 20, text 16 high (ascent 12), icons of 20.
    using Box = OruListCellLayout::Box;
    const struct {
        const char* what;
        int style;
        bool hasIcon;
        float textWidth;
        float limit;
        Box icon, text;
    } cases[] = {
        {"plain", 0, true, 30, 68, {11, 44, 20, 16}, {34, 44, 30, 16}},
        {"indented icon", 0x2000000, true, 30, 68, {13, 44, 20, 16}, {34, 44, 30, 16}},
        {"no icon", 0, false, 30, 88, {11, 52, 0, 0}, {14, 44, 30, 16}},
        {"right aligned", 0x800, true, 30, 68, {56, 44, 20, 16}, {76, 44, 30, 16}},
        {"right aligned wins", 0x800 | 0x1000000, true, 30, 68, {56, 44, 20, 16}, {76, 44, 30, 16}},
        {"icon at right", 0x1000000, true, 30, 68, {90, 44, 20, 16}, {11, 44, 30, 16}},
        {"right aligned, no icon", 0x800, false, 30, 88, {76, 52, 0, 0}, {76, 44, 30, 16}},
    };
    for (const auto& c : cases) {
        OruListCellLayout cell;
        cell.metrics = OruListViewMetrics::WithoutFont();
        cell.x = 10;
        cell.y = 42;
        cell.w = 100;
        cell.style = c.style;
        cell.hasIcon = c.hasIcon;
        cell.iconHeight = 16;
        EXPECT_EQ(cell.TextLimit(), c.limit) << c.what;
        const Box icon = cell.Icon(c.textWidth), text = cell.Text(c.textWidth);
        EXPECT_EQ(icon.x, c.icon.x) << c.what;
        EXPECT_EQ(icon.y, c.icon.y) << c.what;
        EXPECT_EQ(icon.w, c.icon.w) << c.what;
        EXPECT_EQ(icon.h, c.icon.h) << c.what;
        EXPECT_EQ(text.x, c.text.x) << c.what;
        EXPECT_EQ(text.y, c.text.y) << c.what;
        EXPECT_EQ(text.w, c.text.w) << c.what;
        EXPECT_EQ(text.h, c.text.h) << c.what;
        // The background is the whole cell; the frame stays one pixel inside it.
        const Box back = cell.Background(), frame = cell.Frame();
        EXPECT_EQ(back.x, 10);
        EXPECT_EQ(back.y, 42);
        EXPECT_EQ(back.w, 100);
        EXPECT_EQ(back.h, 20);
        EXPECT_EQ(frame.w, 99);
        EXPECT_EQ(frame.h, 19);
    }
}

} // namespace
