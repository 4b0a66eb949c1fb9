/*
 * Computes the rectangles of a list cell's background, frames, text and icon from its position,
 * width, metrics and style. The methods change nothing, so they can be called in any order once
 * the fields are set. Text and Icon must test the style flags in the same order, or the two would
 * overlap.
 */
#include "OruListCellLayout.h"
#include "OruListView.h"

float OruListCellLayout::IconWidth() const {
    return hasIcon ? static_cast<float>(static_cast<int>(metrics.iconSize)) : 0;
}

float OruListCellLayout::TextLimit() const { return w - (IconWidth() + metrics.textAscent); }

OruListCellLayout::Box OruListCellLayout::Background() const {
    return {x, y, w, metrics.rowHeight};
}

OruListCellLayout::Box OruListCellLayout::Frame() const {
    return {x, y, w - 1, metrics.rowHeight - 1};
}

// Lies one pixel inside Frame on each side: it starts at x + 1 and ends at x + w - 2, where Frame
// ends at x + w - 1.
OruListCellLayout::Box OruListCellLayout::FocusFrame() const {
    return {x + 1, y + 1, w - 3, metrics.rowHeight - 3};
}

OruListCellLayout::Box OruListCellLayout::Text(float textWidth) const {
    Box box{x + 4 + IconWidth(), y + (metrics.rowHeight - metrics.textHeight) / 2, textWidth,
            metrics.textHeight};
    if (style & OruListView::CellRightAligned)
        box.x = x + w - textWidth - 4;
    else if (style & OruListView::CellIconAtRight)
        box.x = x + 1;
    return box;
}

OruListCellLayout::Box OruListCellLayout::Icon(float textWidth) const {
    const float ih = hasIcon ? iconHeight : 0;
    Box box{x + ((style & OruListView::CellIconIndented) ? 3 : 1), y + (metrics.rowHeight - ih) / 2,
            IconWidth(), ih};
    // The icon touches the left of the text. With x 0, w 100, a text of 30 and an icon of 16, the
    // text starts at 66 and the icon at 50.
    if (style & OruListView::CellRightAligned)
        box.x = Text(textWidth).x - IconWidth();
    else if (style & OruListView::CellIconAtRight)
        box.x = x + w - IconWidth();
    return box;
}
