/*
 * Derives row, icon and header sizes from the text height, and from them the width a column needs
 * to show its title and cells.
 */
#include "OruListViewMetrics.h"

#include "OruEnvironment.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

OruListViewMetrics OruListViewMetrics::ForText(float ascent, float textHeight) {
    OruListViewMetrics m;
    m.textAscent = ascent;
    m.textHeight = textHeight;
    m.rowHeight = textHeight + 4;
    m.iconSize = textHeight + 4;
    m.headerHeight = textHeight + 6;
    return m;
}

int OruListViewMetrics::ParseDefaultFontHeight(const char* text) {
    if (!text)
        return 0;
    long value = std::strtol(text, nullptr, 10); // saturates instead of overflowing
    // Null, text without a leading number and negative numbers all end up as 0.
    return static_cast<int>(std::clamp(value, 0L, static_cast<long>(INT_MAX)));
}

int OruListViewMetrics::DefaultFontHeight() {
    // The variable is read on the first call only; later changes to it have no effect.
    static const int height = ParseDefaultFontHeight(OruGetEnv("SET_DEFAULT_FONT_HEIGHT"));
    return height;
}

// A negative titleWidth leaves the title out. With rowHeight and iconSize 20, a sorted title of 60
// needs 104 and a text of 70 needs 100, so the result is 104; it is never below two row heights.
int OruListViewMetrics::AutoColumnWidth(const std::vector<float>& textWidths,
                                        const std::vector<float>& iconWidths, float titleWidth,
                                        bool sorted) const {
    float best = 2 * rowHeight;
    if (titleWidth >= 0) {
        float w = titleWidth + 20;
        if (sorted)
            w = static_cast<float>(static_cast<int>(w + 4 + rowHeight));
        best = std::max(best, w);
    }
    for (size_t i = 0; i < textWidths.size(); ++i) {
        float w = textWidths[i] + static_cast<float>(static_cast<int>(iconSize)) + 10;
        if (i < iconWidths.size())
            w += iconWidths[i];
        best = std::max(best, w);
    }
    return static_cast<int>(best);
}
