// A 2D viewpoint. Its frame puts the model point (left, top) at pixel (0, 0) with unitsPerPixelX
// model units per pixel along x and unitsPerPixelY along y, model y pointing upwards:
//   px = (x - left) / unitsPerPixelX        py = (top - y) / unitsPerPixelY
// Until it is framed, left is 0, top the viewer's graphic height and both ratios 1.
#pragma once

#include "Oru2DViewport.h"
#include "OruMathPoint2Df.h"
#include "OruViewpoint.h"

class ORUHOST_API Oru2DViewpoint : public OruViewpoint {
    ORU_DECLARE_CLASS(Oru2DViewpoint)
public:
    Oru2DViewpoint() = default;

    // Ratios of 0 or below give E_INVALIDARG and leave the frame as it was.
    HRESULT SetFrame(float left, float top, float unitsPerPixelX, float unitsPerPixelY = 1.0f);
    void GetFrame(float& left, float& top, float& unitsPerPixelX, float& unitsPerPixelY) const;

    // The frame in force, and the one conversion of model points to pixels, inline: a render
    // converts every point of every primitive, and keeps what depends only on the frame.
    struct Frame {
        float left = 0, top = 0, ux = 1, uy = 1;
        // count (x, y) pairs into pixels, which may be points.
        void ToPixels(const float* points, int count, float* pixels) const {
            for (int i = 0; i < 2 * count; i += 2) {
                pixels[i] = (points[i] - left) / ux;
                pixels[i + 1] = (top - points[i + 1]) / uy;
            }
        }
        // A pixel back to the model.
        void ToModel(float px, float py, float& x, float& y) const {
            x = left + px * ux;
            y = top - py * uy;
        }
        friend bool operator==(const Frame& a, const Frame& b) {
            return a.left == b.left && a.top == b.top && a.ux == b.ux && a.uy == b.uy;
        }
    };
    Frame GetCurrentFrame() const { return _framed ? Frame{_left, _top, _ux, _uy} : ViewerFrame(); }
    bool IsFramed() const { return _framed; }

    // Reframes to one model unit per scaled pixel: the top-left corner of the union of the
    // representations' bounding boxes goes to pixel (0, 0), x counts the viewer support's x scale
    // of model units per pixel and y one. E_FAIL when no representation has a box.
    HRESULT Reframe();

    // The model point under viewer pixel (px, py). The graphic size, the millimetres per support
    // unit and the x scale stand in for the frame while the viewpoint is not framed yet.
    void ComputeModelFromPixel(float px, float py, float& x, float& y, int width, int height,
                               float mmPerUnit, float scale) const;

    // A new viewport (one reference for the caller) over the model box from min to max; clip 1
    // makes a render clip to it.
    Oru2DViewport* CreateClippedViewport(const OruMathPoint2Df& min, const OruMathPoint2Df& max,
                                         int clip);

    // Final: a render converts through GetCurrentFrame() directly.
    bool ModelToPixel(float x, float y, float& px, float& py) const final;
    bool ModelToPixels(const float* points, int count, float* pixels) const final;
    bool PixelToModel(float px, float py, float& x, float& y) const final;
    float GetModelPerPixel() const final;

protected:
    ~Oru2DViewpoint() override = default;

private:
    // The frame until one is set: the viewer's graphic height at the top, one unit per pixel.
    Frame ViewerFrame() const;

    float _left = 0, _top = 0, _ux = 1, _uy = 1;
    bool _framed = false;
};

using Oru2DViewpoint_var = OruVar<Oru2DViewpoint>;
