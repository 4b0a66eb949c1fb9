// What a dynamic primitive draws with. Coordinates are model units of the viewpoint being drawn
// (for a 2D viewpoint: y upwards); the render turns each call into an OruRenderPrimitive in viewer
// pixels and hands it to its implementation: a painter (the Qt backend), a pick test
// (OruPickRender) or a record (OruRecordingRender). The viewer sets the viewpoint, the font and
// the theme at each pass; standalone use can set them directly.
#pragma once

#include "OruGraphicAttributeSet.h"
#include "OruHostExport.h"
#include "OruPixelImage.h"
#include "OruRenderPrimitive.h"
#include "OruUnicodeString.h"

class Oru2DViewport;
class OruCharacterFont;
class OruDrawRender;
class OruPickRender;
class OruRep;
class OruViewpoint;
class OruVizViewer;

class ORUHOST_API OruRender {
public:
    OruRender();
    OruRender(const OruRender&) = delete;
    OruRender& operator=(const OruRender&) = delete;
    virtual ~OruRender();

    // What kind of pass this is.
    virtual OruDrawRender* AsDrawRender() { return nullptr; }
    virtual OruPickRender* AsPickRender() { return nullptr; }

    // Primitives -----------------------------------------------------------------------------
    // points are count (x, y) pairs. E_INVALIDARG without points, below 2 points for a polyline,
    // below 3 for a polygon, for an empty text or a null or empty image; nothing is drawn then.
    HRESULT DrawPolyline(const float* points, int count, int closed);
    HRESULT FillPolygon(const float* points, int count);
    // height in model units; the width follows the font at that height.
    HRESULT DrawText(float x, float y, const OruUnicodeString& text, int anchor, float height);
    // The image is drawn one image pixel per viewer pixel, with (x, y) at its anchor point.
    HRESULT DrawImage(float x, float y, OruPixelImage* image, int anchor);

    // Attributes and geometry -----------------------------------------------------------------
    void SetCurrentAttributes(const OruGraphicAttributeSet& attributes);
    const OruGraphicAttributeSet& GetCurrentAttributes() const;
    // Model units per pixel of the current viewpoint (1 without one); the positional form asks at
    // a model point, for viewpoints whose ratio varies.
    float GetPixelFromModelRatio() const;
    float GetPixelFromModelRatio(float x, float y) const;
    // Clips drawing to the viewport's rectangle (converted with the current viewpoint) when it
    // clips; null removes the clip. Each representation starts without a clip.
    void SetViewport(Oru2DViewport* viewport);
    Oru2DViewport* GetViewport() const;
    // The clip in pixels; false when there is none.
    bool GetClipRect(float& xmin, float& ymin, float& xmax, float& ymax) const;
    // Model to pixel with the current viewpoint (identity without one, y kept).
    bool ModelToPixel(float x, float y, float& px, float& py) const;
    // count (x, y) pairs at once; false as soon as one has no image.
    bool ModelToPixels(const float* points, int count, float* pixels) const;
    bool PixelToModel(float px, float py, float& x, float& y) const;

    OruViewpoint* GetViewpoint() const;
    OruRep* GetRep() const;
    OruVizViewer* GetViewer() const;
    void SetFont(OruCharacterFont* font);
    OruCharacterFont* GetFont() const;
    void SetTheme(const OruGraphicTheme& theme);
    const OruGraphicTheme& GetTheme() const;

    // Pass management, called by the viewer ---------------------------------------------------
    void BeginPass(OruVizViewer* viewer);
    void BeginViewpoint(OruViewpoint* viewpoint);
    // Starts a representation: default attributes, no clip.
    void BeginRep(OruRep* rep);
    void EndRep();
    void EndPass();

protected:
    // The implementation's part: draw, test or keep the primitive.
    virtual void Emit(const OruRenderPrimitive& primitive) = 0;
    // The drawing-render state a primitive carries (OruDrawRender overrides).
    virtual bool IsDimensionAsPixel() const { return false; }

private:
    HRESULT EmitPoints(OruRenderPrimitive::Kind kind, const float* points, int count, bool closed);
    void Fill(OruRenderPrimitive& primitive) const;
    struct State;
    State* _state;
};
