/*
 * Draws a grid model as labelled cells and maps pointer positions back to its items. UpdateState
 * turns the grid's size into the virtual size to scroll over. Painting and hit testing use the
 * same scroll offsets and cell sizes, so an item is found where it was drawn. The methods that
 * need the grid ask Grid() for it at each call and treat a missing model as an empty grid.
 */
#include "OruScrollingCanvas.h"

#include <algorithm>
#include <cmath>

ORU_IMPLEMENT_CLASS(OruScrollingCanvas, OruScrollableView, "OruGallery");

OruScrollingCanvas::OruScrollingCanvas(OruCommand* father, const char* name)
    : OruScrollableView(father, name, StyleVerticalBarAtRight) {
    // A step is 120 / 4 = 30 pixels sideways and 32 / 2 = 16 down, so two vertical steps pass one
    // row.
    SetScrollStepX(CellWidth / 4);
    SetScrollStepY(CellHeight / 2);
}

OruScrollingGridModel* OruScrollingCanvas::Grid() const {
    OruIViewModel_var model = GetModel();
    // A model of another class gives null, just as no model does.
    return model ? dynamic_cast<OruScrollingGridModel*>(model->GetIdentity()) : nullptr;
}

void OruScrollingCanvas::UpdateState() {
    OruScrollingGridModel* grid = Grid();
    SetVirtualWidth(grid ? grid->GetColumnCount() * CellWidth : 0);
    SetVirtualHeight(grid ? grid->GetRowCount() * CellHeight : 0);
}

OruScrollingGridItem* OruScrollingCanvas::ItemAt(float x, float y) {
    OruScrollingGridModel* grid = Grid();
    float cx = 0, cy = 0, cw = 0, ch = 0;
    GetContentArea(cx, cy, cw, ch);
    // The right and bottom edges are excluded, so a position beyond the content area cannot hit a
    // cell scrolled out of view.
    if (!grid || x < cx || y < cy || x >= cx + cw || y >= cy + ch)
        return nullptr;
    const float contentX = x + GetScrollX();
    const float contentY = y + GetScrollY();
    // Tested before the casts below, which truncate towards zero and would turn -0.5 into cell 0.
    if (contentX < 0 || contentY < 0)
        return nullptr;
    // With a vertical scroll of 16, y = 20 gives 36 / 32, row 1. Past the last row or column
    // GetItem returns null.
    return grid->GetItem(static_cast<int>(contentY / CellHeight),
                         static_cast<int>(contentX / CellWidth));
}

HRESULT OruScrollingCanvas::AnalysePosition(float x, float y, OruBaseUnknown_var& object) {
    object = ItemAt(x, y);
    return S_OK;
}

void OruScrollingCanvas::Paint() {
    OruScrollingGridModel* grid = Grid();
    if (!grid)
        return;
    float cx = 0, cy = 0, cw = 0, ch = 0;
    GetContentArea(cx, cy, cw, ch);
    const float sx = GetScrollX(), sy = GetScrollY();
    // Only the cells in view.
    const int firstColumn = std::max(0, static_cast<int>((cx + sx) / CellWidth));
    const int firstRow = std::max(0, static_cast<int>((cy + sy) / CellHeight));
    // Rounding up can take in one column beyond the edge: 330 / 120 gives 3, though column 3
    // starts at 360. The minimum keeps the index inside the grid, and an empty grid gives -1, so
    // the loops do not run.
    const int lastColumn = std::min(grid->GetColumnCount() - 1,
                                    static_cast<int>(std::ceil((cx + cw + sx) / CellWidth)));
    const int lastRow =
        std::min(grid->GetRowCount() - 1, static_cast<int>(std::ceil((cy + ch + sy) / CellHeight)));
    // A faint outline around each cell, then the labels.
    OruGraphicAttributeSet lines = BackgroundGas();
    GetColor(0.15f, 0, lines);
    SetGAS(lines);
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c)
            DrawRect(c * CellWidth - sx, r * CellHeight - sy, CellWidth, CellHeight);
    OruIViewController_var controller = GetController();
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c) {
            OruScrollingGridItem* item = grid->GetItem(r, c);
            const OruBaseUnknown_var object(item);
            // Without a controller both flags are 0 and the cells are drawn plain.
            const int selected = controller && controller->IsSelected(object);
            const int hovered = controller && controller->IsPreSelected(object);
            DrawLabel(OruUnicodeString(item->GetName().c_str()), OruUnicodeString(), hovered,
                      selected, 0, c * CellWidth - sx + 2, r * CellHeight - sy + 2, CellWidth - 4,
                      CellHeight - 4);
        }
}

void OruScrollingCanvas::PaintForPick() {
    float cx = 0, cy = 0, cw = 0, ch = 0;
    GetContentArea(cx, cy, cw, ch);
    FillRect(cx, cy, cw, ch);
}

// The name serves as the id, and GetReplayObject searches by it. Names are unique within one fill
// of the grid, but an id recorded before a change of prefix finds nothing.
OruUnicodeString OruScrollingCanvas::GetRecordId(const OruBaseUnknown_var& object) {
    auto* item = dynamic_cast<OruScrollingGridItem*>(object.Get());
    return item ? OruUnicodeString(item->GetName().c_str()) : OruUnicodeString();
}

OruBaseUnknown_var OruScrollingCanvas::GetReplayObject(const OruUnicodeString& id) {
    OruScrollingGridModel* grid = Grid();
    return OruBaseUnknown_var(grid ? grid->FindItem(id.ToUTF8()) : nullptr);
}

OruUnicodeString OruScrollingCanvas::GetTooltip() {
    float x = 0, y = 0;
    if (GetMousePosition(x, y) != S_OK)
        return OruUnicodeString();
    OruScrollingGridItem* item = ItemAt(x, y);
    return item ? OruUnicodeString(item->GetName().c_str()) : OruUnicodeString();
}
