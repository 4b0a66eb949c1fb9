// The list editor's cell geometry: where a cell lies in the view and on the screen, scrolling a
// cell partly out of the view into it. The columns' edges are the painted cells' edges
// (OruListViewLayout) and the popup covers the cell's frame (OruListCellLayout).
#include "OruListCellLayout.h"
#include "OruListEditor.h"
#include "OruListViewLayout.h"

#include "OruIVidViewAdaptor.h"

#include "OruDialog.h"
#include "OruVizViewer.h"

void OruListEditor::GetItemLineNumber(const OruBaseUnknown_var& object, int& line) {
    line = 0;
    const OruListViewLayout& layout = GetLayout();
    const float rowHeight = layout.metrics.rowHeight;
    if (rowHeight <= 0)
        return;
    const int lines = static_cast<int>(layout.viewHeight / rowHeight +
                                       static_cast<int>(layout.scrollY / rowHeight) + 1) -
                      1;
    const OruListValOruBaseUnknown_var& window = GetWindow();
    OruBaseUnknown* wanted = GetStablePointer(object);
    for (int i = 1; i <= window.Size() && i <= lines; ++i) {
        if (!window[i])
            return;
        if (GetStablePointer(window[i]) == wanted) {
            line = i;
            return;
        }
    }
}

void OruListEditor::GetRowBounds(OruBaseUnknown_var object, int& top, int& height) {
    Update();
    int line = 0;
    GetItemLineNumber(object, line);
    if (!line)
        return;
    const OruListViewLayout& layout = GetLayout();
    height = static_cast<int>(layout.metrics.rowHeight);
    top = static_cast<int>((line - 1) * layout.metrics.rowHeight + layout.metrics.headerHeight);
    if (GetVIDAdaptorFlag()) {
        int x = 0, y = 0, w = 0, h = 0;
        GetPosition(x, y, w, h);
        top += static_cast<int>(GetScrollY()) + static_cast<int>(y * GetViewerDensity());
    }
}

void OruListEditor::GetColumnBounds(const OruString& column, int& left, int& width) {
    OruListValOruString visible;
    VisibleColumns(visible);
    const int index = visible.Locate(column) - 1;
    if (index < 0)
        return;
    const OruListViewLayout& layout = GetLayout();
    left = static_cast<int>(layout.LeftOf(index));
    width = GetColumnWidth(column);
    if (GetVIDAdaptorFlag()) {
        int x = 0, y = 0, w = 0, h = 0;
        GetPosition(x, y, w, h);
        left += static_cast<int>(x * GetViewerDensity());
        if (GetRowHeadersEnabled())
            left += 2 + layout.rowHeaderWidth;
        return;
    }
    AdjustColumnBounds(left, width);
}

void OruListEditor::AdjustColumnBounds(int& left, int& width) {
    // View pixels: the view's left edge is 0.
    int x = 0, y = 0, viewWidth = 0, viewHeight = 0;
    GetPosition(x, y, viewWidth, viewHeight);
    x = 0;
    const int rowHeaders = GetRowHeadersEnabled() ? GetLayout().rowHeaderWidth : 0;
    // The vertical bar takes its thickness at density 1.
    const bool bar = GetVirtualHeight() > static_cast<float>(viewHeight);
    const int margin = rowHeaders + (bar ? BarThickness : 0);
    const int contentLeft = left;
    left -= static_cast<int>(GetScrollX());
    bool scrolled = false;
    if (left + width > viewWidth - margin) {
        SetScrollX(GetScrollX() + static_cast<float>(width - viewWidth + left + margin), 0);
        left = viewWidth - width - margin;
        scrolled = true;
    }
    if (left < x) {
        // Wider than the view: its left edge is shown.
        SetScrollX(static_cast<float>(contentLeft), 0);
        left = x;
        scrolled = false;
    }
    left += rowHeaders;
    if (left + width > viewWidth) {
        if (!scrolled)
            width = viewWidth - margin;
        else
            width = bar ? viewWidth - left - BarThickness : viewWidth - left;
    }
}

void OruListEditor::GetAbsoluteCellCoords(int left, int width, int top, int height, DRECT& rect) {
    OruListCellLayout cell;
    cell.metrics = GetLayout().metrics;
    cell.metrics.rowHeight = static_cast<float>(height);
    cell.x = static_cast<float>(left);
    cell.y = static_cast<float>(top);
    cell.w = static_cast<float>(width);
    const OruListCellLayout::Box frame = cell.Frame();
    // The black box's client origin on the screen, then the view's place in the viewer.
    int ox = 0, oy = 0;
    if (OruDialog* box = GetBlackBox())
        box->GetScreenOrigin(ox, oy);
    int vx = 0, vy = 0, vw = 0, vh = 0;
    GetPosition(vx, vy, vw, vh);
    rect.x = ox + vx + static_cast<int>(frame.x);
    rect.y = oy + vy + static_cast<int>(frame.y);
    rect.width = static_cast<int>(frame.w);
    rect.height = height; // the whole line, over the frame's bottom edge
}
