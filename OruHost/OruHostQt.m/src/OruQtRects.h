// QRect's containment and intersection tests for rectangles known not to be empty, and the
// rectangle arithmetic of QRect and QRectF, inline: the painter render, its solid areas and the
// shaper ask them thousands of times a frame, and Qt's own are calls into QtCore.
#pragma once

#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace OruQtRects {
inline bool Contains(const QRect& outer, const QRect& inner) {
    return outer.left() <= inner.left() && inner.right() <= outer.right() &&
           outer.top() <= inner.top() && inner.bottom() <= outer.bottom();
}
inline bool Intersect(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}
// a & b, the same arithmetic as QRect's: the overlap of two rectangles that are not empty, or
// an empty one; others are left to QRect, which first puts their corners in order.
inline QRect Intersected(const QRect& a, const QRect& b) {
    if (a.isEmpty() || b.isEmpty())
        return a & b;
    if (!Intersect(a, b))
        return QRect();
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                 QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}
// r.toAlignedRect(), the same arithmetic as QRectF's: from the floor of its left and top edges to
// the ceiling of its right and bottom ones, for edges well inside the range of int; others are
// left to QRectF.
inline QRect Aligned(const QRectF& r) {
    const double left = r.x(), top = r.y(), right = left + r.width(), bottom = top + r.height();
    constexpr double kLimit = 1 << 30;
    if (!(std::fabs(left) < kLimit && std::fabs(top) < kLimit && std::fabs(right) < kLimit &&
          std::fabs(bottom) < kLimit))
        return r.toAlignedRect();
    const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
    return QRect(x, y, static_cast<int>(std::ceil(right)) - x,
                 static_cast<int>(std::ceil(bottom)) - y);
}
} // namespace OruQtRects
