/*
 * Computes where rows, columns and headers lie, and finds the cell under a point, from the
 * metrics, column widths, scroll offsets and view size. The methods change nothing in the layout,
 * so its fields have to be up to date before a call. Row arithmetic runs in wider types and is
 * brought back to int at the end. rowHeight is used as a divisor and must not be zero.
 */
#include "OruListViewLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// A row count or index from a double, saturated to the int range.
int ToInt(double value) {
    // The negated test also catches NaN, for which the cast below would be undefined.
    if (!(value > INT_MIN))
        return INT_MIN;
    if (value >= INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}
} // namespace

// Rows -------------------------------------------------------------------------------------------

int OruListViewLayout::FirstRow() const {
    // The margin absorbs the rounding of row · rowHeight / rowHeight for row heights that are
    // not integers; it is far below a pixel.
    return ToInt(std::floor(scrollY / metrics.rowHeight + 1e-6));
}

// With rowHeight 20, viewHeight 105, scrollY 50 and 100 items, first is 2, fit is 6 and last is 8,
// so count is 7. An empty list gives 0, and a scroll beyond the last item can give a negative
// count.
OruListViewLayout::RowRange OruListViewLayout::Window() const {
    RowRange range;
    range.first = FirstRow();
    int fit = ToInt(viewHeight / metrics.rowHeight + 1);
    long long last =
        std::min<long long>(static_cast<long long>(range.first) + fit, itemCount - 1LL);
    range.count = static_cast<int>(std::max<long long>(last - range.first + 1, INT_MIN));
    return range;
}

// A line counts as soon as its top is inside the view, even if it is cut off below. With header
// 24, step 20 and viewHeight 100 the tops are 24, 44, 64 and 84, so the result is 4 at most.
int OruListViewLayout::VisibleRowCount(int lineCount) const {
    int top = static_cast<int>(metrics.headerHeight);
    int step = static_cast<int>(metrics.rowHeight);
    int k = 0;
    while (k < lineCount && top + static_cast<long long>(k) * step < viewHeight)
        ++k;
    return k;
}

double OruListViewLayout::VirtualHeight() const {
    // One row more than the items leaves blank room below the last one; the cast comes first so
    // that the addition cannot overflow.
    return (static_cast<double>(itemCount) + 1) * metrics.rowHeight + metrics.headerHeight;
}

float OruListViewLayout::ContentWidth(bool headerToRightEdge) const {
    double w = SumOfWidths();
    if (headerToRightEdge)
        w += metrics.rowHeight;
    if (rowHeaders)
        w += rowHeaderWidth;
    return static_cast<float>(w);
}

float OruListViewLayout::PickHeight() const {
    double s = std::floor(scrollY);
    if (inAdaptor)
        return static_cast<float>(viewHeight + 2 * s);
    // Only whole rows scrolled off are taken away: at scrollY 50 with rowHeight 20 that is 40, not
    // 50.
    double rowsAbove = std::floor(s / metrics.rowHeight) * metrics.rowHeight;
    double h = std::floor(VirtualHeight() - rowsAbove);
    return static_cast<float>(std::min(h, static_cast<double>(viewHeight)));
}

// Columns ----------------------------------------------------------------------------------------

std::vector<OruListViewLayout::Placed> OruListViewLayout::PlaceColumns() const {
    std::vector<Placed> placed;
    double x = -scrollX + (rowHeaders ? rowHeaderWidth : 0);
    for (size_t i = 0; i < widths.size(); ++i) {
        double w = widths[i];
        if (!inAdaptor) {
            if (x >= viewerWidth)
                break;
            // A column left of the view is skipped but still moves x on, so an entry's position in
            // the result is not its column number; Placed carries that.
            if (x + w < 0) {
                x += w;
                continue;
            }
        }
        placed.push_back({static_cast<int>(i), static_cast<float>(x), static_cast<float>(w)});
        x += w;
    }
    return placed;
}

float OruListViewLayout::EndOfColumns() const {
    return static_cast<float>(-scrollX + (rowHeaders ? rowHeaderWidth : 0) + SumOfWidths());
}

double OruListViewLayout::LeftOf(int column) const {
    double left = 0;
    for (int i = 0; i < column && i < static_cast<int>(widths.size()); ++i)
        left += widths[static_cast<size_t>(i)];
    return left;
}

double OruListViewLayout::SumOfWidths() const { return LeftOf(static_cast<int>(widths.size())); }

// Hits -------------------------------------------------------------------------------------------

OruListViewLayout::Hit OruListViewLayout::HitTest(float x, float y, int lineCount) const {
    Hit hit;
    hit.inRowHeader = rowHeaders && x < rowHeaderWidth;
    double xs = x + scrollX;
    double edge = rowHeaders ? rowHeaderWidth : 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        edge += widths[i];
        // A column reaches 4 pixels past its right edge, so that both sides of a separator belong
        // to the column on its left. With a first column 100 wide, no row headers and no scroll, x
        // = 102 gives column 0.
        if (edge + 4 > xs) {
            hit.column = static_cast<int>(i);
            hit.onSeparator = xs > edge - 4 && y < metrics.headerHeight;
            break;
        }
    }
    if (hit.column < 0)
        return hit;
    if (y < metrics.headerHeight) {
        hit.inHeader = true;
        hit.found = true;
        return hit;
    }
    int k = ToInt((y - metrics.headerHeight) / metrics.rowHeight);
    if (k >= 0 && k < lineCount) {
        hit.line = k;
        hit.found = true;
    } else {
        hit.column = -1;
    }
    return hit;
}

// Unlike HitTest this has no margin at the edges and gives a row of the whole list, not a shown
// line. The row is not checked against itemCount.
void OruListViewLayout::CellAt(float x, float y, int& column, int& row) const {
    column = -1;
    row = -1;
    double xs = x + scrollX;
    double edge = rowHeaders ? rowHeaderWidth : 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        edge += widths[i];
        if (edge > xs) {
            column = static_cast<int>(i);
            break;
        }
    }
    if (column < 0)
        return;
    // Rounding down keeps a point just above the first line at -1, where a plain cast would give
    // 0.
    int line = ToInt(std::floor((y - metrics.headerHeight) / metrics.rowHeight));
    row = ToInt(static_cast<double>(FirstRow()) + line);
}

// Scrolling to a cell ----------------------------------------------------------------------------

bool OruListViewLayout::ScrollXToShow(int column, double& x) const {
    if (column < 0 || column >= static_cast<int>(widths.size()))
        return false;
    double left = LeftOf(column);
    double w = widths[static_cast<size_t>(column)];
    if (left + w > scrollX + viewWidth) {
        // A column wider than the view shows its left edge. With viewWidth 200 and left 300, a
        // width of 80 scrolls to 180 and a width of 250 to 300.
        x = std::min(left, left + w - viewWidth);
        return x != scrollX;
    }
    if (left < scrollX) {
        x = left;
        return true;
    }
    return false;
}

bool OruListViewLayout::ScrollYToShow(int row, int visibleRowCount, double& y) const {
    int first = FirstRow();
    if (row < first) {
        y = static_cast<double>(row) * metrics.rowHeight;
        return true;
    }
    // The last visible line may be cut off, so it counts as not shown. With first 10 and 5 visible
    // lines, row 14 makes row 11 the top and lands on the fourth line.
    if (row >= static_cast<long long>(first) - 1 + visibleRowCount) {
        // Below two visible lines the row goes to the first line rather than above the view.
        long long top = std::min<long long>(static_cast<long long>(row) - visibleRowCount + 2, row);
        y = static_cast<double>(top) * metrics.rowHeight;
        return y != scrollY;
    }
    return false;
}

void OruListViewLayout::LineRect(int line, float& x, float& y, float& w, float& h) const {
    x = 0;
    y = static_cast<float>(line * static_cast<double>(metrics.rowHeight) + metrics.headerHeight);
    h = metrics.rowHeight;
    w = static_cast<float>(std::min<double>(viewWidth, SumOfWidths() - scrollX));
}

void OruListViewLayout::RowHeaderBox(int line, float& x, float& y, float& w, float& h) const {
    x = 1;
    w = rowHeaderWidth - 2.0f;
    if (line < 0) {
        y = 1;
        h = metrics.headerHeight - 2;
        return;
    }
    // Whole pixels, as in VisibleRowCount, which drops the fractions in the same way.
    const int rowHeight = static_cast<int>(metrics.rowHeight);
    y = static_cast<int>(metrics.headerHeight) + static_cast<float>(line) * rowHeight + 1;
    h = rowHeight - 2.0f;
}
