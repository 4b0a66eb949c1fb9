/*
 * Maps between pixels and a flat model through a frame: the model position of the left and top
 * edges, and the model units per pixel on each axis. SetFrame stores such a frame and Reframe
 * derives one from what is drawn; the conversions in both directions then go through the current
 * frame.
 */
#include "Oru2DViewpoint.h"
#include "Oru2DRep.h"
#include "OruGraphicWindow.h"
#include "OruVizViewer.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(Oru2DViewpoint, OruViewpoint, "OruHost");

HRESULT Oru2DViewpoint::SetFrame(float left, float top, float unitsPerPixelX,
                                 float unitsPerPixelY) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(unitsPerPixelX > 0) || !(unitsPerPixelY > 0))
        return E_INVALIDARG;
    _left = left;
    _top = top;
    _ux = unitsPerPixelX;
    _uy = unitsPerPixelY;
    _framed = true;
    return S_OK;
}

void Oru2DViewpoint::GetFrame(float& left, float& top, float& unitsPerPixelX,
                              float& unitsPerPixelY) const {
    const Frame frame = GetCurrentFrame();
    left = frame.left;
    top = frame.top;
    unitsPerPixelX = frame.ux;
    unitsPerPixelY = frame.uy;
}

Oru2DViewpoint::Frame Oru2DViewpoint::ViewerFrame() const {
    int width = 0, height = 0;
    if (GetViewer())
        GetViewer()->GetGraphicSize(width, height);
    // One unit per pixel with the top edge at the viewer's height: 600 for a viewer 600 pixels
    // high.
    return Frame{0, static_cast<float>(height), 1, 1};
}

// Moves the top left corner to that of the box around all 2D representations; it does not zoom to
// fit. Boxes with x 10 to 40, y 0 to 20 and x -5 to 8, y 5 to 60 give left -5 and top 60. With no
// usable box it fails and the frame stays as it was.
HRESULT Oru2DViewpoint::Reframe() {
    bool any = false;
    Oru2DBoundingBox all, box;
    for (auto& rep : GetDrawOrder()) {
        auto* rep2D = dynamic_cast<Oru2DRep*>(rep.Get());
        if (!rep2D || !rep2D->GetBoundingElement(box) || box.IsEmpty())
            continue;
        // The first box is taken whole, so the default values of the union never count.
        if (!any) {
            all = box;
            any = true;
        } else {
            all.xmin = std::min(all.xmin, box.xmin);
            all.xmax = std::max(all.xmax, box.xmax);
            all.ymin = std::min(all.ymin, box.ymin);
            all.ymax = std::max(all.ymax, box.ymax);
        }
    }
    if (!any)
        return E_FAIL;
    float scale = GetViewer() ? GetViewer()->GetSupport()->GetScaleFactor() : 1.0f;
    return SetFrame(all.xmin, all.ymax, scale, 1.0f);
}

void Oru2DViewpoint::ComputeModelFromPixel(float px, float py, float& x, float& y, int width,
                                           int height, float mmPerUnit, float scale) const {
    (void)width;
    (void)mmPerUnit;
    // Used only while no frame is set; after that, the given height and scale have no effect.
    Frame frame{0, static_cast<float>(height), scale > 0 ? scale : 1.0f, 1};
    if (_framed)
        frame = GetCurrentFrame();
    frame.ToModel(px, py, x, y);
}

Oru2DViewport* Oru2DViewpoint::CreateClippedViewport(const OruMathPoint2Df& min,
                                                     const OruMathPoint2Df& max, int clip) {
    return new Oru2DViewport(min, max, clip);
}

bool Oru2DViewpoint::ModelToPixel(float x, float y, float& px, float& py) const {
    const float point[] = {x, y};
    float pixel[2];
    ModelToPixels(point, 1, pixel);
    px = pixel[0];
    py = pixel[1];
    return true;
}

// The frame looked up once for all the points.
bool Oru2DViewpoint::ModelToPixels(const float* points, int count, float* pixels) const {
    GetCurrentFrame().ToPixels(points, count, pixels);
    return true;
}

bool Oru2DViewpoint::PixelToModel(float px, float py, float& x, float& y) const {
    GetCurrentFrame().ToModel(px, py, x, y);
    return true;
}

// The vertical value is used because the horizontal one may carry the display's scale factor, as
// after Reframe.
float Oru2DViewpoint::GetModelPerPixel() const { return GetCurrentFrame().uy; }
