// The list's colour and key rules on plain values.
#include "OruListViewColors.h"
#include "OruListViewKeys.h"

#include "OruHostCodes.h"

#include <gtest/gtest.h>

// Found by argument-dependent lookup, so in the colour's own (global) namespace.
static void PrintTo(const OruListViewColors::Rgba& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

namespace {

using Rgba = OruListViewColors::Rgba;
// Both have alpha 255, since the title texts expected below are opaque.
const Rgba kBlack{0, 0, 0, 255};
const Rgba kWhite{255, 255, 255, 255};

// The channels go in as 0 to 1, while the luminance they are judged by runs from 0 to 255. For a
// grey it is 255 times the channel, so 0.5 gives 127.5 and still gets white text, while 0.6 gives
// 153 and gets black.
TEST(ListViewColors, TitlesAreBlackOrWhiteByLuminance) {
    const struct {
        float r, g, b;
        Rgba text;
    } cases[] = {
        {1, 1, 1, kBlack},          // white background
        {0, 0, 0, kWhite},          // black
        {0.5f, 0.5f, 0.5f, kWhite}, // luminance 127.5
        {0.6f, 0.6f, 0.6f, kBlack}, // 153
        {0, 0, 1, kWhite},          // blue is dark: 0.11 weighted
        {1, 1, 0, kBlack},          // yellow is light
    };
    for (const auto& c : cases)
        EXPECT_EQ(OruListViewColors::ContrastText(c.r, c.g, c.b), c.text)
            << c.r << " " << c.g << " " << c.b;
    // Pure green pins the formula: three quarters come from the weighted sum and one quarter from
    // the plain mean of the channels. Here that is 0.59 * 255 = 150.45 and 255 / 3 = 85, together
    // about 134.09.
    EXPECT_NEAR(OruListViewColors::Luminance(0, 1, 0), (75 * 0.59f * 255 + 25 * 85) / 100, 1e-3);
}

TEST(ListViewColors, StyleBitsPickTheBackground) {
    // Some styles combine two bits to fix which one wins: 0x06 is 0x04 with 0x02 and comes out
    // red, 0x12 is 0x10 with 0x02 and comes out green.
    const struct {
        int style;
        bool lightBackground;
        Rgba colour;
    } cases[] = {
        {0x04, true, {255, 128, 128, 255}}, {0x06, true, {255, 128, 128, 255}}, // red before green
        {0x12, true, {128, 255, 128, 255}},                                     // green before blue
        {0x10, true, {128, 128, 255, 255}}, {0x08, true, {255, 255, 128, 255}},
        {0x20, true, {128, 128, 0, 255}}, // strong alone: dark yellow, even on light
        {0x24, true, {128, 0, 0, 255}},   // strong red
        {0x02, false, {0, 128, 0, 255}},  // dark shades on a dark background
        {0x08, false, {128, 128, 0, 255}},  {0x10, false, {0, 0, 128, 255}},
    };
    for (const auto& c : cases) {
        float v = c.lightBackground ? 1.0f : 0.1f;
        // The style takes part in this choice as well as the background. With 0x20 set the dark
        // shade is used even when v is 1, so 0x24 gives {128, 0, 0} where 0x04 alone gives {255,
        // 128, 128}.
        bool lighten = OruListViewColors::Lightens(c.style, v, v, v);
        EXPECT_EQ(OruListViewColors::StyleBackground(c.style, lighten), c.colour) << c.style;
    }
    // The limit itself counts as light, and lowering one channel by 0.01 is enough to fall below
    // it. ContrastText gives white on this same grey, so the two decisions do not share one
    // cutoff.
    EXPECT_TRUE(OruListViewColors::IsLight(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(OruListViewColors::IsLight(0.5f, 0.5f, 0.49f));
}

TEST(ListViewColors, ModelColoursAreLightenedOrClamped) {
    // Lightening adds 128 to each channel and stops at 255: 200 becomes 255 and 50 becomes 178.
    EXPECT_EQ(OruListViewColors::ModelBackground(200, 50, 50, 255, true),
              (Rgba{255, 178, 178, 255}));
    EXPECT_EQ(OruListViewColors::ModelBackground(200, 50, 50, 255, false),
              (Rgba{200, 50, 50, 255}));
    // Out of range: a colour channel counts as 0 (lightened, at most 255), alpha is kept in range.
    EXPECT_EQ(OruListViewColors::ModelBackground(300, -5, 10, 400, false), (Rgba{0, 0, 10, 255}));
    // The addition comes before the range check: 300 ends at 255, not at the 128 it would give if
    // it were set to 0 first. -200 + 128 is still negative, so it becomes 0.
    EXPECT_EQ(OruListViewColors::ModelBackground(300, -200, 10, -1, true), (Rgba{255, 0, 138, 0}));
    // 256 is the first value out of range and turns to 0, while 255 in the next check is kept.
    EXPECT_EQ(OruListViewColors::ModelText(300, 20, 256, 300), (Rgba{0, 20, 0, 255}));
    EXPECT_EQ(OruListViewColors::ModelText(255, 0, 1, 128), (Rgba{255, 0, 1, 128}));
}

TEST(ListViewKeys, ArrowsTabPagesHomeEndAndCharacters) {
    using K = OruListViewKeys;
    // The trailing members have defaults, so a row spells out only what it needs. An edge in the
    // eighth place is the column's; to set only the row's edge, ByDelta must stand before it, as
    // in the Home and End rows with Control.
    const struct {
        unsigned code;
        int type, modifier;
        K::Action action;
        int dCol, dRow;
        int dPage = 0;
        K::Edge column = K::ByDelta, row = K::ByDelta;
    } cases[] = {
        {OruKey::Down, 1, 0, K::Move, 0, 1},
        {OruKey::Up, 1, 0, K::Move, 0, -1},
        {OruKey::Left, 1, 0, K::Move, -1, 0},
        {OruKey::Right, 1, 0, K::Move, 1, 0},
        {OruKey::Tab, 1, 0, K::Move, 1, 0},
        {OruKey::Tab, 1, OruModifier::KeyShift, K::Move, -1, 0},
        {OruKey::Tab, 1, OruModifier::KeyControl, K::Move, 1, 0},
        {OruKey::Enter, 1, 0, K::Activate, 0, 0},
        {OruKey::PageDown, 1, 0, K::Move, 0, 0, 1},
        {OruKey::PageUp, 1, OruModifier::KeyShift, K::Move, 0, 0, -1},
        {OruKey::Home, 1, 0, K::Move, 0, 0, 0, K::First},
        {OruKey::End, 1, 0, K::Move, 0, 0, 0, K::Last},
        {OruKey::Home, 1, OruModifier::KeyControl, K::Move, 0, 0, 0, K::ByDelta, K::First},
        {OruKey::End, 1, OruModifier::KeyControl | OruModifier::KeyShift, K::Move, 0, 0, 0,
         K::ByDelta, K::Last},
        {'a', 0, 0, K::Activate, 0, 0},
        {0x200000, 1, 0, K::Nothing, 0, 0}, // another special key
    };
    for (const auto& c : cases) {
        // Every field of the effect is compared, so each row also proves what a key leaves alone.
        // PageDown, for example, must report one page and zero rows, leaving the page's size to
        // the caller.
        K::Effect e = K::ForKey(c.code, c.type, c.modifier);
        EXPECT_EQ(e.action, c.action) << std::hex << c.code;
        EXPECT_EQ(e.dCol, c.dCol) << std::hex << c.code;
        EXPECT_EQ(e.dRow, c.dRow) << std::hex << c.code;
        EXPECT_EQ(e.dPage, c.dPage) << std::hex << c.code;
        EXPECT_EQ(e.column, c.column) << std::hex << c.code;
        EXPECT_EQ(e.row, c.row) << std::hex << c.code;
    }
}

} // namespace
