// A list of label records (positions 1 to Size()) that holds no reference on them.
#pragma once

#include "OruListVal.h"
#include "OruViewExport.h"

class OruTextOverlayViewItem;

class ORUVIEW_API OruListPtrOruTextOverlayViewItem {
public:
    // Ordering of two records for QuickSort: negative, 0 or positive.
    using Compare = int (*)(OruTextOverlayViewItem* a, OruTextOverlayViewItem* b);

    OruListPtrOruTextOverlayViewItem() = default;
    OruListPtrOruTextOverlayViewItem(const OruListPtrOruTextOverlayViewItem& other) = default;
    OruListPtrOruTextOverlayViewItem&
    operator=(const OruListPtrOruTextOverlayViewItem& other) = default;

    void Append(OruTextOverlayViewItem* item) { _items.Append(item); }
    int Size() const { return _items.Size(); }
    // Position 1..Size(); any other position is a programming error.
    OruTextOverlayViewItem*& operator[](int position) { return _items[position]; }
    OruTextOverlayViewItem* operator[](int position) const { return _items[position]; }
    void RemoveAll() { _items.RemoveAll(); }
    // Sorts by compare; records that compare equal keep their order.
    void QuickSort(Compare compare);

    bool operator==(const OruListPtrOruTextOverlayViewItem& other) const {
        return _items == other._items;
    }
    bool operator!=(const OruListPtrOruTextOverlayViewItem& other) const {
        return !(*this == other);
    }

private:
    OruListPtr<OruTextOverlayViewItem> _items; // not counted
};
