/*
 * Measures text against the size entries of a font and crops it to a width through OruTextCrop.
 * The queries have fallback answers for a missing font or a failed call.
 */
#include "OruTextMetrics.h"
#include "OruTextCrop.h"

#include "OruCharacterFont.h"

// Picks the largest entry not above size: of 8, 10, 12 and 16, a size of 14 gives index 2. With
// none small enough the answer is index 1.
int OruTextMetrics::BestEntry(float size) const {
    int best = 1;
    float bestSize = 0;
    for (int i = 0; _font && i < _font->GetEntryCount(); ++i) {
        const float entry = EntrySize(i);
        if (entry > 0 && entry <= size && entry > bestSize) {
            best = i;
            bestSize = entry;
        }
    }
    return best;
}

float OruTextMetrics::EntrySize(int index) const {
    float ascent = 0, descent = 0;
    if (!_font || _font->GetEntry(index, ascent, descent) != S_OK)
        return 1.0f;
    return ascent + descent;
}

float OruTextMetrics::Width(const OruUnicodeString& text, int index) const {
    float width = 0, ascent = 0, descent = 0;
    // A width of 0 makes Crop treat unmeasurable text as fitting and return it whole.
    if (!_font || _font->GetStringSize(text, width, ascent, descent, index) != S_OK)
        return 0;
    return width;
}

OruUnicodeString OruTextMetrics::Crop(OruUnicodeString text, int index, float width) const {
    // Most texts fit: handed back after one measure, without the crop's search.
    if (!_font || Width(text, index) <= width)
        return text;
    const auto measure = [this, index](const OruUnicodeString& s) { return Width(s, index); };
    return OruTextCrop::ToWidth(std::move(text), width, measure);
}
