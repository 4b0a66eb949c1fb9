// A font's entries as the drawn views use them: the entry that fits a text size, an entry's size
// (ascent + descent, in pixels), string widths and crops to a width. Without a font every entry
// has size 1 and texts are as wide as nothing.
#pragma once

#include "OruUnicodeString.h"
#include "OruViewExport.h"

class OruCharacterFont;

class ORUVIEW_API OruTextMetrics {
public:
    explicit OruTextMetrics(OruCharacterFont* font) : _font(font) {}

    // The entry with the largest size above 0 and not above size (the first on ties); entry 1
    // when none fits.
    int BestEntry(float size) const;
    // 1 without a font or for an entry out of the table.
    float EntrySize(int index) const;
    float Width(const OruUnicodeString& text, int index) const;
    // The text cropped to width pixels at the entry (unchanged without a font).
    OruUnicodeString Crop(OruUnicodeString text, int index, float width) const;

private:
    OruCharacterFont* _font;
};
