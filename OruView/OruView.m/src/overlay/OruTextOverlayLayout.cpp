/*
 * Computes where overlay labels go, either centred on their anchors or spread in two columns
 * beside them. Choose turns the layout number into a rule, and Place applies it by measuring each
 * record and then writing its box, attach point and placement. Measuring comes first because box
 * positions depend on box sizes. Without a font, Place leaves the records as they are.
 */
#include "OruTextOverlayLayout.h"
#include "OruTextOverlayMeasure.h"

#include "OruPixelImage.h"
#include "OruTextOverlayViewItem.h"

#include <algorithm>
#include <vector>

namespace {
using Item = OruTextOverlayViewItem;

void ResetSize(Item& item) {
    item.boxWidth = item.boxHeight = 0;
    item.lineHeights.RemoveAll();
    for (int k = 1; k <= item.labels.Size(); ++k)
        item.lineHeights.Append(0);
}
} // namespace

// The minimums start at the far edge and the maximums at 0, so the first anchor inside the view
// replaces both. An empty list returns these inverted bounds, which is why Choose and PlaceSpread
// handle it beforehand.
OruTextOverlayLayout::Bounds
OruTextOverlayLayout::AnchorBounds(const OruListPtrOruTextOverlayViewItem& items) const {
    Bounds b{_width, 0, _height, 0};
    for (int i = 1; i <= items.Size(); ++i) {
        const Item* item = items[i];
        b.minX = std::min(b.minX, item->anchorX);
        b.maxX = std::max(b.maxX, item->anchorX);
        b.minY = std::min(b.minY, item->anchorY);
        b.maxY = std::max(b.maxY, item->anchorY);
    }
    return b;
}

OruTextOverlayLayout::Rule
OruTextOverlayLayout::Choose(int layout, const OruListPtrOruTextOverlayViewItem& items) const {
    switch (layout) {
    case 2:
        return Centred;
    case 1:
        return Spread;
    case 0: {
        if (items.Size() == 0)
            return Centred;
        const Bounds b = AnchorBounds(items);
        // In a view 1000 wide and high, anchors 700 apart leave room for side columns and give
        // Spread; anchors 800 apart exceed the limit of 750 and give Centred.
        if (b.maxX - b.minX > 0.75f * _width || b.maxY - b.minY > 0.75f * _height)
            return Centred;
        return Spread;
    }
    default:
        return None;
    }
}

void OruTextOverlayLayout::Place(Rule rule, OruListPtrOruTextOverlayViewItem& items) const {
    if (!_measure.HasFont())
        return;
    if (rule == Centred)
        PlaceCentred(items);
    else if (rule == Spread)
        PlaceSpread(items);
}

// Returns false for a line with neither text nor icon, whose height is set to 0 so that it takes
// no room in the box. Otherwise w and h are what the line adds to the box. ResetSize must have
// run, as lineHeights[k] has to exist.
bool OruTextOverlayLayout::MeasureLine(Item& item, int k, float padding, float& w, float& h) const {
    OruTextOverlayMeasure::Text text = _measure.MeasureText(item.labels[k]);
    w = text.width + padding;
    h = text.height;
    item.lineHeights[k] = static_cast<int>(h);
    // The icon list may be shorter than the label list; lines beyond it have no icon.
    OruPixelImage* icon = k <= item.icons.Size() ? _measure.Icon(item.icons[k]) : nullptr;
    if (text.width == 0 && !icon) {
        item.lineHeights[k] = 0;
        return false;
    }
    if (icon) {
        item.lineHeights[k] = std::max(static_cast<int>(h), icon->GetHeight());
        w += icon->GetWidth() + 2;
        h = static_cast<float>(icon->GetHeight() + 2);
    }
    h = std::max(h, _measure.MinLineHeight());
    return true;
}

void OruTextOverlayLayout::MeasureCentred(Item& item) const {
    ResetSize(item);
    if (!_measure.HasFont())
        return;
    for (int k = 1; k <= item.labels.Size(); ++k) {
        if (item.CommandOf(k))
            item.hasCommand = 1;
        float w = 0, h = 0;
        if (!MeasureLine(item, k, 6, w, h))
            continue;
        // Lines are stacked: the widest sets the box width, and the heights add up.
        item.boxWidth = std::max(item.boxWidth, w);
        item.boxHeight += h;
    }
}

void OruTextOverlayLayout::MeasureSpread(Item& item, int columnCount, float available) const {
    ResetSize(item);
    if (!_measure.HasFont())
        return;
    for (int k = 1; k <= item.labels.Size(); ++k) {
        float w = 0, h = 0;
        if (!MeasureLine(item, k, 16, w, h))
            continue;
        // A full column keeps only the lines measured so far.
        if (k > 1 && columnCount > 1 && available / columnCount <= h + item.boxHeight)
            break;
        if (item.CommandOf(k)) {
            item.hasCommand = 1;
            if (OruPixelImage* command = _measure.CommandIcon(item, k)) {
                w += command->GetWidth();
                h = std::max(h, static_cast<float>(command->GetHeight()));
            }
        }
        item.boxWidth = std::max(item.boxWidth, w);
        item.boxHeight += h;
    }
}

void OruTextOverlayLayout::PlaceCentred(OruListPtrOruTextOverlayViewItem& items) const {
    for (int i = 1; i <= items.Size(); ++i) {
        Item& item = *items[i];
        item.attachX = item.attachY = 0;
        item.placement = Item::Centered;
        MeasureCentred(item);
        item.boxX = item.anchorX - item.boxWidth / 2;
        item.boxY = item.anchorY - item.boxHeight / 2;
    }
}

void OruTextOverlayLayout::PlaceSpread(OruListPtrOruTextOverlayViewItem& items) const {
    const int n = items.Size();
    if (n == 0)
        return;
    Bounds b = AnchorBounds(items);
    std::vector<Item*> byY;
    for (int i = 1; i <= n; ++i)
        byY.push_back(items[i]);
    std::vector<Item*> byX(byY);
    std::stable_sort(byY.begin(), byY.end(),
                     [](const Item* a, const Item* c) { return a->anchorY < c->anchorY; });
    std::stable_sort(byX.begin(), byX.end(),
                     [](const Item* a, const Item* c) { return a->anchorX < c->anchorX; });
    // Anchors strictly left of the median go left, the rest right. For x values 10, 20, 30 and 40
    // the median is 30, which gives two on each side. A single record, or records that share one
    // x, all go right, so the right column is never empty.
    const float median = byX[static_cast<size_t>(n / 2)]->anchorX;
    int left = 0, right = 0;
    for (const Item* item : byY)
        (item->anchorX < median ? left : right) += 1;

    const float available = std::max(b.maxY - b.minY, 0.75f * _height);
    float leftTotal = 0, rightTotal = 0;
    // Both column counts must be final before this loop, since MeasureSpread divides the height by
    // them.
    for (Item* item : byY) {
        const bool isLeft = item->anchorX < median;
        MeasureSpread(*item, isLeft ? left : right, available);
        (isLeft ? leftTotal : rightTotal) += item->boxHeight;
    }
    // A band too short for the taller column grows around its middle to hold it.
    const float total = std::max(leftTotal, rightTotal);
    if (total > b.maxY - b.minY) {
        // Anchors from 100 to 200 with a column of 300 give a middle of 150 and a band from 0 to
        // 300.
        const float middle = (b.minY + b.maxY) / 2;
        b.minY = middle - total / 2;
        b.maxY = middle + total / 2;
    }
    // With anchors from x 200 to 700 the margin is 50: left labels attach at 150 and their boxes
    // end at 140.
    const float margin = (b.maxX - b.minX) * 0.1f;
    const float band = b.maxY - b.minY;
    float leftY = b.minY, rightY = b.minY;
    // Going through the records by height keeps each column in the vertical order of its anchors.
    for (Item* item : byY) {
        if (item->anchorX < median) {
            item->attachX = b.minX - margin;
            item->attachY = leftY;
            item->placement = Item::Left;
            item->boxX = item->attachX - item->boxWidth - 10;
            item->boxY = leftY - item->boxHeight / 2;
            // The first label sits at the top of the band and the last at the bottom: 4 labels
            // over 300 step by 100. A single label stays at the top, and the test avoids a
            // division by zero.
            if (left > 1)
                leftY += band / (left - 1);
        } else {
            item->attachX = b.maxX + margin;
            item->attachY = rightY;
            item->placement = Item::Right;
            item->boxX = item->attachX + 10;
            item->boxY = rightY - item->boxHeight / 2;
            if (right > 1)
                rightY += band / (right - 1);
        }
    }
}
