#include "OruListViewLooks.h"

#include "OruListView.h"

void OruListViewLooks::Reset(OruListView& view) {
    view.GetColor(0, 0.25f, oddRow);
    view.GetColor(0.1f, 0.25f, evenRow);
    cellText.SetAttributeByte(OruGraphicAttributeSet::Text);
    cellText.SetColorWord(0x640000FFu);
    lowlight.SetAttributeByte(OruGraphicAttributeSet::Lowlight);
    cellSelection.SetAttributeByte(OruGraphicAttributeSet::Selection);
    view.GetColor(0.2f, 0.25f, headerFill);
    view.GetColor(0.8f, 0, headerFrame);
    contrastText.SetAttributeByte(OruGraphicAttributeSet::Text);
    hasUnder = view.GetUnderColor(underR, underG, underB);
}
