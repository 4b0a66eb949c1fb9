// Colour changes of a whole pixel image, made on its RGBA form (the image is converted first);
// alpha is kept.
#pragma once

#include "OruViewExport.h"

class OruPixelImage;

class ORUVIEW_API OruPixelTint {
public:
    // Each colour byte becomes byte · channel / 255, truncated (channels 0 .. 255).
    static void Multiply(OruPixelImage* image, int red, int green, int blue);
    // Each colour byte becomes 255 − byte.
    static void Invert(OruPixelImage* image);

    OruPixelTint() = delete;
};
