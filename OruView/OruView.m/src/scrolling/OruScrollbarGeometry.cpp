#include "OruScrollbarGeometry.h"

#include <algorithm>

OruScrollbarGeometry::OruScrollbarGeometry(float length, float total, float page, float position,
                                           float minThumbLength)
    : _length(length) {
    const float track = GetTrack();
    _thumbOffset = track * position / total;
    _thumbLength = track * page / total;
    if (_thumbLength < minThumbLength) {
        // The thumb keeps a size to grab; its offset then runs over the rest of the track.
        _thumbLength = minThumbLength;
        _thumbOffset = (track - minThumbLength) * position / total;
    }
}

OruScrollbarGeometry::Part OruScrollbarGeometry::HitTest(float c) const {
    if (c < 0)
        return None;
    if (c < ArrowSize)
        return DecrementArrow;
    if (c < ArrowSize + _thumbOffset)
        return TrackBefore;
    if (c < ArrowSize + _thumbOffset + _thumbLength)
        return Thumb;
    if (c < _length - ArrowSize)
        return TrackAfter;
    if (c < _length)
        return IncrementArrow;
    return None;
}

float OruScrollbarGeometry::Clamp(float value, float total, float page) {
    return std::max(0.0f, std::min(value, total - page));
}

float OruScrollbarGeometry::ClickTarget(int part, float position, float total, float page,
                                        float step) {
    switch (part) {
    case DecrementArrow:
        return Clamp(position - step, total, page);
    case IncrementArrow:
        return Clamp(position + step, total, page);
    case TrackBefore:
        return Clamp(position - page, total, page);
    case TrackAfter:
        return Clamp(position + page, total, page);
    default:
        return position;
    }
}

float OruScrollbarGeometry::DragTarget(float start, float displacement, float total, float page,
                                       float length, float thickness) {
    const float track = length - 2 * thickness;
    if (track <= 0)
        return start; // no track to drag along: the ratio below would not be a number
    return Clamp(start + displacement * total / track, total, page);
}

bool OruScrollbarGeometry::IsPainted(bool vertical, float total, float page, float step) {
    if (!IsPicked(total, page))
        return false;
    const float scrollable = total - page;
    return !(vertical && scrollable >= 0 && scrollable < step);
}
