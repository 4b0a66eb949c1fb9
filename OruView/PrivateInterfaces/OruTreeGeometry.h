// The geometry of a tree view's lines, apart from painting: where a line and its decorations lie
// in view-local pixels (x to the right, y downwards), and the sizes that follow from the text
// height. Paint, pick and hit testing all ask it, so what is drawn and what is clicked agree.
#pragma once

#include "OruViewExport.h"

class ORUVIEW_API OruTreeGeometry {
public:
    // The points of a line (the values of OruTreeView::Decoration).
    enum Decoration {
        Line = 0,           // the line's indented origin
        Icon = 1,           // the icon's top-left corner
        Expander = 2,       // the expander cell's top-left corner (the indented origin)
        ExpanderCenter = 3, // the centre of the expander cell
        ExpanderBottom = 4, // the bottom of the expander column
        IconCenter = 5,     // the icon's left edge at mid-row
    };

    float textHeight = 1;    // pixels; also the indentation step
    float rowHeight = 1;     // pixels
    float expanderWidth = 1; // pixels
    float scrollX = 0;       // content pixels scrolled out at the left
    // Pixels the content is moved down by in a widget adaptor, which scrolls the content itself:
    // whole rows of the vertical scroll position; 0 otherwise.
    float adaptorShiftY = 0;
    bool rootHidden = false; // style 0x20: every level one step to the left

    // The point of the line at index line (0 = first visible) drawn at depth.
    void Position(int line, int depth, float& x, float& y, Decoration decoration) const;

    // textHeight + touchFactor × 2 (compact rows) or × 4.
    static float RowHeight(float textHeight, float touchFactor, bool compact);
    // The expander image's width plus 4; without an image (plusWidth < 0), an even width from
    // half the text height, plus 2, plus 4.
    static float ExpanderWidth(float textHeight, int plusWidth);
};
