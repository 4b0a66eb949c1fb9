// A compass over a list view: the labels of its model's objects stand beside the list's rows
// (a text overlay on the list) instead of at 3D anchors. Place the compass and its text overlay
// over the list.
#pragma once

#include "OruPLMCompass.h"

class OruListView;

class ORUVIEW_API OruPLMCompassOnList : public OruPLMCompass {
    ORU_DECLARE_CLASS(OruPLMCompassOnList)
public:
    // In the list's viewer (none for a null list). The list is held weakly: a list destroyed
    // before the compass's labels are made leaves them with no list.
    OruPLMCompassOnList(OruListView* list, const OruString& name, int style = 0);
    // The list, or null once it is gone.
    OruListView* GetListView() const;

protected:
    ~OruPLMCompassOnList() override = default;
    // An OruTextOverlayOnList over the list.
    OruTextOverlayView* CreateTextOverlay(OruCommand* parent, const OruString& name) override;

private:
    OruBaseUnknown_WR _listView;
};
