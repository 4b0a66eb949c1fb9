// The geometry of a list view, shared by its paint, pick and hit-test passes so that what is drawn
// and what is clicked cannot drift apart. A value the view fills at each state update; every
// operation is pure. Coordinates are view-local pixels (x to the right, y downwards) unless said
// otherwise; rows are model rows counted from 0, lines the lines on screen under the header,
// counted from 0; columns are indexes among the visible columns, left to right.
//
// The scroll positions are doubles: a list of 10,000,000 rows of 20 pixels is 200,000,000
// pixels high, where a float is exact only to 16 pixels, so a row's top would not land on its
// line and the keyboard cursor could not show every row.
#pragma once

#include "OruListViewMetrics.h"
#include "OruViewExport.h"

#include <vector>

class ORUVIEW_API OruListViewLayout {
public:
    // Inputs -------------------------------------------------------------------------------------
    OruListViewMetrics metrics;
    std::vector<int> widths; // of the visible columns, left to right
    double scrollX = 0;      // content pixels scrolled out at the left
    double scrollY = 0;      // content pixels scrolled out at the top
    bool rowHeaders = false; // a column of row-header boxes at the left
    int rowHeaderWidth = 18;
    float viewWidth = 0, viewHeight = 0;
    float viewerWidth = 1280; // columns that start at or beyond it are not placed
    bool inAdaptor = false;   // hosted in a widget: every column is placed
    int itemCount = 0;

    // Rows ---------------------------------------------------------------------------------------
    struct RowRange {
        int first = 0;
        int count = 0; // 0 or less when there is no row to show
    };
    // The model row on the first line.
    int FirstRow() const;
    // The rows to fetch: those on screen and at most two more.
    RowRange Window() const;
    // How many of lineCount lines have their top inside the view.
    int VisibleRowCount(int lineCount) const;
    // Every row, one blank line, the header.
    double VirtualHeight() const;
    // The widths of the columns, one row height more for a header to the right edge, the row
    // headers.
    float ContentWidth(bool headerToRightEdge) const;
    // The height the pick pass covers.
    float PickHeight() const;

    // Columns ------------------------------------------------------------------------------------
    struct Placed {
        int column;
        float x, w;
    };
    // The columns on screen with their left edges: from −scrollX (after the row headers), those
    // entirely left of 0 skipped, stopping at the first that starts at or beyond the viewer's
    // width (neither test when inAdaptor).
    std::vector<Placed> PlaceColumns() const;
    // The right edge of the last column.
    float EndOfColumns() const;
    // Content pixels left of a column (the row headers not counted).
    double LeftOf(int column) const;
    double SumOfWidths() const;

    // Hits ---------------------------------------------------------------------------------------
    struct Hit {
        bool found = false;
        int column = -1; // -1 when nothing is found
        int line = -1;   // -1 in the header
        bool inHeader = false;
        bool onSeparator = false; // within 4 pixels of a column's right edge, in the header
        bool inRowHeader = false;
    };
    // The column whose right edge plus 4 pixels lies right of x, then the header or one of
    // lineCount lines.
    Hit HitTest(float x, float y, int lineCount) const;
    // The cell under (x, y) without margins: the column (-1 right of the columns, then row -1
    // too) and the model row, unchecked against the rows (negative over the header).
    void CellAt(float x, float y, int& column, int& row) const;

    // Scrolling to a cell ------------------------------------------------------------------------
    // The horizontal scroll that shows column; false when it is shown already.
    bool ScrollXToShow(int column, double& x) const;
    // The vertical scroll that shows row whole, given how many lines are visible; false when it
    // is shown already.
    bool ScrollYToShow(int row, int visibleRowCount, double& y) const;

    // The rectangle of a line across the columns.
    void LineRect(int line, float& x, float& y, float& w, float& h) const;
    // A row header's box, one pixel inside its place: line -1 is the one on the header line, the
    // others are those of the lines on screen (from 0). Row headers do not scroll.
    void RowHeaderBox(int line, float& x, float& y, float& w, float& h) const;
};
