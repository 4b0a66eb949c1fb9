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

    // Back to a new primitive of that kind, every field as declared above, keeping the storage of
    // the points and of the text (a render emits thousands of primitives a frame through one),
    // with room for pointCount points in model and pixels, whose values the caller sets: most
    // primitives of a frame have as many points as the one before.
    void Restart(Kind newKind, int pointCount) {
        kind = newKind;
        model.resize(2 * static_cast<size_t>(pointCount));
        pixels.resize(model.size());
        closed = false;
        text.Clear();
        height = pixelHeight = 0;
        anchor = 0;
        image = nullptr;
        imageWidth = imageHeight = 0;
        box[0] = box[1] = box[2] = box[3] = 0;
        attributes = OruGraphicAttributeSet();
        r = g = b = 0;
        a = 255;
        clipped = false;
        clip[0] = clip[1] = clip[2] = clip[3] = 0;
        dimensionAsPixel = false;
        antiAliasing = 0;
        rep = nullptr;
        viewpoint = nullptr;
    }
};
