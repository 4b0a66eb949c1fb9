// The DejaVu font: loaded from its file, a sane table of sizes, and string widths that follow the
// font's own advance widths (so they are the same on every machine).
#include "OruQtFont.h"

#include <gtest/gtest.h>

namespace {

class QtFontTest : public ::testing::Test {
protected:
    int EntryOf(int pixelSize) const {
        for (int i = 0; i < font->GetEntryCount(); ++i)
            if (font->GetPixelSize(i) == pixelSize)
                return i;
        return -1;
    }
    float Width(const char* text, int index) const {
        float width = -1, ascent = 0, descent = 0;
        EXPECT_EQ(S_OK, font->GetStringSize(text, width, ascent, descent, index));
        return width;
    }

    OruQtFont* font = OruQtFont::GetShared();
};

TEST_F(QtFontTest, IsDejaVuSansWithGrowingEntries) {
    ASSERT_NE(nullptr, font);
    EXPECT_EQ("DejaVu Sans", font->GetFamily().toStdString());
    ASSERT_GE(font->GetEntryCount(), 8);
    float previous = 0;
    for (int i = 0; i < font->GetEntryCount(); ++i) {
        float ascent = 0, descent = 0;
        ASSERT_EQ(S_OK, font->GetEntry(i, ascent, descent));
        EXPECT_GT(ascent, descent) << i;
        EXPECT_GT(descent, 0) << i;
        EXPECT_GT(ascent + descent, previous) << i;
        previous = ascent + descent;
    }
    float ascent = 1, descent = 1;
    EXPECT_EQ(E_INVALIDARG, font->GetEntry(font->GetEntryCount(), ascent, descent));
    EXPECT_EQ(0, ascent + descent);
}

TEST_F(QtFontTest, DefaultHeightIsTheTwelvePixelEntry) {
    // DejaVu Sans: ascent 1901 and descent 483 font units of 2048 per em; at 12 pixels 11.1 and
    // 2.8, rounded up.
    int index = EntryOf(OruQtFont::DefaultPixelSize);
    ASSERT_GE(index, 0);
    float ascent = 0, descent = 0;
    font->GetEntry(index, ascent, descent);
    EXPECT_EQ(12, ascent);
    EXPECT_EQ(3, descent);
    EXPECT_EQ(15, font->GetDefaultHeight());
    EXPECT_EQ(index, font->GetFontIndex(font->GetDefaultHeight()));
}

TEST_F(QtFontTest, WidthsFollowTheFontsAdvances) {
    int index = EntryOf(OruQtFont::DefaultPixelSize);
    ASSERT_GE(index, 0);
    // Advances of H, e, l, l, o: 1540 + 1260 + 569 + 569 + 1253 = 5191 units of 2048 per em.
    EXPECT_NEAR(5191.0 / 2048 * 12, Width("Hello", index), 0.1);
    EXPECT_EQ(0, Width("", index));
    EXPECT_GT(Width("WWWW", index), Width("iiii", index));
    EXPECT_NEAR(2 * Width("abc", index), Width("abcabc", index), 0.5);
    EXPECT_GT(Width("Hello", index + 1), Width("Hello", index));
    // Measured twice, the same; widths are kept per entry and per text, never mixed up.
    EXPECT_EQ(Width("Stable text", index), Width("Stable text", index));
    const float small = Width("Stable text", index), large = Width("Stable text", index + 1);
    EXPECT_GT(large, small);
    EXPECT_EQ(small, Width("Stable text", index));
    EXPECT_GT(Width("Stable text!", index), small);
    // Past the basic plane: one character, one glyph's advance.
    EXPECT_GT(Width("\xF0\x9D\x84\x9E", index), 0);
    float width = 1, ascent = 0, descent = 0;
    EXPECT_EQ(E_INVALIDARG, font->GetStringSize("x", width, ascent, descent, -1));
    EXPECT_EQ(0, width);
}

} // namespace
