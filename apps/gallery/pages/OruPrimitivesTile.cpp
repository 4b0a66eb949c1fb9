/*
 * Holds the tile's class macro; its accessors are inline in the header.
 */
#include "OruPrimitivesTile.h"

ORU_IMPLEMENT_CLASS(OruPrimitivesTile, OruBaseUnknown, "OruGallery");
