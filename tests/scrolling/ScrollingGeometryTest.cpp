// The pure arithmetic behind the scroll bar, the scrollable view's layout and the splitter, checked
// without pixels.
#include "OruScrollableLayout.h"
#include "OruScrollbarGeometry.h"
#include "OruSplitterGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using G = OruScrollbarGeometry;
using P = OruScrollbarView;

// A 236-pixel bar has a 200-pixel track: with total 100, page 20 and position 40 the thumb runs
// from 18 + 80 to 18 + 120.
TEST(ScrollbarGeometry, HitTestFindsEachPartUpToItsEdge) {
    G g(236, 100, 20, 40);
    EXPECT_FLOAT_EQ(g.GetThumbOffset(), 80);
    EXPECT_FLOAT_EQ(g.GetThumbLength(), 40);
    // Each boundary is tried at its own value and just below it, because a part owns its first
    // pixel and not its end: 137.9 is still thumb, while 138 = 18 + 80 + 40 is already track. Both
    // ends of the bar are covered too, with -1 and 236 hitting nothing.
    const struct {
        float c;
        OruScrollbarView::Position part;
    } cases[] = {{-1, P::None},
                 {0, P::DecrementArrow},
                 {17.9f, P::DecrementArrow},
                 {18, P::TrackBefore},
                 {97.9f, P::TrackBefore},
                 {98, P::Thumb},
                 {137.9f, P::Thumb},
                 {138, P::TrackAfter},
                 {217.9f, P::TrackAfter},
                 {218, P::IncrementArrow},
                 {235.9f, P::IncrementArrow},
                 {236, P::None}};
    for (const auto& c : cases)
        EXPECT_EQ(g.HitTest(c.c), c.part) << "at " << c.c;
}

// A tiny page still gets a thumb to grab; its offset then runs over the track less that thumb.
TEST(ScrollbarGeometry, SmallPageKeepsANinePixelThumb) {
    // In proportion the thumb would be 200 × 1 / 1000 = 0.2 pixels long, so the minimum of 9
    // applies.
    G g(236, 1000, 1, 500);
    EXPECT_FLOAT_EQ(g.GetThumbLength(), 9);
    // The factor 0.5 is position over total, 500 / 1000, which gives 95.5. Without taking the 9
    // pixels off the track first, a thumb near the end of the range would run into the increment
    // arrow.
    EXPECT_FLOAT_EQ(g.GetThumbOffset(), (200 - 9) * 0.5f);
    // The thumb covers 113.5 up to 122.5 in bar coordinates. The three hits lie at 117.5 inside
    // it, at 113 half a pixel before it, and at 122.5, its excluded end.
    EXPECT_EQ(g.HitTest(18 + 95.5f + 4), P::Thumb);
    EXPECT_EQ(g.HitTest(18 + 95), P::TrackBefore);
    EXPECT_EQ(g.HitTest(18 + 95.5f + 9), P::TrackAfter);
}

TEST(ScrollbarGeometry, ClicksMoveByStepOrPageWithinTheRange) {
    float position = 0;
    // Each result is fed into the next click. The position stops at total less page, 100 - 20 =
    // 80, so the fifth click changes nothing.
    const float expected[] = {20, 40, 60, 80, 80};
    for (float e : expected) {
        position = G::ClickTarget(P::TrackAfter, position, 100, 20, 1);
        EXPECT_FLOAT_EQ(position, e);
    }
    // A click on the track moves by the page: 30 - 20 = 10, and 10 - 20 is raised to 0. An arrow
    // moves by the step of 1, so 0.5 - 1 is raised to 0 and 79.5 + 1 is cut to 80. The thumb and a
    // miss leave the position alone.
    EXPECT_FLOAT_EQ(G::ClickTarget(P::TrackBefore, 30, 100, 20, 1), 10);
    EXPECT_FLOAT_EQ(G::ClickTarget(P::TrackBefore, 10, 100, 20, 1), 0);
    EXPECT_FLOAT_EQ(G::ClickTarget(P::DecrementArrow, 0.5f, 100, 20, 1), 0);
    EXPECT_FLOAT_EQ(G::ClickTarget(P::IncrementArrow, 79.5f, 100, 20, 1), 80);
    EXPECT_FLOAT_EQ(G::ClickTarget(P::Thumb, 33, 100, 20, 1), 33);
    EXPECT_FLOAT_EQ(G::ClickTarget(P::None, 33, 100, 20, 1), 33);
    // A page over the total leaves nothing to scroll.
    EXPECT_FLOAT_EQ(G::ClickTarget(P::IncrementArrow, 0, 10, 20, 1), 0);
}

// The drag divides by the bar's length less two arrows of its thickness.
TEST(ScrollbarGeometry, DragFollowsThePointerOverTheTrack) {
    // The arguments are the position at the start of the drag, the pointer's travel, total, page,
    // bar length and thickness. Here 50 pixels over a track of 236 - 36 = 200 make 50 × 100 / 200
    // = 25.
    EXPECT_FLOAT_EQ(G::DragTarget(0, 50, 100, 20, 236, 18), 25);
    // Results are held within 0 and 80: 30 - 50 = -20 becomes 0, and 30 + 500 = 530 becomes 80 on
    // the next line.
    EXPECT_FLOAT_EQ(G::DragTarget(30, -100, 100, 20, 236, 18), 0);
    EXPECT_FLOAT_EQ(G::DragTarget(30, 1000, 100, 20, 236, 18), 80);
    EXPECT_FLOAT_EQ(G::DragTarget(0, 50, 100, 20, 236, 10), 50 * 100 / 216.0f);
    // A bar no longer than its two arrows has no track: the position stays a number.
    for (float length : {36.0f, 20.0f}) {
        // A length of 36 leaves a track of 0 and a length of 20 leaves -16. With no pointer
        // travel, a plain division at 36 would be 0 / 0, which is not a number.
        float p = G::DragTarget(12, 0, 100, 20, length, 18);
        EXPECT_FALSE(std::isnan(p));
        EXPECT_FLOAT_EQ(p, 12);
    }
}

TEST(ScrollbarGeometry, WhatIsShown) {
    // Picking asks only that the page does not exceed the total, in both directions. Painting does
    // the same for a horizontal bar, but a vertical bar also needs at least one step left to
    // scroll: 10 - 9.5 = 0.5 hides it and 10 - 9 = 1 shows it.
    const struct {
        bool vertical;
        float total, page, step;
        bool painted, picked;
    } cases[] = {
        {false, 100, 20, 1, true, true},  {true, 100, 20, 1, true, true},
        {false, 10, 20, 1, false, false}, {true, 10, 20, 1, false, false},
        {false, 10, 9.5f, 1, true, true}, {true, 10, 9.5f, 1, false, true}, // < one step left
        {false, 10, 10, 1, true, true},   {true, 10, 10, 1, false, true},
        {true, 10, 9, 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.vertical ? "vertical " : "horizontal ") << c.total << "/" << c.page);
        EXPECT_EQ(G::IsPainted(c.vertical, c.total, c.page, c.step), c.painted);
        EXPECT_EQ(G::IsPicked(c.total, c.page), c.picked);
    }
}

TEST(ScrollableLayout, BarsFollowTheVirtualSize) {
    // One bar can force the other, since each takes 18 pixels from the opposite direction. At 500
    // × 380 the horizontal bar leaves 382 of height, enough for 380, but at 500 × 390 it is not,
    // so both appear. An exact fit of 400 × 400 needs neither.
    const struct {
        float vw, vh;
        int needH, needV;
    } cases[] = {
        {380, 500, 0, 1}, // only taller than the view
        {390, 500, 1, 1}, // 390 exceeds 400 − 18 once the vertical bar is there
        {500, 380, 1, 0}, {500, 390, 1, 1}, {400, 400, 0, 0}, {401, 300, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vw << " x " << c.vh);
        auto l = OruScrollableLayout::Compute(0, 0, 400, 400, c.vw, c.vh, 18, true);
        EXPECT_EQ(l.needHorizontal, c.needH);
        EXPECT_EQ(l.needVertical, c.needV);
        // A page is the view's extent less the thickness of the other bar, so the horizontal page
        // depends on the vertical bar: 382 with it, 400 without.
        EXPECT_FLOAT_EQ(l.horizontalPage, 400 - 18 * c.needV);
        EXPECT_FLOAT_EQ(l.verticalPage, 400 - 18 * c.needH);
    }
}

TEST(ScrollableLayout, PlacesBarsAndContentOnEitherSide) {
    // Content of 900 × 900 needs both bars. The bar rectangles include the view's origin (10, 20),
    // while content and clip are measured from the view's own corner.
    auto right = OruScrollableLayout::Compute(10, 20, 400, 300, 900, 900, 18, true);
    EXPECT_EQ(right.verticalBar.x, 10 + 400 - 18);
    EXPECT_EQ(right.verticalBar.y, 20);
    EXPECT_EQ(right.verticalBar.height, 300 - 18);
    EXPECT_EQ(right.horizontalBar.x, 10);
    EXPECT_EQ(right.horizontalBar.y, 20 + 300 - 18);
    EXPECT_EQ(right.horizontalBar.width, 400 - 18);
    EXPECT_FLOAT_EQ(right.contentX, 0);
    EXPECT_FLOAT_EQ(right.clipXMax, 382);
    EXPECT_FLOAT_EQ(right.clipYMax, 282);

    // With the vertical bar on the left, the horizontal bar and the content both start 18 pixels
    // further right. The content keeps its width of 382 and so ends at 18 + 382 = 400.
    auto left = OruScrollableLayout::Compute(10, 20, 400, 300, 900, 900, 18, false);
    EXPECT_EQ(left.verticalBar.x, 10);
    EXPECT_EQ(left.horizontalBar.x, 10 + 18);
    EXPECT_EQ(left.horizontalBar.width, 400 - 18);
    EXPECT_FLOAT_EQ(left.contentX, 18);
    EXPECT_FLOAT_EQ(left.contentWidth, 382);
    // The clip ends where the content ends, not b pixels before it.
    EXPECT_FLOAT_EQ(left.clipXMin, 18);
    EXPECT_FLOAT_EQ(left.clipXMax, 400);

    // A bar that is not needed is still placed, over the full length.
    auto none = OruScrollableLayout::Compute(0, 0, 400, 300, 10, 10, 18, true);
    EXPECT_EQ(none.verticalBar.height, 300);
    EXPECT_EQ(none.horizontalBar.width, 400);
    EXPECT_FLOAT_EQ(none.clipXMax, 400);
}

TEST(SplitterGeometry, ClampAppliesTheUpperBoundLast) {
    using S = OruSplitterGeometry;
    // The bounds are 50 and the extent less 50. At a height of 80 they cross, 50 against 30, and
    // the upper one wins. Top/bottom uses the height and left/right the width, while Single passes
    // the position through, even a negative one.
    EXPECT_FLOAT_EQ(S::Clamp(S::TopBottom, 250, 300, 80), 30);
    EXPECT_FLOAT_EQ(S::Clamp(S::TopBottom, -20, 300, 400), 50);
    EXPECT_FLOAT_EQ(S::Clamp(S::TopBottom, 500, 300, 400), 350);
    EXPECT_FLOAT_EQ(S::Clamp(S::LeftRight, 500, 300, 400), 250);
    EXPECT_FLOAT_EQ(S::Clamp(S::LeftRight, 120, 300, 400), 120);
    EXPECT_FLOAT_EQ(S::Clamp(S::Single, -20, 300, 400), -20);
    EXPECT_EQ(S::FromStyle(0x30000), S::TopBottom);
    EXPECT_EQ(S::FromStyle(0x20000), S::LeftRight);
    EXPECT_EQ(S::FromStyle(2), S::Single);
}

TEST(SplitterGeometry, ChildrenLeaveAGapAroundTheDivider) {
    using S = OruSplitterGeometry;
    S::IntRect a, b;
    S::Children(S::TopBottom, 100, 10, 20, 300, 400, a, b);
    EXPECT_EQ(a.x, 10);
    EXPECT_EQ(a.y, 20);
    EXPECT_EQ(a.width, 300);
    EXPECT_EQ(a.height, 95);
    EXPECT_EQ(b.y, 20 + 105);
    EXPECT_EQ(b.height, 400 - 105);
    // A fractional divider is cut to whole pixels separately for each value: 95.5 to 95, 115.5 to
    // 115 and 194.5 to 194. The second pane therefore ends at 309, one pixel short of the
    // splitter's edge at 310.
    S::Children(S::LeftRight, 100.5f, 10, 20, 300, 400, a, b);
    EXPECT_EQ(a.width, 95);
    EXPECT_EQ(b.x, 115);
    EXPECT_EQ(b.width, 194);
    EXPECT_EQ(b.height, 400);

    // The handle is 50 pixels long and is placed in the splitter's own coordinates. It starts 5
    // pixels before the divider and is 12 thick, 95 to 107, so it reaches 2 pixels past the gap
    // that ends at 105.
    S::Rect handle = S::Handle(S::TopBottom, 100, 300);
    EXPECT_FLOAT_EQ(handle.x, 250);
    EXPECT_FLOAT_EQ(handle.y, 95);
    EXPECT_FLOAT_EQ(handle.height, 12);
    handle = S::Handle(S::LeftRight, 100, 300);
    EXPECT_FLOAT_EQ(handle.x, 95);
    EXPECT_FLOAT_EQ(handle.width, 12);
    EXPECT_FLOAT_EQ(handle.height, 50);
}
