/*
 * Turns vertical pointer travel into a text size and keeps a pan position within the content.
 */
#include "OruTreePanZoom.h"

#include <algorithm>

float OruTreePanZoom::ZoomedTextSize(float base, float anchorY, float pointerY) {
    return std::max(1.0f, (kZoomTravel - (pointerY - anchorY)) * base / kZoomTravel);
}

void OruTreePanZoom::ClampPan(const Extent& e, float& x, float& y) {
    const bool barRoomX = !e.inAdaptor && e.virtualHeight > e.height;
    const float minX = barRoomX ? -kBarRoom : 0;
    // The lower limit is applied last, so it wins when the content is narrower than the view.
    x = std::max(std::min(x, e.virtualWidth - e.width), minX);
    float maxY = e.virtualHeight - e.height;
    if (!e.inAdaptor && e.virtualWidth > e.width)
        maxY += kBarRoom;
    y = std::max(std::min(y, maxY), 0.0f);
}
