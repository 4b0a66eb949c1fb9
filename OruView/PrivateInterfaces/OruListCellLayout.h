// Where a list cell's parts go: its background and frame, its icon and its text, from the cell's
// place, the line metrics and the cell's style bits. Pure geometry shared by the paint pass and
// the cell editor, so that an editor opens over the text that was drawn. View-local pixels (x to
// the right, y downwards).
//
// A model colour fills the cell's whole background: a list cell has no swatch of its own.
#pragma once

#include "OruListViewMetrics.h"
#include "OruViewExport.h"

class ORUVIEW_API OruListCellLayout {
public:
    struct Box {
        float x = 0, y = 0, w = 0, h = 0;
    };

    // Inputs -------------------------------------------------------------------------------------
    OruListViewMetrics metrics;
    float x = 0, y = 0, w = 0; // the cell: its left edge, its line's top, its column's width
    int style = 0;             // the cell's style bits (OruListView::Cell...)
    bool hasIcon = false;
    float iconHeight = 0; // of the icon's image

    // The width the text is cropped to: the cell less the icon's room and one ascent.
    float TextLimit() const;
    // The whole line height of the cell, filled with its background.
    Box Background() const;
    // The outline of the cell, one pixel inside its right and bottom edges.
    Box Frame() const;
    // The keyboard cursor's frame, one pixel inside the cell's frame.
    Box FocusFrame() const;
    // The icon's square (iconSize wide, the image's height), vertically centred; zero wide
    // without an icon.
    Box Icon(float textWidth) const;
    // The text's box, vertically centred: textWidth is the width of the cropped text.
    Box Text(float textWidth) const;

private:
    float IconWidth() const;
};
