// The list's line metrics in pixels, derived from the height of its text: rows and icons get 4
// pixels more than the text, the header line 6. Also the automatic width of a column, which only
// depends on these metrics and on measured widths.
#pragma once

#include "OruViewExport.h"

#include <vector>

class ORUVIEW_API OruListViewMetrics {
public:
    float rowHeight = 16;
    float textHeight = 14; // ascent + descent
    float textAscent = 12;
    float iconSize = 14;
    float headerHeight = 18;

    // The metrics of a text of that ascent and height (ascent + descent).
    static OruListViewMetrics ForText(float ascent, float textHeight);
    // Without a font the text counts as 16 pixels high with an ascent of 12.
    static OruListViewMetrics WithoutFont() { return ForText(12, 16); }

    // The value of "SET_DEFAULT_FONT_HEIGHT": its leading number, 0 for none or a negative one.
    static int ParseDefaultFontHeight(const char* text);
    // The process's value, read once.
    static int DefaultFontHeight();

    // What a column needs to show its cells. A cell on screen is measured as its text width and
    // its icon image's width (0 without an image); titleWidth is the width of the title, or below
    // 0 when the title is not measured; sorted adds room for the sort arrow to the title.
    int AutoColumnWidth(const std::vector<float>& textWidths, const std::vector<float>& iconWidths,
                        float titleWidth, bool sorted) const;
};
