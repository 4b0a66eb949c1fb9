/*
 * Shows a single centred image, picked at construction by size and look, and takes its minimum
 * size from it. Only the plain pass draws it; a highlight pass adds nothing.
 */
#include "OruPLMCompassWidgetGhost.h"

#include "OruFilePath.h"
#include "OruPixelImage.h"

ORU_IMPLEMENT_CLASS(OruPLMCompassWidgetGhost, OruPLMCompassWidget, ORUVIEW_FRAMEWORK);

OruPLMCompassWidgetGhost::OruPLMCompassWidgetGhost(OruCommand* parent, const OruString& name,
                                                   int size)
    : OruPLMCompassWidget(parent, name) {
    OruString file = size == 1 ? "OruPLMCompassGhost75.png" : "OruPLMCompassGhost.png";
    _image = LoadImage(OruFilePath(IsNewLook() ? file : OruString("OruPLMCompassOldLook/") + file));
}

OruPLMCompassWidgetGhost::~OruPLMCompassWidgetGhost() {
    if (_image)
        _image->Release();
}

void OruPLMCompassWidgetGhost::GetMinSize(OruDrawView*, float& width, float& height) {
    width = _image ? static_cast<float>(_image->GetWidth()) : 0.0f;
    height = _image ? static_cast<float>(_image->GetHeight()) : 0.0f;
}

void OruPLMCompassWidgetGhost::Paint(OruDrawView* view, int highlightPass) {
    if (!highlightPass)
        DrawCentred(view, _image);
}

int OruPLMCompassWidgetGhost::HitTest(float x, float y) {
    if (!_visibility || _width <= 0 || _height <= 0)
        return 0;
    float cx = _x + _width * 0.5f, cy = _y + _height * 0.5f;
    // Offsets are scaled by the half extents, so the test is against the ellipse inscribed in the
    // rectangle. At 100 by 50, a point 50 right of the centre gives u = 1 and hits, while a corner
    // gives a sum of 2 and misses.
    float u = 2 * (x - cx) / _width, v = 2 * (y - cy) / _height;
    return u * u + v * v <= 1.0f ? 1 : 0;
}
