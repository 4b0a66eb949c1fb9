// What a tree view does with the pointer: clicks select, expand or collapse, a click in the
// connector area hands the pointer over to the tree in a 3D viewer, double clicks activate or
// toggle, drags pan (or zoom, with the range modifier), the wheel scrolls, and hovering sets the
// host's drill selector. A drag in progress is the state below, from its phase 1 to its phase -1.
#pragma once

#include "OruBaseUnknown.h"
#include "OruVar.h"
#include "OruViewExport.h"

class OruNotification;
class OruTreeView;

class ORUVIEW_API OruTreeViewInput {
public:
    explicit OruTreeViewInput(OruTreeView& view) : _view(view) {}

    void Click(float x, float y);
    void DoubleClick(float x, float y);
    // phase 1 begins, 0 moves, -1 ends; (dx, dy) the displacement since the beginning.
    void Drag(float x, float y, float dx, float dy, int phase);
    // A device event of the viewer's window: a wheel step over the view scrolls it.
    void Wheel(OruNotification* notification);
    // The drill selector of the viewer dialog that owns the view's viewer (none: nothing).
    void DrillSelection(int mode);

    // What the user asked of a node, by pointer or key: recorded, then the controller's (the
    // expansion the tree controller's, else the view's own). Selecting moves the key cursor;
    // selecting and activating do nothing without a controller.
    void Select(const OruBaseUnknown_var& node);
    void ActivateNode(const OruBaseUnknown_var& node);
    void ExpandNode(const OruBaseUnknown_var& node);
    void CollapseNode(const OruBaseUnknown_var& node);

private:
    void Expand(const OruBaseUnknown_var& node);
    void Collapse(const OruBaseUnknown_var& node);
    void Zoom(float pointerY);
    void Pan(float dx, float dy);

    OruTreeView& _view;
    // Scroll position (as GetScrollX/GetScrollY give it) when the drag began.
    float _panOriginX = 0, _panOriginY = 0;
    // Pointer y where the zoom began, -1 while no zoom is in progress; the text size then.
    float _zoomAnchor = -1, _zoomBase = 0;
};
