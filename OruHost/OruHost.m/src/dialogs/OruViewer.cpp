/*
 * Builds a dialog holding a drawing area, a viewer (plain or 3D) and a contextual menu. Both
 * constructors end in Build, which creates the children and subscribes to two viewer events. A
 * context request closes and empties the menu; when the context is done, the menu pops up if
 * something has filled it in between. The handlers fetch the menu through its getter each time, so
 * they go on working after RemoveContextualMenu.
 */
#include "OruViewer.h"
#include "OruDlgContextualMenu.h"
#include "OruViz3DViewer.h"

ORU_IMPLEMENT_CLASS(OruViewer, OruDialog, "OruHost");

OruViewer::OruViewer(OruCommand* father, const char* name, int style, int width, int height)
    : OruDialog(father, name, style) {
    Build(width, height, false);
}

OruViewer::OruViewer(OruCommand* father, const char* name, int style, int width, int height,
                     bool plain)
    : OruDialog(father, name, style) {
    Build(width, height, plain);
}

// The callbacks capture this, so they must not outlive the dialog.
OruViewer::~OruViewer() { RemoveAllCallbacks(); }

void OruViewer::Build(int width, int height, bool plain) {
    // Children belong to the tree: it holds their creation references.
    auto* area = new OruDialog(this, "MotifObject");
    OruVizViewer* viewer = plain ? new OruVizViewer(this, "VizViewer", width, height)
                                 : new OruViz3DViewer(this, "VizViewer", width, height);
    int w, h;
    viewer->GetGraphicSize(w, h);
    // The dialog and its area take the size the viewer reports, which need not be the one asked
    // for.
    SetRectDimensions(0, 0, w, h);
    area->SetRectDimensions(0, 0, w, h);
    viewer->SetDialog(area);
    _area = area;
    _viewer = viewer;
    _menu = new OruDlgContextualMenu(this, "ContextualMenu");
    _callbacks[0] = AddCallback(viewer, OruVizViewer::VIEWER_CONTEXT_REQUESTED,
                                [this](const OruCallbackInfo&) { OnContextRequested(); });
    _callbacks[1] = AddCallback(viewer, OruVizViewer::VIEWER_CONTEXT_DONE,
                                [this](const OruCallbackInfo&) { OnContextDone(); });
}

OruVizViewer* OruViewer::GetVizViewer() const { return _viewer.As<OruVizViewer>(); }
OruDialog* OruViewer::GetDrawingArea() const { return _area.As<OruDialog>(); }
OruDlgContextualMenu* OruViewer::GetContextualMenu() const {
    return _menu.As<OruDlgContextualMenu>();
}

void OruViewer::RemoveContextualMenu() {
    auto* menu = GetContextualMenu();
    // Reset comes before Close, so a handler that runs during the closing finds no menu.
    _menu.Reset();
    if (!menu)
        return;
    menu->Close();
    menu->SetFather(nullptr);
    menu->RequestDelayedDestruction();
}

void OruViewer::SetBackgroundColor(float r, float g, float b) {
    if (auto* viewer = GetVizViewer())
        viewer->SetColorMapEntry(254, r, g, b);
}

void OruViewer::OnContextRequested() {
    // Each right click fills the menu anew.
    if (auto* menu = GetContextualMenu()) {
        menu->Close();
        menu->RemoveAllItems();
    }
}

void OruViewer::OnContextDone() {
    auto* menu = GetContextualMenu();
    // An empty menu is not shown, and one already on screen is not popped up again.
    if (menu && menu->GetItemCount() > 0 && !menu->IsVisible())
        menu->Popup();
}
