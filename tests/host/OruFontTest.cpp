// The fixed-metric font: widths computed by hand, and the entry chosen for a height.
#include "OruFixedMetricFont.h"

#include <gtest/gtest.h>

namespace {

struct WidthCase {
    const char* text;
    int index;
    float width, ascent, descent;
};

TEST(FixedMetricFontTest, WidthIsSixTenthsOfTheHeightPerCharacter) {
    auto font = OruAdopt(new OruFixedMetricFont);
    // Index 2 is the height 12: five characters give 5 * 0.6 * 12 = 36, with an ascent of 9 and a
    // descent of 3, three quarters and one quarter of the height. Index 7 is 32, so three
    // characters give 57.6.
    const WidthCase cases[] = {
        {"Hello", 2, 36, 9, 3},   {"Hello", 0, 24, 6, 2},
        {"", 4, 0, 12, 4},        {"h\xC3\xA9llo", 2, 36, 9, 3}, // é is one character
        {"WiW", 7, 57.6f, 24, 8},
    };
    for (const WidthCase& c : cases) {
        float width, ascent, descent;
        ASSERT_EQ(S_OK, font->GetStringSize(c.text, width, ascent, descent, c.index)) << c.text;
        EXPECT_FLOAT_EQ(c.width, width) << c.text;
        EXPECT_FLOAT_EQ(c.ascent, ascent) << c.text;
        EXPECT_FLOAT_EQ(c.descent, descent) << c.text;
    }
    EXPECT_EQ(8, font->GetEntryCount());
    EXPECT_FLOAT_EQ(12, font->GetDefaultHeight());
}

TEST(FixedMetricFontTest, EntriesOutsideTheTableAreRefused) {
    auto font = OruAdopt(new OruFixedMetricFont);
    // Starting from 1 shows that a refused call writes zeros instead of leaving the caller's
    // values alone.
    float width = 1, ascent = 1, descent = 1;
    EXPECT_EQ(E_INVALIDARG, font->GetStringSize("x", width, ascent, descent, 8));
    EXPECT_EQ(E_INVALIDARG, font->GetStringSize("x", width, ascent, descent, -1));
    EXPECT_EQ(0, width);
    EXPECT_EQ(0, ascent);
}

TEST(FixedMetricFontTest, FontIndexIsTheNearestHeightTheSmallerOnATie) {
    auto font = OruAdopt(new OruFixedMetricFont);
    // 13 is a tie and stays at index 2, while 13.5 is nearer to index 3. Heights beyond either
    // end, such as 0 and 100, take the first or the last entry.
    const std::pair<float, int> cases[] = {{12, 2},  {13, 2}, {13.5f, 3}, {0, 0},
                                           {100, 7}, {18, 4}, {22, 5}};
    for (auto& c : cases)
        EXPECT_EQ(c.second, font->GetFontIndex(c.first)) << c.first;
}

} // namespace
