/*
 * Registers a viewer class that passes a fixed true to OruViewer's constructor.
 */
#include "Oru2DViewer.h"

ORU_IMPLEMENT_CLASS(Oru2DViewer, OruViewer, "OruHost");

Oru2DViewer::Oru2DViewer(OruCommand* father, const char* name, int style, int width, int height)
    : OruViewer(father, name, style, width, height, true) {}
