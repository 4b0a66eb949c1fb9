/*
 * Finds what lies under one pixel position by testing primitives instead of drawing them. Emit
 * receives them in drawing order, asks Covers about each, and keeps the hit count and the rep and
 * viewpoint of the latest hit.
 */
#include "OruPickRender.h"

#include <algorithm>
#include <cmath>

namespace {
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    float length2 = dx * dx + dy * dy;
    // A segment of zero length would divide by zero; t = 0 measures to its single point.
    float t = length2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0;
    // Keeps the nearest point on the segment: from (13, 4) to the segment (0, 0)-(10, 0), t = 1.3
    // becomes 1 and the distance is 5.
    t = std::clamp(t, 0.0f, 1.0f);
    float cx = ax + t * dx - px, cy = ay + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}

// Distance from the point to the outline through the pixel points (closing it when asked).
float OutlineDistance(const std::vector<float>& pts, bool closed, float px, float py) {
    size_t n = pts.size() / 2;
    // With fewer than two points this stays infinite, so no finite aperture matches.
    float best = INFINITY;
    for (size_t i = 0; i + 1 < n; ++i)
        best = std::min(best, SegmentDistance(px, py, pts[2 * i], pts[2 * i + 1], pts[2 * i + 2],
                                              pts[2 * i + 3]));
    if (closed && n > 2)
        best =
            std::min(best, SegmentDistance(px, py, pts[2 * n - 2], pts[2 * n - 1], pts[0], pts[1]));
    return best;
}

// Even-odd crossing test.
bool Inside(const std::vector<float>& pts, float px, float py) {
    size_t n = pts.size() / 2;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        float xi = pts[2 * i], yi = pts[2 * i + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
        // The first test passes only when the edge's ends lie on different sides of py, so yj - yi
        // is not zero in the division.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

bool InBox(const float box[4], float px, float py) {
    return px >= box[0] && px <= box[2] && py >= box[1] && py <= box[3];
}
} // namespace

OruPickRender::OruPickRender(int x, int y, float aperture) : _x(x), _y(y), _aperture(aperture) {}

bool OruPickRender::Covers(const OruRenderPrimitive& p) const {
    float px = static_cast<float>(_x), py = static_cast<float>(_y);
    // Parts cut away by the clip are not visible and must not be picked.
    if (p.clipped && !InBox(p.clip, px, py))
        return false;
    switch (p.kind) {
    case OruRenderPrimitive::Polygon:
        // The half-pixel margin catches points on the border and polygons too thin to contain the
        // position.
        return Inside(p.pixels, px, py) || OutlineDistance(p.pixels, true, px, py) <= 0.5f;
    case OruRenderPrimitive::Polyline:
        return OutlineDistance(p.pixels, p.closed, px, py) <= _aperture;
    case OruRenderPrimitive::Text:
    case OruRenderPrimitive::Image:
        return InBox(p.box, px, py);
    }
    return false;
}

void OruPickRender::Emit(const OruRenderPrimitive& primitive) {
    // Updated on a miss as well, so it describes the latest primitive.
    _lastCovered = Covers(primitive);
    if (!_lastCovered)
        return;
    ++_hits;
    // Drawn later means on top: the last covering representation wins.
    _hitRep = primitive.rep;
    _hitViewpoint = primitive.viewpoint;
}
