// One primitive call as a render passes it to its implementation: what was asked (model units of
// the current viewpoint) and where it falls (viewer pixels, origin top-left, y down), with the
// attributes, the colour they resolve to and the clip in force.
#pragma once

#include "OruGraphicAttributeSet.h"
#include "OruPixelImage.h"
#include "OruUnicodeString.h"

#include <cstdint>
#include <vector>

class OruRep;
class OruViewpoint;

struct OruRenderPrimitive {
    enum Kind { Polyline, Polygon, Text, Image };

    Kind kind = Polyline;
    std::vector<float> model;  // x, y pairs; for texts and images the one anchor point
    std::vector<float> pixels; // the same points in pixels
    bool closed = false;       // polylines

    OruUnicodeString text;
    float height = 0;      // texts: model units as given
    float pixelHeight = 0; // texts: pixels
    int anchor = 0;        // texts and images (OruAnchor)
    OruPixelImage_var image;
    int imageWidth = 0, imageHeight = 0;
    // Texts and images: the pixel box (xmin, ymin, xmax, ymax).
    float box[4] = {0, 0, 0, 0};

    OruGraphicAttributeSet attributes;
    uint8_t r = 0, g = 0, b = 0, a = 255; // the colour drawn

    bool clipped = false;
    float clip[4] = {0, 0, 0, 0}; // pixel rectangle (xmin, ymin, xmax, ymax) when clipped
    bool dimensionAsPixel = false;
    int antiAliasing = 0;

    // Valid during the pass only.
    OruRep* rep = nullptr;
    OruViewpoint* viewpoint = nullptr;

    int GetPointCount() const { return static_cast<int>(model.size() / 2); }

    // Back to a new primitive of that kind with the given points in both model and pixels (the
    // caller converts the pixels), keeping the storage of the points and of the text: a render
    // emits thousands of primitives a frame through one. The fields of the call (closed to box)
    // go back to their declared values; the render's own ones (attributes to viewpoint) are left
    // as they are, for the render sets each of them for every primitive it emits.
    void Restart(Kind newKind, const float* points, int pointCount) {
        kind = newKind;
        const size_t n = 2 * static_cast<size_t>(pointCount);
        if (model.size() != n) { // most primitives have as many points as the one before
            model.resize(n);
            pixels.resize(n);
        }
        for (size_t i = 0; i < n; ++i)
            model[i] = pixels[i] = points[i];
        closed = false;
        text.Clear();
        height = pixelHeight = 0;
        anchor = 0;
        image = nullptr;
        imageWidth = imageHeight = 0;
        box[0] = box[1] = box[2] = box[3] = 0;
    }
};
