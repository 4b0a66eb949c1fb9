// The geometry of the compass background's bands: how far each band reaches out of the disc, and
// the cap where a band of a given breadth meets the disc of radius R. Pure arithmetic, shared by
// painting, picking and the tests.
#pragma once

#include "OruViewExport.h"

class OruPixelImage;

class ORUVIEW_API OruPLMCompassBands {
public:
    // The west band's depth as the west bar animation shows it: under the new look progress is
    // capped at 100 and scales the depth; under the old look too, except at the hidden value -4.
    static float AnimatedWestDepth(bool newLook, float depth, int progress);
    // The east band is at most as tall as the disc.
    static float CappedEastHeight(float height, float outerRadius);
    // How far into the disc the band's end cap reaches: (1 − cos(asin(h / 2R))) · R, h capped
    // at 2R; 0 for h ≤ 0.
    static float CapDepth(float breadth, float outerRadius);

    enum Side { West = 0, South = 1, North = 2, East = 3 };
    // Merges the cap of a band into image (RGBA, the disc centred): in the rows (or columns) of
    // the band and up to the cap depth from the image's edge, transparent pixels take the colour
    // at alpha 128 and the others an alpha of at least 128, so that band and disc join.
    static void MergeCap(OruPixelImage* image, Side side, float breadth, float outerRadius,
                         const unsigned char rgb[3]);
};
