// The arithmetic of the tree's zoom and pan drags.
#include "OruTreePanZoom.h"

#include <gtest/gtest.h>

namespace {

TEST(TreePanZoom, ZoomFollowsThePointerTravel) {
    struct Case {
        float base, travelDown, textSize;
    };
    const Case cases[] = {
        {12, -37.5f, 18},                              // half the travel up: half as large again
        {12, -75, 24},                                 // the whole travel up doubles it
        {12, 0, 12},      {12, 37.5f, 6}, {12, 80, 1}, // beyond the travel down: the minimum
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(OruTreePanZoom::ZoomedTextSize(c.base, 100, 100 + c.travelDown), c.textSize)
            << c.travelDown;
}

TEST(TreePanZoom, PanStaysWithinTheContentAndTheRoomForBars) {
    struct Case {
        const char* what;
        OruTreePanZoom::Extent extent;
        float x, y;               // asked
        float clampedX, clampedY; // given
    };
    const OruTreePanZoom::Extent tall{400, 300, 390, 600, false};
    const OruTreePanZoom::Extent wide{400, 300, 900, 600, false};
    const OruTreePanZoom::Extent hosted{400, 300, 390, 600, true};
    const Case cases[] = {
        {"left room for a bar", tall, -50, -5, -18, 0},
        {"narrow content", tall, 100, 1000, -10, 300},
        {"inside", tall, -12, 150, -12, 150},
        {"wide content leaves room for the horizontal bar", wide, 800, 1000, 500, 318},
        {"hosted: no room for bars", hosted, -50, 1000, 0, 300},
        {"narrow and hosted: the lower bound wins", hosted, 100, -5, 0, 0},
    };
    for (const Case& c : cases) {
        float x = c.x, y = c.y;
        OruTreePanZoom::ClampPan(c.extent, x, y);
        EXPECT_EQ(x, c.clampedX) << c.what;
        EXPECT_EQ(y, c.clampedY) << c.what;
    }
}

} // namespace
