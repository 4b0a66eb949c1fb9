// What the text overlay measures of a label line, shared by its layout, its paint, its pick and
// its hit test so that they agree: the text cropped by the pass's limits with its size, the line's
// icon and its command icon. Sizes are pixels at the view's current font entry.
#pragma once

#include "OruUnicodeString.h"

class OruDrawView;
class OruPixelImage;
class OruTextOverlayViewItem;

class OruTextOverlayMeasure {
public:
    struct Text {
        OruUnicodeString text; // cropped
        float width = 0;       // 0 for an empty text
        float height = 0;      // 0 for an empty text
    };

    explicit OruTextOverlayMeasure(const OruDrawView& view) : _view(view) {}

    // The limits of the pass: a width in pixels (-1 none) and a length in characters (-1 none).
    void SetLimits(float defaultCrop, int leafSize);
    bool HasFont() const;

    Text MeasureText(const OruUnicodeString& label) const;
    // The static icon of a name at the text size and viewer density; null for none.
    OruPixelImage* Icon(const OruUnicodeString& name) const;
    // The command icon of line (1-based): the icon named by the line's command name, else
    // "I_TreePlus".
    OruPixelImage* CommandIcon(const OruTextOverlayViewItem& item, int line) const;
    // The command icon of the record's last property line.
    float TextSize() const;
    // The least height of a line: int(text size) + 2.
    float MinLineHeight() const;

private:
    const OruDrawView& _view;
    float _defaultCrop = -1;
    int _leafSize = -1;
};
