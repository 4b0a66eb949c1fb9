/*
 * Serves font metrics from a constant table and estimates string width from height and character
 * count, so no glyph is measured.
 */
#include "OruFixedMetricFont.h"

ORU_IMPLEMENT_CLASS(OruFixedMetricFont, OruCharacterFont, "OruHost");

namespace {
struct Entry {
    float ascent, descent;
};
// Sums must rise with the index, as GetFontIndex breaks ties by order: height 18 lies 2 from both
// 16 and 20 and gets index 4, the 16.
constexpr Entry kTable[] = {{6, 2}, {8, 2}, {9, 3}, {11, 3}, {12, 4}, {15, 5}, {18, 6}, {24, 8}};
constexpr int kCount = static_cast<int>(sizeof kTable / sizeof kTable[0]);
} // namespace

OruFixedMetricFont::OruFixedMetricFont() = default;

int OruFixedMetricFont::GetEntryCount() const { return kCount; }

HRESULT OruFixedMetricFont::GetEntry(int index, float& ascent, float& descent) const {
    if (index < 0 || index >= kCount) {
        ascent = descent = 0;
        return E_INVALIDARG;
    }
    ascent = kTable[index].ascent;
    descent = kTable[index].descent;
    return S_OK;
}

HRESULT OruFixedMetricFont::GetStringSize(const OruUnicodeString& text, float& width, float& ascent,
                                          float& descent, int index) const {
    // Cleared first, so a bad index leaves all three outputs at 0.
    width = 0;
    if (GetEntry(index, ascent, descent) != S_OK)
        return E_INVALIDARG;
    width = WidthPerHeight * (ascent + descent) * static_cast<float>(text.GetLengthInChar());
    return S_OK;
}
