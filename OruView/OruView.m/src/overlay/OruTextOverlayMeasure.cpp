/*
 * Measures label texts and finds icons for the overlay layout, using the font, text size and
 * density of the view it belongs to. SetLimits supplies the two crop limits that MeasureText
 * applies.
 */
#include "OruTextOverlayMeasure.h"

#include "OruCharacterFont.h"
#include "OruDrawView.h"
#include "OruGetStaticIcon.h"
#include "OruTextOverlayViewItem.h"

void OruTextOverlayMeasure::SetLimits(float defaultCrop, int leafSize) {
    _defaultCrop = defaultCrop;
    _leafSize = leafSize;
}

bool OruTextOverlayMeasure::HasFont() const { return _view.GetFont() != nullptr; }

float OruTextOverlayMeasure::TextSize() const { return _view.GetTextSize(); }

float OruTextOverlayMeasure::MinLineHeight() const {
    // The fraction is cut before the margin is added: a text size of 12.7 gives 14.
    return static_cast<float>(static_cast<int>(TextSize()) + 2);
}

// Returns the text as it will be shown, with its size; an empty label or a missing font gives the
// default result. The width limit applies first, then the leaf limit on what remains. A default
// crop of -1 or a negative leaf size turns that limit off.
OruTextOverlayMeasure::Text
OruTextOverlayMeasure::MeasureText(const OruUnicodeString& label) const {
    Text result;
    OruCharacterFont* font = _view.GetFont();
    if (!font || label.IsEmpty())
        return result;
    const int index = _view.GetTextFontIndex();
    float ascent = 0, descent = 0;
    font->GetStringSize(label, result.width, ascent, descent, index);
    result.height = ascent + descent;
    result.text = label;
    if (_defaultCrop != -1 && result.width > static_cast<int>(_defaultCrop)) {
        result.width = static_cast<float>(static_cast<int>(_defaultCrop));
        result.text = _view.CropString(label, index, result.width);
    }
    if (_leafSize >= 0) {
        OruUnicodeString shorter = OruDrawView::CropString(result.text, _leafSize);
        if (shorter != result.text) {
            result.text = shorter;
            float w = 0;
            font->GetStringSize(shorter, w, ascent, descent, index);
            // The smaller width wins, so the second crop can never widen the label.
            result.width = w < result.width ? w : result.width;
        }
    }
    return result;
}

OruPixelImage* OruTextOverlayMeasure::Icon(const OruUnicodeString& name) const {
    if (name.IsEmpty())
        return nullptr;
    return OruGetStaticIcon(name, static_cast<int>(TextSize()), _view.GetViewerDensity());
}

// Falls back to the plus icon when the line has no command name, the name is empty or no icon is
// found for it.
OruPixelImage* OruTextOverlayMeasure::CommandIcon(const OruTextOverlayViewItem& item,
                                                  int line) const {
    OruPixelImage* icon = nullptr;
    if (line >= 1 && line <= item.commandNames.Size())
        icon = Icon(item.commandNames[line]);
    return icon ? icon : Icon("I_TreePlus");
}
