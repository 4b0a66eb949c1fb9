/*
 * Places the overlay's labels along the right side of a list, each level with the row of its
 * object. Layout first hides all records, then sizes and places those whose row has a position,
 * sorts them from top to bottom, and shifts overlapping ones left. The list of placed records is
 * static, so it has to be empty again when a layout ends.
 */
#include "OruTextOverlayOnList.h"

#include "OruListView.h"

ORU_IMPLEMENT_CLASS(OruTextOverlayOnList, OruTextOverlayView, ORUVIEW_FRAMEWORK);

namespace {
// The records placed during one layout; shared by every overlay on a list (the UI thread only).
OruListPtrOruTextOverlayViewItem& Placed() {
    static OruListPtrOruTextOverlayViewItem placed;
    return placed;
}
} // namespace

OruTextOverlayOnList::OruTextOverlayOnList(OruCommand* father, const char* name, OruListView* list)
    : OruTextOverlayView(father, name), _listView(list) {
    if (list)
        list->SetHighlightManagement(RedrawOnly);
    SetLook(1);
}

OruListView* OruTextOverlayOnList::GetListView() const { return _listView.As<OruListView>(); }

// Equal heights and null records compare as 0, which leaves their order to the stable sort.
int OruTextOverlayOnList::ItemVerticalCompare(OruTextOverlayViewItem* a,
                                              OruTextOverlayViewItem* b) {
    if (!a || !b || a->anchorY == b->anchorY)
        return 0;
    return a->anchorY < b->anchorY ? -1 : 1;
}

void OruTextOverlayOnList::Layout() {
    OruListView* list = GetListView();
    OruListPtrOruTextOverlayViewItem& items = Items();
    for (int i = 1; i <= items.Size(); ++i)
        items[i]->placement = OruTextOverlayViewItem::Hidden;
    if (!list)
        return;
    const float t = GetTextSize();
    const float width = static_cast<float>(GetWidth());
    OruListPtrOruTextOverlayViewItem& placed = Placed();
    for (int i = 1; i <= items.Size(); ++i) {
        OruTextOverlayViewItem& item = *items[i];
        if (!item.path)
            continue;
        const int row = list->GetItemRow(OruBaseUnknown_var(item.path->GetLeaf()));
        float x = 0, y = 0, w = 0, h = 0;
        if (row <= 0 || list->GetRowPosition(row, x, y, w, h) != S_OK)
            continue;
        // Has to come before the positions, which all use the box size.
        ComputeLabelSize(item);
        item.anchorY = y + h / 2;
        // With a width of 400, a box of 80 and a text size of 10, the anchor is at 290 and the box
        // starts at 310. If the row is only 200 wide and 20 high, 180 is less than 290 and the
        // anchor moves to 190, near the row's end.
        item.anchorX = width - item.boxWidth - 3 * t;
        if (w - h < item.anchorX)
            item.anchorX = w - t;
        item.boxX = item.attachX = width - item.boxWidth - t;
        item.boxY = item.anchorY - item.boxHeight / 2;
        item.attachY = item.boxY + h / 4;
        item.placement = OruTextOverlayViewItem::Right;
        placed.Append(&item);
    }
    placed.QuickSort(ItemVerticalCompare);
    // A label that would overlap the one above moves left, clear of it.
    for (int i = 2; i <= placed.Size(); ++i) {
        OruTextOverlayViewItem& item = *placed[i];
        const OruTextOverlayViewItem& prev = *placed[i - 1];
        // Comparing neighbours needs the sort above. The previous label may itself have moved, so
        // shifts add up: with its anchor at 290, a box of 60 and a text size of 10, this anchor
        // goes to 200 and the box to 210.
        if (item.boxY < prev.boxY + prev.boxHeight &&
            item.anchorX < prev.boxX + prev.boxWidth + t) {
            item.anchorX = prev.anchorX - item.boxWidth - 3 * t;
            item.boxX = item.attachX = item.anchorX + t;
        }
    }
    // The records belong to their overlay; pointers left here would be handled again by the next
    // layout, of this overlay or another.
    placed.RemoveAll();
}
