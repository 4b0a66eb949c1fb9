// Labels beside the rows of a list view instead of points of a 3D scene: each labelled object
// that the list shows gets its label at the overlay's right edge, centred on its row, with a short
// leader line to the left; labels that would overlap step leftwards in a cascade. Objects the
// list does not show get no label. Place the overlay over the list (same rectangle).
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruTextOverlayView.h"

class OruListView;

class ORUVIEW_API OruTextOverlayOnList : public OruTextOverlayView {
    ORU_DECLARE_CLASS(OruTextOverlayOnList)
public:
    // list may be null (the overlay then places nothing). The list is held weakly: once it is
    // gone the overlay shows no label.
    OruTextOverlayOnList(OruCommand* father, const char* name, OruListView* list);

    // The list, or null once it is gone.
    OruListView* GetListView() const;

    void Layout() override;

    // By anchorY: -1, 0 (equal, or either null) or 1.
    static int ItemVerticalCompare(OruTextOverlayViewItem* a, OruTextOverlayViewItem* b);

protected:
    ~OruTextOverlayOnList() override = default;

private:
    OruBaseUnknown_WR _listView;
};
