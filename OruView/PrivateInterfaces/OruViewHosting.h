// Where a drawn view lives: the lookups it makes among its fathers and around its viewer for the
// viewer itself, a widget adaptor or container, the contextual menu and the drawing area that
// shows tooltips.
#pragma once

#include "OruViewExport.h"

class OruBaseUnknown;
class OruCommand;
class OruDialog;
class OruDlgContextualMenu;
class OruVizViewer;

class ORUVIEW_API OruViewHosting {
public:
    // The first of start and its fathers that is a viewer, or null.
    static OruVizViewer* FindViewerAbove(OruCommand* start);
    // The viewer of a frame's one 2D viewer dialog, view itself not counted among the frame's
    // children; null when father is no frame or holds anything else.
    static OruVizViewer* FindFrameViewer(OruCommand* father, OruCommand* view);
    // The first father of view of that class (by name), or null.
    static OruCommand* FindFatherOfClass(OruCommand* view, const char* className);
    // The first command of adaptor's subtree, breadth first, that answers OruIVidViewAdaptor: the
    // adaptor's inner container.
    static OruBaseUnknown* FindAdaptorInterface(OruCommand* adaptor);
    // Walking up from the viewer, the contextual menu of the first viewer dialog with one.
    static OruDlgContextualMenu* FindMenu(OruVizViewer* viewer);
    // Walking up from view, the drawing area "MotifObject" of the first viewer dialog (a widget
    // counts through its viewer's father) that has one.
    static OruDialog* FindTooltipArea(OruCommand* view);
    // Whether views in a widget adaptor turn y upwards in model units as elsewhere, and the
    // adaptor's widget with them: the environment sets "VID_OruViewYInvert". Read at load.
    static bool AdaptorYInverted();

    OruViewHosting() = delete;
};
