/*
 * Turns drawing calls in model coordinates into pixel primitives and hands each to Emit, which
 * subclasses such as OruPickRender implement. BeginPass, BeginViewpoint and BeginRep set the
 * context, the drawing calls use it, and EndRep and EndPass clear it. A drawing call restarts the
 * shared primitive, converts its points, has Fill add attributes, colour and clip, then emits it.
 * Since that one primitive is reused, an Emit that wants to keep it must copy it.
 */
#include "OruRender.h"
#include "Oru2DViewpoint.h"
#include "Oru2DViewport.h"
#include "OruCharacterFont.h"
#include "OruHostCodes.h"
#include "OruViewpoint.h"
#include "OruVizViewer.h"

#include <algorithm>

// Everything that lasts from one drawing call to the next: the context of the pass, the reused
// primitive and two small caches, for the font index and the clip.
struct OruRender::State {
    OruVizViewer* viewer = nullptr;
    OruViewpoint* viewpoint = nullptr;
    // The viewpoint when it is a 2D one, whose frame converts points inline.
    const Oru2DViewpoint* flat = nullptr;
    OruRep* rep = nullptr;
    OruGraphicAttributeSet attributes;
    Oru2DViewport_var viewport;
    OruCharacterFont_var font;
    // Points to a palette from the start, so Fill can use it even if no pass or SetTheme call came
    // first.
    const OruGraphicTheme* theme = &OruGraphicTheme::Get(OruGraphicTheme::Light);
    int antiAliasing = 0;
    // The primitive handed to Emit, kept from call to call so that its points keep their
    // storage: a list's frame emits thousands.
    OruRenderPrimitive primitive;
    // The font entry of the last text height asked, for the pass's font.
    OruCharacterFont_var indexFont; // held, so that no other font takes its address
    // Matches no height that DrawText lets through, as those are above 0.
    float indexHeight = -1;
    int index = 0;
    // The clip in pixels of the last viewport asked, for the 2D frame it was converted with:
    // every primitive carries its clip, and a view's clip changes far less often.
    Oru2DViewport_var clipViewport; // held, so that no other viewport takes its address
    Oru2DViewpoint::Frame clipFrame;
    bool clipKnown = false, clipped = false;
    float clip[4] = {0, 0, 0, 0};
    // The primitive restarted with pointCount points, model and pixels both set to points.
    OruRenderPrimitive& NextPrimitive(OruRenderPrimitive::Kind kind, const float* points,
                                      int pointCount);
    int FontIndex(float pixelHeight);

    // Model to pixels with the current viewpoint (identity without one), pixels possibly points;
    // inline, as every primitive converts its points and asks its clip.
    bool ToPixels(const float* points, int count, float* pixels) const {
        // The 2D frame comes first because it converts without a call through the viewpoint, and
        // it cannot fail.
        if (flat) {
            flat->GetCurrentFrame().ToPixels(points, count, pixels);
            return true;
        }
        if (viewpoint)
            return viewpoint->ModelToPixels(points, count, pixels);
        // Without a viewpoint model and pixels are the same, so converting in place needs no copy.
        if (pixels != points)
            std::copy(points, points + 2 * count, pixels);
        return true;
    }
    // The clip in pixels (xmin, ymin, xmax, ymax); false without one.
    bool Clip(float pixels[4]) {
        Oru2DViewport* v = viewport;
        if (!v || !v->IsClipping())
            return false;
        // Kept for the viewport and the 2D frame it was converted with.
        const Oru2DViewpoint::Frame frame =
            flat ? flat->GetCurrentFrame() : Oru2DViewpoint::Frame();
        // Only a 2D frame can be compared with the cached one; under another kind of viewpoint the
        // clip is converted at each call.
        if (!flat || !clipKnown || clipViewport.Get() != v || !(clipFrame == frame))
            ConvertClip(v, frame);
        if (!clipped)
            return false;
        std::copy(clip, clip + 4, pixels);
        return true;
    }
    void ConvertClip(Oru2DViewport* v, const Oru2DViewpoint::Frame& frame);
};

void OruRender::State::ConvertClip(Oru2DViewport* v, const Oru2DViewpoint::Frame& frame) {
    // Both corners in one conversion.
    const float corners[] = {v->GetMin().x, v->GetMin().y, v->GetMax().x, v->GetMax().y};
    float pixels[4];
    clipped = ToPixels(corners, 2, pixels);
    if (clipped) {
        // Sorted again because model y may run against pixel y: corners at pixel y 300 and 100
        // must give 100 to 300 for the box tests to work.
        clip[0] = std::min(pixels[0], pixels[2]);
        clip[1] = std::min(pixels[1], pixels[3]);
        clip[2] = std::max(pixels[0], pixels[2]);
        clip[3] = std::max(pixels[1], pixels[3]);
    }
    clipViewport = v;
    clipFrame = frame;
    // Marks the cache usable only when a 2D frame stands behind it.
    clipKnown = flat != nullptr;
}

OruRenderPrimitive& OruRender::State::NextPrimitive(OruRenderPrimitive::Kind kind,
                                                    const float* points, int pointCount) {
    primitive.Restart(kind, points, pointCount);
    return primitive;
}

int OruRender::State::FontIndex(float pixelHeight) {
    // Text of one height often comes in runs, and a new search walks all the font's entries. The
    // caller makes sure that a font is set.
    if (font.Get() != indexFont.Get() || pixelHeight != indexHeight) {
        indexFont = font;
        indexHeight = pixelHeight;
        index = font->GetFontIndex(pixelHeight);
    }
    return index;
}

namespace {
// The box of a w × h pixel rectangle whose anchor point is (px, py), y down.
bool AnchorBox(int anchor, float px, float py, float w, float h, float box[4]) {
    // The two tables are read together by anchor number. Anchor 2 is left and lower: a 40 × 20 box
    // at (100, 50) runs from (100, 30) to (140, 50). Anchor 0 centres it both ways.
    static const int horizontal[] = {1, 0, 0, 1, 2, 2, 0, 1, 2}; // 0 left, 1 centre, 2 right
    static const int vertical[] = {1, 1, 2, 2, 2, 1, 0, 0, 0};   // 0 upper, 1 centre, 2 lower
    // Also guards the table lookups below.
    if (anchor < 0 || anchor > 8)
        return false;
    box[0] = px - w * 0.5f * static_cast<float>(horizontal[anchor]);
    box[1] = py - h * 0.5f * static_cast<float>(vertical[anchor]);
    box[2] = box[0] + w;
    box[3] = box[1] + h;
    return true;
}
} // namespace

OruRender::OruRender() : _state(new State) {}
OruRender::~OruRender() { delete _state; }

void OruRender::Fill(OruRenderPrimitive& p) const {
    p.attributes = _state->attributes;
    // The colour is settled here against the theme, so Emit receives final values.
    p.attributes.Resolve(*_state->theme, p.r, p.g, p.b, p.a);
    p.clipped = _state->Clip(p.clip);
    // The primitive is reused, so zeros keep an earlier clip from showing in one that has none.
    if (!p.clipped)
        p.clip[0] = p.clip[1] = p.clip[2] = p.clip[3] = 0;
    p.dimensionAsPixel = IsDimensionAsPixel();
    p.antiAliasing = _state->antiAliasing;
    p.rep = _state->rep;
    p.viewpoint = _state->viewpoint;
}

HRESULT OruRender::EmitPoints(OruRenderPrimitive::Kind kind, const float* points, int count,
                              bool closed) {
    // Model and pixels both start as the given points; only pixels is converted below, so Emit
    // gets both.
    OruRenderPrimitive& p = _state->NextPrimitive(kind, points, count);
    p.closed = closed;
    if (!_state->ToPixels(p.pixels.data(), count, p.pixels.data())) // in place
        return E_FAIL;
    Fill(p);
    Emit(p);
    return S_OK;
}

HRESULT OruRender::DrawPolyline(const float* points, int count, int closed) {
    // A line needs two points; fewer are refused before the shared primitive is touched.
    if (!points || count < 2)
        return E_INVALIDARG;
    return EmitPoints(OruRenderPrimitive::Polyline, points, count, closed != 0);
}

HRESULT OruRender::FillPolygon(const float* points, int count) {
    if (!points || count < 3)
        return E_INVALIDARG;
    return EmitPoints(OruRenderPrimitive::Polygon, points, count, true);
}

HRESULT OruRender::DrawText(float x, float y, const OruUnicodeString& text, int anchor,
                            float height) {
    // This is model units per pixel, so dividing a model height by it gives pixels: 12 units at
    // 0.5 make 24 pixels.
    float ratio = GetPixelFromModelRatio(x, y);
    // The negated comparisons refuse NaN as well as zero and negative values.
    if (text.IsEmpty() || !(height > 0) || !(ratio > 0))
        return E_INVALIDARG;
    const float anchorPoint[] = {x, y};
    OruRenderPrimitive& p = _state->NextPrimitive(OruRenderPrimitive::Text, anchorPoint, 1);
    p.text = text;
    p.height = height;
    p.pixelHeight = height / ratio;
    p.anchor = anchor;
    if (!_state->ToPixels(p.pixels.data(), 1, p.pixels.data()))
        return E_FAIL;
    float width = 0;
    // Without a font the width stays 0 and the text is still emitted, with a box that has height
    // but no width.
    if (_state->font) {
        float w = 0, ascent = 0, descent = 0;
        const int index = _state->FontIndex(p.pixelHeight);
        // The nearest entry seldom has the exact height, so its width is scaled: 80 pixels at
        // entry height 16 become 100 at pixel height 20.
        if (_state->font->GetStringSize(text, w, ascent, descent, index) == S_OK &&
            ascent + descent > 0)
            width = w * p.pixelHeight / (ascent + descent);
    }
    // A bad anchor is found here, before Emit, so nothing is drawn for it.
    if (!AnchorBox(anchor, p.pixels[0], p.pixels[1], width, p.pixelHeight, p.box))
        return E_INVALIDARG;
    Fill(p);
    Emit(p);
    return S_OK;
}

HRESULT OruRender::DrawImage(float x, float y, OruPixelImage* image, int anchor) {
    if (!image || image->GetWidth() < 1 || image->GetHeight() < 1)
        return E_INVALIDARG;
    const float anchorPoint[] = {x, y};
    OruRenderPrimitive& p = _state->NextPrimitive(OruRenderPrimitive::Image, anchorPoint, 1);
    p.image = image;
    p.imageWidth = image->GetWidth();
    p.imageHeight = image->GetHeight();
    p.anchor = anchor;
    if (!_state->ToPixels(p.pixels.data(), 1, p.pixels.data()))
        return E_FAIL;
    // The box takes the image's own size in pixels, so zooming moves an image but doesn't resize
    // it.
    if (!AnchorBox(anchor, p.pixels[0], p.pixels[1], static_cast<float>(p.imageWidth),
                   static_cast<float>(p.imageHeight), p.box))
        return E_INVALIDARG;
    Fill(p);
    Emit(p);
    return S_OK;
}

// Kept as a copy that applies to the primitives drawn from now on, until BeginRep resets it.
void OruRender::SetCurrentAttributes(const OruGraphicAttributeSet& attributes) {
    _state->attributes = attributes;
}
const OruGraphicAttributeSet& OruRender::GetCurrentAttributes() const { return _state->attributes; }

float OruRender::GetPixelFromModelRatio() const {
    // Both branches give model units per pixel; without a viewpoint one unit is one pixel.
    if (_state->flat)
        return _state->flat->GetCurrentFrame().uy;
    return _state->viewpoint ? _state->viewpoint->GetModelPerPixel() : 1.0f;
}
// The position is ignored here: the ratio is the same over the whole view.
float OruRender::GetPixelFromModelRatio(float, float) const { return GetPixelFromModelRatio(); }

// Holds for the current rep only, as BeginRep and EndRep both clear it.
void OruRender::SetViewport(Oru2DViewport* viewport) { _state->viewport = viewport; }
Oru2DViewport* OruRender::GetViewport() const { return _state->viewport; }

bool OruRender::GetClipRect(float& xmin, float& ymin, float& xmax, float& ymax) const {
    float pixels[4];
    // Without a clip the four outputs are left as they were.
    if (!_state->Clip(pixels))
        return false;
    xmin = pixels[0];
    ymin = pixels[1];
    xmax = pixels[2];
    ymax = pixels[3];
    return true;
}

bool OruRender::ModelToPixel(float x, float y, float& px, float& py) const {
    const float point[] = {x, y};
    // A local result keeps px and py unchanged when the conversion fails.
    float pixel[2];
    if (!_state->ToPixels(point, 1, pixel))
        return false;
    px = pixel[0];
    py = pixel[1];
    return true;
}

bool OruRender::ModelToPixels(const float* points, int count, float* pixels) const {
    return _state->ToPixels(points, count, pixels);
}

bool OruRender::PixelToModel(float px, float py, float& x, float& y) const {
    // The inverse of ToPixels, including the identity without a viewpoint.
    if (_state->viewpoint)
        return _state->viewpoint->PixelToModel(px, py, x, y);
    x = px;
    y = py;
    return true;
}

OruViewpoint* OruRender::GetViewpoint() const { return _state->viewpoint; }
OruRep* OruRender::GetRep() const { return _state->rep; }
OruVizViewer* OruRender::GetViewer() const { return _state->viewer; }
// The cached font index needs no reset, as FontIndex compares fonts at its next call.
void OruRender::SetFont(OruCharacterFont* font) { _state->font = font; }
OruCharacterFont* OruRender::GetFont() const { return _state->font; }
// Only the address is kept, so the theme must outlive its use here; the palettes of
// OruGraphicTheme::Get do.
void OruRender::SetTheme(const OruGraphicTheme& theme) { _state->theme = &theme; }
const OruGraphicTheme& OruRender::GetTheme() const { return *_state->theme; }

void OruRender::BeginPass(OruVizViewer* viewer) {
    _state->viewer = viewer;
    // Without a viewer the font, theme and anti-aliasing set earlier stay in force.
    if (!viewer)
        return;
    _state->font = viewer->GetFont();
    SetTheme(viewer->GetTheme());
    _state->antiAliasing = viewer->GetAntiAliasingMode();
}

void OruRender::BeginViewpoint(OruViewpoint* viewpoint) {
    _state->viewpoint = viewpoint;
    // Set together with viewpoint, since ToPixels prefers flat and a stale one would convert with
    // the wrong view. It is null for a viewpoint that isn't 2D.
    _state->flat = dynamic_cast<const Oru2DViewpoint*>(viewpoint);
}

void OruRender::BeginRep(OruRep* rep) {
    _state->rep = rep;
    // Each rep starts from default attributes and no clip, so nothing carries over from the one
    // before.
    _state->attributes = OruGraphicAttributeSet();
    _state->viewport = nullptr;
}

void OruRender::EndRep() {
    _state->rep = nullptr;
    _state->viewport = nullptr;
}

void OruRender::EndPass() {
    _state->viewer = nullptr;
    _state->viewpoint = nullptr;
    _state->flat = nullptr;
    // Releases the viewport held for the cache, and clearing clipKnown makes the next pass convert
    // its clip afresh. Font and theme stay set.
    _state->clipViewport = nullptr;
    _state->clipKnown = false;
    _state->rep = nullptr;
    _state->viewport = nullptr;
}
