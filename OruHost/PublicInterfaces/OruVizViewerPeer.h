// What a viewer asks of the window that shows it. The windowing backend implements it and binds it
// with OruVizViewer::SetPeer; without a peer the viewer only keeps the state (redraw requests,
// cursor) for tests to read. The backend feeds input through the viewer's Inject... entry points,
// sizes through SetGraphicSize, and paints with Draw(OruRender&).
#pragma once

#include "OruHostExport.h"

class ORUHOST_API OruVizViewerPeer {
public:
    virtual ~OruVizViewerPeer() = default;
    // Repaint soon (coalesce); the paint calls OruVizViewer::Draw(render).
    virtual void RedrawRequested() = 0;
    // One of OruPointerShape; only for a viewer without a dialog object (with one, the shape is
    // the dialog's and reaches the dialog backend as its Cursor change).
    virtual void CursorChanged(int shape) = 0;
    // Move the real pointer to a pixel of the graphic area.
    virtual void PointerWarped(int x, int y) = 0;
    // The viewer is going; the peer must not call it any more.
    virtual void ViewerDestroyed() = 0;
};
