/*
 * Computes where the parts of a tree row stand, and derives row height and expander width from the
 * text height.
 */
#include "OruTreeGeometry.h"

void OruTreeGeometry::Position(int line, int depth, float& x, float& y,
                               Decoration decoration) const {
    // Each level indents by one text height: depth 2 at height 16 without scrolling gives 34, or
    // 18 when the root is hidden.
    x = static_cast<float>(depth) * textHeight + 2 - scrollX;
    if (rootHidden)
        x -= textHeight;
    y = static_cast<float>(line) * rowHeight + adaptorShiftY;
    switch (decoration) {
    case Icon:
        x += expanderWidth;
        break;
    case IconCenter:
        x += expanderWidth;
        y += rowHeight / 2;
        break;
    case ExpanderCenter:
        x += expanderWidth / 2 - 2;
        y += rowHeight / 2;
        break;
    case ExpanderBottom:
        x += expanderWidth / 2 - 2;
        y += rowHeight;
        break;
    case Line:
    case Expander:
        break;
    }
}

float OruTreeGeometry::RowHeight(float textHeight, float touchFactor, bool compact) {
    return textHeight + touchFactor * (compact ? 2.0f : 4.0f);
}

float OruTreeGeometry::ExpanderWidth(float textHeight, int plusWidth) {
    int w = plusWidth;
    if (w < 0) {
        // Without an image width the size is rounded to an even number: height 15 gives 7, then 8,
        // and 12 with the margin.
        const int half = static_cast<int>(textHeight * 0.5f);
        w = half / 2 * 2 + 2;
    }
    return static_cast<float>(w) + 4;
}
