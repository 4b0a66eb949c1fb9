/*
 * Holds just the class macro of the grid item, whose methods are inline.
 */
#include "OruScrollingGridItem.h"

ORU_IMPLEMENT_CLASS(OruScrollingGridItem, OruBaseUnknown, "OruGallery");
