/*
 * Holds the arithmetic of a scrollbar along its length, apart from any drawing or event. The
 * constructor turns a range and position into a thumb on the track between the arrows, HitTest()
 * finds the part at a coordinate, and the static functions turn clicks and drags into new
 * positions.
 */
#include "OruScrollbarGeometry.h"

#include <algorithm>

OruScrollbarGeometry::OruScrollbarGeometry(float length, float total, float page, float position,
                                           float minThumbLength)
    : _length(length) {
    const float track = GetTrack();
    // On a track of 200 with total 1000, page 250 and position 500, the thumb starts at 100 and is
    // 50 long. The total must not be 0.
    _thumbOffset = track * position / total;
    _thumbLength = track * page / total;
    if (_thumbLength < minThumbLength) {
        // The thumb keeps a size to grab; its offset then runs over the rest of the track.
        _thumbLength = minThumbLength;
        _thumbOffset = (track - minThumbLength) * position / total;
    }
}

OruScrollbarGeometry::Part OruScrollbarGeometry::HitTest(float c) const {
    using P = OruScrollbarView;
    if (c < 0)
        return P::None;
    // The tests run from start to end, each relying on the ones before it.
    if (c < ArrowSize)
        return P::DecrementArrow;
    if (c < ArrowSize + _thumbOffset)
        return P::TrackBefore;
    if (c < ArrowSize + _thumbOffset + _thumbLength)
        return P::Thumb;
    if (c < _length - ArrowSize)
        return P::TrackAfter;
    if (c < _length)
        return P::IncrementArrow;
    return P::None;
}

float OruScrollbarGeometry::Clamp(float value, float total, float page) {
    // The lower limit is applied last, so a page larger than the total gives 0 and not a negative
    // position.
    return std::max(0.0f, std::min(value, total - page));
}

float OruScrollbarGeometry::ClickTarget(int part, float position, float total, float page,
                                        float step) {
    using P = OruScrollbarView;
    switch (part) {
    case P::DecrementArrow:
        return Clamp(position - step, total, page);
    case P::IncrementArrow:
        return Clamp(position + step, total, page);
    case P::TrackBefore:
        return Clamp(position - page, total, page);
    case P::TrackAfter:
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
    // On a track of 200 for a total of 1000, a drag of 20 pixels moves the position by 100.
    return Clamp(start + displacement * total / track, total, page);
}

bool OruScrollbarGeometry::IsPainted(bool vertical, float total, float page, float step) {
    if (!IsPicked(total, page))
        return false;
    const float scrollable = total - page;
    return !(vertical && scrollable >= 0 && scrollable < step);
}
