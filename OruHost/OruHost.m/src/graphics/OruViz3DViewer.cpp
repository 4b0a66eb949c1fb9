/*
 * Adds a sprite mode to the viewer and requests a redraw only when that mode changes.
 */
#include "OruViz3DViewer.h"

ORU_IMPLEMENT_CLASS(OruViz3DViewer, OruVizViewer, "OruHost");

OruViz3DViewer::OruViz3DViewer(OruCommand* father, const char* name, int width, int height)
    : OruVizViewer(father, name, width, height) {}

void OruViz3DViewer::ActivateSprites(int mode) {
    if (mode == _sprites)
        return;
    _sprites = mode;
    Draw();
}
