// The arithmetic of one scroll bar, shared by its painting, picking, hit test, clicks and drags.
// Lengths are view-local pixels along the bar (x for a horizontal bar, y for a vertical one);
// total, page, step and position are the bar's own units.
#pragma once

#include "OruScrollbarView.h"
#include "OruViewExport.h"

class ORUVIEW_API OruScrollbarGeometry {
public:
    // Length of each arrow button along the bar.
    static constexpr float ArrowSize = 18.0f;
    static constexpr float DefaultMinThumbLength = 9.0f;

    // The parts of the bar.
    using Part = OruScrollbarView::Position;

    // length: the bar's length in pixels. total must be above 0 (the bar keeps it so).
    OruScrollbarGeometry(float length, float total, float page, float position,
                         float minThumbLength = DefaultMinThumbLength);

    float GetLength() const { return _length; }
    // The pixels between the two arrows.
    float GetTrack() const { return _length - 2 * ArrowSize; }
    // From the end of the decrement arrow to the thumb, and the thumb's length.
    float GetThumbOffset() const { return _thumbOffset; }
    float GetThumbLength() const { return _thumbLength; }

    // The part under coordinate c along the bar; None outside 0 .. length.
    Part HitTest(float c) const;

    // value kept within 0 .. total − page (0 when the page covers the total).
    static float Clamp(float value, float total, float page);
    // The position a click on part leads to, clamped; position itself for the thumb and none.
    static float ClickTarget(int part, float position, float total, float page, float step);
    // The position of a thumb drag: start moved by displacement pixels along the bar, over the
    // bar's length less two arrows of the bar's thickness; clamped. A bar too short to have a
    // track leaves the position at start.
    static float DragTarget(float start, float displacement, float total, float page, float length,
                            float thickness);
    // A bar shows nothing (no paint, no pick) when its page exceeds its total; a vertical bar is
    // also not painted while less than one step is left to scroll.
    static bool IsPicked(float total, float page) { return page <= total; }
    static bool IsPainted(bool vertical, float total, float page, float step);

private:
    float _length;
    float _thumbOffset = 0;
    float _thumbLength = 0;
};
