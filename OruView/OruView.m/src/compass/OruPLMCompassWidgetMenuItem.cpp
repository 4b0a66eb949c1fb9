/*
 * Draws one list row as a filled rectangle with cropped text. It only measures and paints; what a
 * click does is set up by the code that creates the row.
 */
#include "OruPLMCompassWidgetMenuItem.h"

#include "OruPLMCompass.h"

ORU_IMPLEMENT_CLASS(OruPLMCompassWidgetMenuItem, OruPLMCompassWidget, ORUVIEW_FRAMEWORK);

OruPLMCompassWidgetMenuItem::OruPLMCompassWidgetMenuItem(OruCommand* parent, const OruString& name,
                                                         const OruUnicodeString& text)
    : OruPLMCompassWidget(parent, name), _text(text) {}

void OruPLMCompassWidgetMenuItem::GetMinSize(OruDrawView* view, float& width, float& height) {
    if (!view)
        return;
    width = static_cast<float>(static_cast<int>(view->GetTextWidth(_text)) + 8);
    height = static_cast<float>(static_cast<int>(view->GetTextSize()) + 4);
}

void OruPLMCompassWidgetMenuItem::Paint(OruDrawView* view, int) {
    if (!view)
        return;
    OruGraphicAttributeSet fill, text;
    view->GetColor(0.15f, 0, fill);
    auto* compass = dynamic_cast<OruPLMCompass*>(view);
    // A view that is not a compass has no selection attributes to offer, so it gets the plain fill
    // in every state.
    view->SetGAS(_state == Normal || !compass ? fill : compass->GetSelectionAttributes());
    view->FillRect(_x, _y, _width, _height);
    view->GetColor(0.85f, 0, text);
    view->SetGAS(text);
    // Keeps 4 units free at each side, matching the 8 added in GetMinSize.
    OruUnicodeString shown = view->CropString(_text, view->GetTextFontIndex(), _width - 8);
    view->DrawTextW(_x + 4, _y + (_height - view->GetTextSize()) / 2, shown);
}

// Filling the whole rectangle makes the row pickable between the letters too.
void OruPLMCompassWidgetMenuItem::PaintForPick(OruDrawView* view) {
    if (view)
        view->FillRect(_x, _y, _width, _height);
}
