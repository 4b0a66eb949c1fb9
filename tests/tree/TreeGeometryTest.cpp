// Where the tree's lines and decorations lie, the sizes that follow from the text height, and the
// expander images of each size class.
#include "OruTreeExpanderClass.h"
#include "OruTreeGeometry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The expected x starts from a margin of 2: 2 + 2 × 12 gives 26, and the icon follows one expander
// width later, at 38. The expander's centre lies 4 past its left edge, not half of the 12, so it
// can't be derived from the width alone.
TEST(TreeGeometry, PlacesEachDecorationOfALine) {
    OruTreeGeometry g;
    g.textHeight = 12;
    g.rowHeight = 16;
    g.expanderWidth = 12;
    struct Case {
        OruTreeGeometry::Decoration decoration;
        float x, y;
    };
    // Line 1 at depth 2: indented by two text heights, one row down.
    const Case cases[] = {
        {OruTreeGeometry::Line, 26, 16},           {OruTreeGeometry::Expander, 26, 16},
        {OruTreeGeometry::Icon, 38, 16},           {OruTreeGeometry::IconCenter, 38, 24},
        {OruTreeGeometry::ExpanderCenter, 30, 24}, {OruTreeGeometry::ExpanderBottom, 30, 32},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a decoration that leaves a coordinate unwritten fails.
        float x = -1, y = -1;
        g.Position(1, 2, x, y, c.decoration);
        EXPECT_EQ(x, c.x) << c.decoration;
        EXPECT_EQ(y, c.y) << c.decoration;
    }
}

TEST(TreeGeometry, FollowsTheScrollTheHiddenRootAndTheAdaptorShift) {
    OruTreeGeometry g;
    g.textHeight = 12;
    g.rowHeight = 16;
    g.expanderWidth = 12;
    float x, y;
    g.rootHidden = true;
    g.Position(0, 1, x, y, OruTreeGeometry::Line);
    EXPECT_EQ(x, 2); // depth 1 at indentation 0
    g.scrollX = 5;
    g.adaptorShiftY = 32;
    g.Position(0, 1, x, y, OruTreeGeometry::Line);
    EXPECT_EQ(x, -3);
    EXPECT_EQ(y, 32);
}

TEST(TreeGeometry, SizesFollowTheTextHeight) {
    EXPECT_EQ(OruTreeGeometry::RowHeight(12, 1, false), 16);
    EXPECT_EQ(OruTreeGeometry::RowHeight(12, 1, true), 14);
    // The factor does not scale the finished row: 12 × 1.5 is 18, while 16 × 1.5 would be 24.
    EXPECT_EQ(OruTreeGeometry::RowHeight(12, 1.5f, false), 18);
    struct Case {
        float textHeight;
        int plusWidth;
        float expanderWidth;
    };
    // A plusWidth of -1 means that no image width is known, so the width comes from half the text
    // height, cut to an even whole number, plus 2 and 4. A known image width gets only the 4.
    const Case cases[] = {
        {12, -1, 12},    // half is 6, even: 6 + 2 + 4
        {14, -1, 12},    // half is 7, even part 6
        {16.5f, -1, 14}, // int(8.25) = 8
        {1, -1, 6},      // half is 0
        {12, 11, 15},    // the image's own width
    };
    for (const Case& c : cases)
        EXPECT_EQ(OruTreeGeometry::ExpanderWidth(c.textHeight, c.plusWidth), c.expanderWidth)
            << c.textHeight << " " << c.plusWidth;
}

TEST(TreeExpanderClass, PicksTheImagesAndIconScaleOfTheTextHeight) {
    struct Case {
        float textHeight;
        bool touch;
        const char* plus;
        const char* minus;
        const char* partial;
        float iconScale;
    };
    // The heights sit on both sides of each class limit: 12 is still Mini and 16 still normal,
    // while half a unit more moves to the next class. Touch overrides the height, as 8 would
    // otherwise be Mini.
    const Case cases[] = {
        {12, false, "I_TreePlusMini", "I_TreeMoinsMini", "I_TreePartialMini", 0.75f},
        {12.5f, false, "I_TreePlus", "I_TreeMoins", "I_TreePartial", 1.0f},
        {16, false, "I_TreePlus", "I_TreeMoins", "I_TreePartial", 1.0f},
        {16.5f, false, "I_TreePlusMaxi", "I_TreeMoinsMaxi", "I_TreePartialMaxi", 1.25f},
        {8, true, "I_TreePlusTouch", "I_TreeMoinsTouch", "I_TreePartialTouch", 1.25f},
    };
    for (const Case& c : cases) {
        const OruTreeExpanderClass& k = OruTreeExpanderClass::For(c.textHeight, c.touch);
        SCOPED_TRACE(std::to_string(c.textHeight));
        // ImageFor takes the expander state of a line: 1 closed, 2 open, 3 partial. State 0 has no
        // expander and so gives null, which callers must expect.
        EXPECT_STREQ(k.ImageFor(1), c.plus);
        EXPECT_STREQ(k.ImageFor(2), c.minus);
        EXPECT_STREQ(k.ImageFor(3), c.partial);
        EXPECT_EQ(k.ImageFor(0), nullptr);
        EXPECT_EQ(k.iconScale, c.iconScale);
    }
}

} // namespace
