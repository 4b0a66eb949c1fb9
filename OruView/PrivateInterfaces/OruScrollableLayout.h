// Where a scrollable view puts its two bars and its content: which bars the virtual size needs,
// the bars' rectangles and pages, and the content area with its clip.
//
// The view's rectangle and the bars' rectangles are in the viewer's pixels (the coordinates of
// OruViewBase::SetPosition); the content area and the clip are view-local pixels.
#pragma once

#include "OruViewExport.h"

struct ORUVIEW_API OruScrollableLayout {
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    // x, y, w, h: the view's rectangle; b: the bars' thickness in pixels.
    static OruScrollableLayout Compute(int x, int y, int w, int h, float virtualWidth,
                                       float virtualHeight, int b, bool verticalAtRight);

    int needHorizontal = 0, needVertical = 0;
    // The bars' pages: what the content area shows of the virtual size.
    float horizontalPage = 0, verticalPage = 0;
    Rect horizontalBar, verticalBar;
    float contentX = 0, contentY = 0, contentWidth = 0, contentHeight = 0;
    // The clip of the content, as (xmin, ymin, xmax, ymax): the content area itself, so that with
    // the vertical bar at the left the content's last pixels are kept.
    float clipXMin = 0, clipYMin = 0, clipXMax = 0, clipYMax = 0;
};
