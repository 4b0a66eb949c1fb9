// QRect's containment and intersection tests for rectangles known not to be empty, inline: the
// painter render and its solid areas ask them thousands of times a frame, and QRect's own are
// calls into QtCore.
#pragma once

#include <QRect>

namespace OruQtRects {
inline bool Contains(const QRect& outer, const QRect& inner) {
    return outer.left() <= inner.left() && inner.right() <= outer.right() &&
           outer.top() <= inner.top() && inner.bottom() <= outer.bottom();
}
inline bool Intersect(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}
} // namespace OruQtRects
