/*
 * Prepares the colours and attributes that the drawing of cells and headers reads, so that they
 * are not worked out again for each cell.
 */
#include "OruListViewLooks.h"

#include "OruListView.h"

void OruListViewLooks::Reset(OruListView& view, bool hasFocus) {
    focused = hasFocus;
    view.GetColor(0, 0.25f, oddRow);
    view.GetColor(0.1f, 0.25f, evenRow);
    cellText.SetAttributeByte(OruGraphicAttributeSet::Text);
    cellText.SetColorWord(0x640000FFu);
    lowlight.SetAttributeByte(OruGraphicAttributeSet::Lowlight);
    cellSelection.SetAttributeByte(OruGraphicAttributeSet::Selection);
    view.GetColor(0.2f, 0.25f, headerFill);
    view.GetColor(0.8f, 0, headerFrame);
    contrastText.SetAttributeByte(OruGraphicAttributeSet::Text);
    view.GetColor(0.3f, 0.25f, mutedSelection);
    view.GetColor(0.9f, 0, focusFrame);
    // The three components are only meaningful when this is true; the drawing code tests it first.
    hasUnder = view.GetUnderColor(underR, underG, underB);
}
