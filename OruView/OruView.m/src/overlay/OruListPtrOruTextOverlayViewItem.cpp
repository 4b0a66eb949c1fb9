/*
 * Sorts the records by a three-way compare function; equal records keep their order, and a null
 * function changes nothing.
 */
#include "OruListPtrOruTextOverlayViewItem.h"

#include <algorithm>

void OruListPtrOruTextOverlayViewItem::QuickSort(Compare compare) {
    if (!compare)
        return;
    std::stable_sort(_items.begin(), _items.end(),
                     [compare](OruTextOverlayViewItem* a, OruTextOverlayViewItem* b) {
                         return compare(a, b) < 0;
                     });
}
