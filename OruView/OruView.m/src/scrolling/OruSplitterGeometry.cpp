/*
 * Computes the rectangles of a splitter: its two children, the grip marks and the handle, all from
 * one position along the split direction. The position is relative to the splitter's own origin
 * and should pass through Clamp() before the rectangles are derived from it.
 */
#include "OruSplitterGeometry.h"

namespace {
constexpr int TopBottomStyle = 0x10000;
constexpr int LeftRightStyle = 0x20000;
constexpr float GripThickness = 2.0f;
} // namespace

// Top-bottom wins if both bits are set.
OruSplitterGeometry::Orientation OruSplitterGeometry::FromStyle(int style) {
    if (style & TopBottomStyle)
        return TopBottom;
    if (style & LeftRightStyle)
        return LeftRight;
    return Single;
}

float OruSplitterGeometry::Clamp(Orientation orientation, float position, int width, int height) {
    if (orientation == Single)
        return position;
    const float length = static_cast<float>(orientation == TopBottom ? height : width);
    if (position < MinDistance)
        position = MinDistance;
    // Tested last, so this limit prevails when the length is under twice MinDistance.
    if (position > length - MinDistance)
        position = length - MinDistance;
    return position;
}

void OruSplitterGeometry::Children(Orientation orientation, float p, int x, int y, int w, int h,
                                   IntRect& first, IntRect& second) {
    if (orientation == TopBottom) {
        first = {x, y, w, static_cast<int>(p - Gap)};
        // With h = 300 and p = 100 the children are 100 - Gap and 200 - Gap high, leaving twice
        // Gap between them.
        second = {x, static_cast<int>(y + p + Gap), w, static_cast<int>(h - p - Gap)};
    } else if (orientation == LeftRight) {
        first = {x, y, static_cast<int>(p - Gap), h};
        second = {static_cast<int>(x + p + Gap), y, static_cast<int>(w - p - Gap), h};
    } else {
        first = {x, y, w, h};
        second = {};
    }
}

void OruSplitterGeometry::Grips(Orientation orientation, float p, int w, float t, Rect& a,
                                Rect& b) {
    if (orientation == TopBottom) {
        // For p = 100 the marks cover 98 to 100 and 102 to 104.
        a = {w - t, p - 2, t, GripThickness};
        b = {w - t, p + 2, t, GripThickness};
    } else {
        a = {p - 2, 0, GripThickness, t};
        b = {p + 2, 0, GripThickness, t};
    }
}

OruSplitterGeometry::Rect OruSplitterGeometry::Handle(Orientation orientation, float p, int w) {
    if (orientation == TopBottom)
        return {w - HandleLength, p - Gap, HandleLength, HandleThickness};
    return {p - Gap, 0, HandleThickness, HandleLength};
}
