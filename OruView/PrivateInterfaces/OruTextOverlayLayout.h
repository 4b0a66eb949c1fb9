// The text overlay's placement of its labels, from their anchors and the view's size (view-local
// pixels): the two label measures and the centred and spread rules. Pure geometry on the records,
// so tests can check it without a paint.
#pragma once

#include "OruListPtrOruTextOverlayViewItem.h"

class OruTextOverlayMeasure;
class OruTextOverlayViewItem;

class OruTextOverlayLayout {
public:
    enum Rule { None, Centred, Spread };

    OruTextOverlayLayout(const OruTextOverlayMeasure& measure, float width, float height)
        : _measure(measure), _width(width), _height(height) {}

    // The rule for a layout setting (0 auto, 1 spread, 2 centred): auto centres when there is no
    // record or the anchors span more than three quarters of the view in x or y.
    Rule Choose(int layout, const OruListPtrOruTextOverlayViewItem& items) const;
    void Place(Rule rule, OruListPtrOruTextOverlayViewItem& items) const;

    // The centred measure: boxWidth, boxHeight, lineHeights, hasCommand.
    void MeasureCentred(OruTextOverlayViewItem& item) const;
    // The spread measure of a record in a column of columnCount records over a band of
    // available pixels: wider margins, command icons, and lines dropped when the column is full.
    void MeasureSpread(OruTextOverlayViewItem& item, int columnCount, float available) const;

private:
    struct Bounds {
        float minX, maxX, minY, maxY;
    };
    Bounds AnchorBounds(const OruListPtrOruTextOverlayViewItem& items) const;
    // Line k's extent with its icon, its text widened by padding; false for an empty line (no
    // text, no icon), whose height is then 0.
    bool MeasureLine(OruTextOverlayViewItem& item, int k, float padding, float& w, float& h) const;
    void PlaceCentred(OruListPtrOruTextOverlayViewItem& items) const;
    void PlaceSpread(OruListPtrOruTextOverlayViewItem& items) const;

    const OruTextOverlayMeasure& _measure;
    float _width, _height;
};
