/*
 * Works out, from a view's rectangle and the size of its content, which scrollbars are needed,
 * where they go and what area is left for the content. Whether each bar is needed is settled
 * first, because the pages, the content area and the bar rectangles all depend on it.
 */
#include "OruScrollableLayout.h"

OruScrollableLayout OruScrollableLayout::Compute(int x, int y, int w, int h, float virtualWidth,
                                                 float virtualHeight, int b, bool verticalAtRight) {
    OruScrollableLayout l;
    // One bar can take room that makes the other one necessary.
    const bool both =
        (virtualHeight > h && virtualWidth > w - b) || (virtualHeight > h - b && virtualWidth > w);
    // A view of 200 by 100 with b = 16 and content of 210 by 95 gets both bars: the horizontal one
    // leaves a height of 84, less than 95.
    l.needVertical = (virtualHeight > h || both) ? 1 : 0;
    l.needHorizontal = (virtualWidth > w || both) ? 1 : 0;
    const int vb = l.needVertical * b;
    const int hb = l.needHorizontal * b;

    l.horizontalPage = static_cast<float>(w - vb);
    l.verticalPage = static_cast<float>(h - hb);
    l.contentWidth = static_cast<float>(w - vb);
    l.contentHeight = static_cast<float>(h - hb);
    l.contentY = 0;
    l.contentX = verticalAtRight ? 0.0f : static_cast<float>(vb);

    if (verticalAtRight) {
        // The bars are offset by x and y, whereas the content and clip values count from the
        // view's own corner.
        l.horizontalBar = {x, y + h - b, w - vb, b};
        l.verticalBar = {x + w - b, y, b, h - hb};
    } else {
        l.horizontalBar = {x + vb, y + h - b, w - vb, b};
        l.verticalBar = {x, y, b, h - hb};
    }

    l.clipXMin = l.contentX;
    l.clipYMin = l.contentY;
    l.clipXMax = l.contentX + l.contentWidth;
    l.clipYMax = l.contentY + l.contentHeight;
    return l;
}
