// The arithmetic of a splitter's divider: its clamp, the rectangles of the two children, the two
// grip bars it paints and the handle it can be grabbed by.
//
// The splitter's rectangle and the children's are in the viewer's pixels (the coordinates of
// OruViewBase::SetPosition); grips and handle are view-local pixels of the splitter.
#pragma once

#include "OruViewExport.h"

class ORUVIEW_API OruSplitterGeometry {
public:
    enum Orientation { Single = 0, TopBottom = 1, LeftRight = 2 };
    // The divider keeps this far from either edge.
    static constexpr float MinDistance = 50.0f;
    // Free pixels on each side of the divider.
    static constexpr float Gap = 5.0f;
    // The handle: HandleLength along the divider, HandleThickness across it.
    static constexpr float HandleLength = 50.0f;
    static constexpr float HandleThickness = 12.0f;

    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    struct IntRect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    // The orientation of a style word: 0x10000 is tested before 0x20000.
    static Orientation FromStyle(int style);

    // position raised to MinDistance, then lowered to length − MinDistance: on a splitter shorter
    // than twice the distance the upper bound wins. Unchanged for a single-child orientation.
    static float Clamp(Orientation orientation, float position, int width, int height);

    // The children's rectangles for divider position p in the splitter's rectangle.
    static void Children(Orientation orientation, float p, int x, int y, int w, int h,
                         IntRect& first, IntRect& second);

    // The two grip bars at the divider's end (t: their length), and the handle.
    static void Grips(Orientation orientation, float p, int w, float t, Rect& a, Rect& b);
    static Rect Handle(Orientation orientation, float p, int w);
};
