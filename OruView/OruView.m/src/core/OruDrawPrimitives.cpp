/*
 * Turns drawing calls given in view pixels into calls on the render of the pass in progress, given
 * in model coordinates. BeginPass lends that render and EndPass takes it away again; outside a
 * pass the shape calls draw nothing. Points go through the view's Space on their way out, and the
 * composite shapes (arrows, buttons, smoothed frames) are built from FillRect and DrawLines. Clip
 * rectangles are only stacked and intersected here: OnClippingChanged is the hook that carries the
 * result further.
 */
#include "OruDrawPrimitives.h"
#include "OruPixelTint.h"

#include "OruHostCodes.h"
#include "OruPickRender.h"
#include "OruPixelImage.h"
#include "OruRender.h"

#include <algorithm>
#include <cmath>

namespace {
// Lines and outlines fall on pixel centres; fills cover whole pixels.
constexpr float kPixelCentre = 0.5f;
// Sizes the stack buffers of DrawLines and FillPolygon, 1022 floats each. A longer point list is
// refused whole, not cut short.
constexpr int kMaxPoints = 511;
} // namespace

OruDrawPrimitives::OruDrawPrimitives() = default;
OruDrawPrimitives::~OruDrawPrimitives() = default;

// Space ------------------------------------------------------------------------------------------

void OruDrawPrimitives::Space::FromModel(float modelX, float modelY, float& x, float& y) const {
    // Only x carries the scale; y is mirrored at most. With scale 2, top 600 and y flipped, model
    // (100, 580) becomes view (50, 20). A scale of zero or below counts as 1, so the division is
    // always defined.
    x = modelX / (scale > 0 ? scale : 1.0f);
    y = yFlipped ? top - modelY : modelY;
}

// The offset is added in view pixels, before the conversion. The caller provides room for 2 * n
// floats in model.
void OruDrawPrimitives::ToModelPoints(const float* points, int n, float offsetX, float offsetY,
                                      float* model) const {
    for (int i = 0; i < n; ++i)
        _space.ToModel(points[2 * i] + offsetX, points[2 * i + 1] + offsetY, model[2 * i],
                       model[2 * i + 1]);
}

// The pass in progress ---------------------------------------------------------------------------

void OruDrawPrimitives::BeginPass(OruRender& render, int highlight, bool smoothLines) {
    _render = &render;
    // The pass starts from the render's own attributes, so whatever SetGAS remembered between two
    // passes is replaced here.
    _currentGas = render.GetCurrentAttributes();
    _highlightPass = highlight;
    _smoothLines = smoothLines;
}

void OruDrawPrimitives::EndPass() {
    // The render is borrowed, not owned. The null pointer is what makes the shape calls return
    // early until the next BeginPass; _currentGas keeps its last value.
    _render = nullptr;
    _highlightPass = 0;
    _smoothLines = false;
}

bool OruDrawPrimitives::IsPickPass() const { return _render && _render->AsPickRender(); }

void OruDrawPrimitives::SetGAS(const OruGraphicAttributeSet& attributes) {
    _currentGas = attributes;
    if (_render)
        _render->SetCurrentAttributes(attributes);
}

int OruDrawPrimitives::IsDarkBackground() const {
    int r = 0, g = 0, b = 0, a = 0;
    _backgroundGas.GetColor(r, g, b, a);
    // Alpha plays no part. Grey 128, 128, 128 sums to 384 and is dark; one step more in a single
    // channel gives 385 and is light.
    return r + g + b < 385 ? 1 : 0;
}

// Clipping ---------------------------------------------------------------------------------------

void OruDrawPrimitives::SetBaseClip(float width, float height) {
    // Unlike the two stack calls below, this one does not call OnClippingChanged: the caller does
    // so once the rest of its state is up to date.
    _baseClip = ClipRect{0, 0, width, height};
}

void OruDrawPrimitives::SetClipping(float xmin, float ymin, float xmax, float ymax) {
    // Stored as given and intersected on demand, so that popping it brings back exactly the area
    // that was in force before.
    _clipStack.push_back(ClipRect{xmin, ymin, xmax, ymax});
    OnClippingChanged();
}

void OruDrawPrimitives::UnsetClipping() {
    // A call without a matching SetClipping changes nothing, and the base clip can never be
    // popped.
    if (_clipStack.empty())
        return;
    _clipStack.pop_back();
    OnClippingChanged();
}

void OruDrawPrimitives::GetEffectiveClipping(float& xmin, float& ymin, float& xmax,
                                             float& ymax) const {
    // Intersects the base with the whole stack. A base of 0 to 200 with clips 20 to 150 and 100 to
    // 300 leaves 100 to 150. Rectangles that do not meet give a minimum above the maximum, which
    // is handed out as it is.
    ClipRect clip = _baseClip;
    for (const ClipRect& c : _clipStack) {
        clip.xmin = std::max(clip.xmin, c.xmin);
        clip.ymin = std::max(clip.ymin, c.ymin);
        clip.xmax = std::min(clip.xmax, c.xmax);
        clip.ymax = std::min(clip.ymax, c.ymax);
    }
    xmin = clip.xmin;
    ymin = clip.ymin;
    xmax = clip.xmax;
    ymax = clip.ymax;
}

// Primitives -------------------------------------------------------------------------------------

void OruDrawPrimitives::DrawRect(float x, float y, float w, float h) {
    if (!_render)
        return;
    if (_smoothLines) {
        // Smoothed one-pixel lines would blur: two-pixel bands in the colour, fully opaque.
        const OruGraphicAttributeSet previous = _render->GetCurrentAttributes();
        OruGraphicAttributeSet opaque = previous;
        int r = 0, g = 0, b = 0, a = 0;
        opaque.GetColor(r, g, b, a);
        opaque.SetColor(r, g, b, 255);
        opaque.SetTransparencyFlag(0);
        SetGAS(opaque);
        // The sides start one pixel below the top band's first corner and end where the bottom
        // band begins. For y = 0 and h = 10 the corner rows are 0 to 1 for the top, 1 to 9 for the
        // sides and 9 to 10 for the bottom.
        FillRect(x, y, w + 1, 2);
        FillRect(x, y + h - 1, w + 1, 2);
        FillRect(x, y + 1, 2, h - 1);
        FillRect(x + w - 1, y + 1, 2, h - 1);
        // Puts back both the render's attributes and the remembered ones, so the caller's
        // transparency survives the frame.
        SetGAS(previous);
        return;
    }
    const float corners[] = {x, y, x + w - 1, y, x + w - 1, y + h - 1, x, y + h - 1};
    float model[8];
    ToModelPoints(corners, 4, kPixelCentre, kPixelCentre, model);
    _render->DrawPolyline(model, 4, 1);
}

void OruDrawPrimitives::FillRect(float x, float y, float w, float h) {
    if (!_render)
        return;
    // The far corners are the last pixel, not one past it: x = 5 and w = 10 give corners at 5 and
    // 14. DrawRect and DrawArrow choose their widths with this in mind.
    const float corners[] = {x, y, x + w - 1, y, x + w - 1, y + h - 1, x, y + h - 1};
    float model[8];
    ToModelPoints(corners, 4, 0, 0, model);
    _render->FillPolygon(model, 4);
}

void OruDrawPrimitives::DrawLines(const float* points, int n) {
    if (!_render || !points || n < 2 || n > kMaxPoints)
        return;
    float model[2 * kMaxPoints];
    // Only y moves to the pixel centre here; DrawRect shifts both coordinates.
    ToModelPoints(points, n, 0, kPixelCentre, model);
    _render->DrawPolyline(model, n, 0);
}

void OruDrawPrimitives::FillPolygon(const float* points, int n) {
    if (!_render || !points || n < 2 || n > kMaxPoints)
        return;
    float model[2 * kMaxPoints];
    ToModelPoints(points, n, 0, 0, model);
    _render->FillPolygon(model, n);
}

void OruDrawPrimitives::DrawImage(float x, float y, OruPixelImage* image, float offset) {
    if (!_render || !image)
        return;
    float modelX = 0, modelY = 0;
    // The image is anchored by its lower left corner, so the point converted is its bottom edge, y
    // plus the height. The offset moves the image left and up in view pixels.
    _space.ToModel(x - offset, y + image->GetHeight() - offset, modelX, modelY);
    _render->DrawImage(modelX, modelY, image, OruAnchor::LowerLeft);
}

void OruDrawPrimitives::DrawArrow(float x, float y, float size, int direction) {
    if (direction < 0 || direction > 3 || size < 2)
        return;
    // The triangle from 0.2 s to 0.8 s of the square of side s, filled as whole pixel lines
    // across its axis, each centred on it: both halves mirror each other at every size, which a
    // fill of the slanted edges does not give.
    const int s = static_cast<int>(size) - 1;
    // For size 11, s is 10, lo is 2 and hi is 8, which gives seven lines. The base line has inset
    // 0 and span 7, the last one inset 3 and span 1.
    const int lo = static_cast<int>(std::lround(0.2 * s)), hi = s - lo;
    const int length = hi - lo + 1;
    for (int k = 0; k < length; ++k) {
        // k from the base; the line narrows by one pixel a side every two pixels towards the tip.
        const int inset = length > 1 ? k * (hi - lo) / (2 * (length - 1)) : 0;
        // Directions 0 and 1 point along x, towards smaller and larger x; 2 and 3 do the same
        // along y. The even ones count down from hi, so that their tip falls at lo.
        const float along = static_cast<float>(direction == 1 || direction == 3 ? lo + k : hi - k);
        const float from = static_cast<float>(lo + inset);
        const float span = static_cast<float>(hi - lo - 2 * inset + 1);
        // A fill covers the pixels from its first corner up to its last one, that one excluded.
        if (direction < 2)
            FillRect(x + along, y + from, 2, span + 1);
        else
            FillRect(x + from, y + along, span + 1, 2);
    }
}

void OruDrawPrimitives::DrawButton(float x, float y, float w, float h,
                                   const OruGraphicAttributeSet& face,
                                   const OruGraphicAttributeSet& light,
                                   const OruGraphicAttributeSet& shadow) {
    SetGAS(face);
    FillRect(x, y, w, h);
    const float left = x, top = y, right = x + w - 1, bottom = y + h - 1;
    const float lit[] = {left, bottom, left, top, right, top};
    SetGAS(light);
    DrawLines(lit, 3);
    // Starts one pixel in and stops one pixel short, which leaves the bottom left and top right
    // corners to the light line. The shadow attributes stay current after the call.
    const float shaded[] = {left + 1, bottom, right, bottom, right, top + 1};
    SetGAS(shadow);
    DrawLines(shaded, 3);
}

// Images -----------------------------------------------------------------------------------------

void OruDrawPrimitives::ColorizeImage(OruPixelImage* image,
                                      const OruGraphicAttributeSet& attributes) {
    int r = 0, g = 0, b = 0, a = 0;
    // The alpha read here is not passed on: only the three colour channels tint the image.
    attributes.GetColor(r, g, b, a);
    OruPixelTint::Multiply(image, r, g, b);
}

void OruDrawPrimitives::InvertImage(OruPixelImage* image) { OruPixelTint::Invert(image); }
