// The dialog side of a viewer: a dialog that owns a viewer (a 3D one here, a plain one in
// Oru2DViewer), the drawing area "MotifObject" (the viewer's dialog object: pointer shapes and
// tooltips go over it) and, unless removed, the contextual menu "ContextualMenu". Before a right
// press is routed the menu is emptied; after it, a menu that got items pops up at the pointer
// unless it already did.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruDialog.h"

class OruDlgContextualMenu;
class OruVizViewer;

class ORUHOST_API OruViewer : public OruDialog {
    ORU_DECLARE_CLASS(OruViewer)
public:
    OruViewer(OruCommand* father, const char* name, int style = 0, int width = 640,
              int height = 480);

    OruVizViewer* GetVizViewer() const;
    OruDialog* GetDrawingArea() const;
    // The contextual menu, or null once removed (RemoveContextualMenu destroys it).
    OruDlgContextualMenu* GetContextualMenu() const;
    void RemoveContextualMenu();

    // The drill selector of the viewer (the host's selection depth mode).
    void SetDrillSelection(int mode) { _drill = mode; }
    int GetDrillSelection() const { return _drill; }
    // Background colour of the viewer (its colour map entry 254).
    void SetBackgroundColor(float r, float g, float b);

protected:
    // Makes a plain viewer instead of a 3D one (Oru2DViewer).
    OruViewer(OruCommand* father, const char* name, int style, int width, int height, bool plain);
    ~OruViewer() override;

private:
    void Build(int width, int height, bool plain);
    void OnContextRequested();
    void OnContextDone();

    OruBaseUnknown_WR _viewer, _area, _menu;
    int _drill = 0;
    int _callbacks[2] = {0, 0};
};
