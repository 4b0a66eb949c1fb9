// The arithmetic of a tree view's pan and zoom drags, apart from the events.
#pragma once

#include "OruViewExport.h"

class ORUVIEW_API OruTreePanZoom {
public:
    // Pixels of pointer travel that double the text size (upwards) or take it to the minimum.
    static constexpr float kZoomTravel = 75;
    // Room left for a scroll bar beyond the content when the tree has its own bars.
    static constexpr float kBarRoom = 18;

    // The text size for a zoom drag begun at anchorY with text size base, the pointer now at
    // pointerY (view pixels, y downwards); never below 1.
    static float ZoomedTextSize(float base, float anchorY, float pointerY);

    // The view and its content, in pixels.
    struct Extent {
        float width = 0, height = 0;               // the view
        float virtualWidth = 0, virtualHeight = 0; // the content
        bool inAdaptor = false;                    // scrolled by a widget adaptor, no own bars
    };
    // Clamps a pan's scroll position: x within 0 (or -18, room for a vertical bar at the left,
    // when the content is taller than the view and the tree has its own bars) .. content width -
    // view width; y within 0 .. content height - view height (+ 18 for a horizontal bar when the
    // content is wider and the tree has its own bars). The upper bound is applied first, so a
    // content smaller than the view stays at the lower bound.
    static void ClampPan(const Extent& extent, float& x, float& y);
};
