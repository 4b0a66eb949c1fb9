// Painting a viewer outside a window: into any QPainter (the viewer window uses it too), or into
// an image of the viewer's graphic size, for headless screenshots.
#pragma once

#include "OruHostQtExport.h"
#include "OruResult.h"

#include <QImage>

class OruVizViewer;
class QPainter;

class ORUHOSTQT_API OruQtOffscreen {
public:
    // Fills width × height with the viewer's background (colour map entry 254), then draws it;
    // on an image, the fill is done band by band as the drawing reaches it.
    static void Paint(QPainter& painter, OruVizViewer* viewer, int width, int height);
    // The viewer drawn into a new image of its graphic size; a null image without a viewer.
    static QImage Render(OruVizViewer* viewer);
    // Render, then write a PNG file; E_FAIL when it cannot be written, E_INVALIDARG without a
    // viewer.
    static HRESULT SavePNG(OruVizViewer* viewer, const char* path);

    OruQtOffscreen() = delete;
};
