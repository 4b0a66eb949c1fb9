// A 3D viewpoint with a simple camera (eye, target, up, vertical field of view), perspective or
// orthographic, so that 3D anchors can be projected to viewer pixels. Its 2D conversions work in
// the plane z = 0.
#pragma once

#include "OruMathPointf.h"
#include "OruMathVectorf.h"
#include "OruViewpoint.h"

class ORUHOST_API Oru3DViewpoint : public OruViewpoint {
    ORU_DECLARE_CLASS(Oru3DViewpoint)
public:
    // Perspective: farther points look smaller. Orthographic: parallel projection at the scale
    // the perspective camera has at the target's distance, so switching keeps the target's plane
    // the same size.
    enum Projection { Perspective = 0, Orthographic = 1 };

    // Eye at (0, 0, 10) looking at the origin, y up, 45 degrees, perspective.
    Oru3DViewpoint();

    void SetProjection(Projection projection) { _projection = projection; }
    Projection GetProjection() const { return _projection; }

    // E_INVALIDARG when eye and target coincide, up is parallel to the view direction or the
    // field of view is outside 1..179 degrees; the camera then stays as it was.
    HRESULT SetCamera(const OruMathPointf& eye, const OruMathPointf& target,
                      const OruMathVectorf& up, float fieldOfViewDegrees);
    void GetCamera(OruMathPointf& eye, OruMathPointf& target, OruMathVectorf& up,
                   float& fieldOfViewDegrees) const;

    // The viewer pixel of a model point, with the viewer's graphic size and support scale; E_FAIL
    // without a viewer or, in perspective, for a point at or behind the eye plane.
    HRESULT Point3DToPixel(const OruMathPointf& point, float& px, float& py) const;
    // The same for a given graphic size and x scale (model x = scale × pixel x). mmPerUnit is
    // accepted for the host's signature; a perspective camera does not need it.
    HRESULT ComputePixelFromModel(const OruMathPointf& point, float& px, float& py, int width,
                                  int height, float mmPerUnit, float scale) const;

    // The host's scroll-drawing switch: kept for those who ask, it changes no drawing here.
    void SetScrollDrawing(int on) { _scrollDrawing = on != 0; }
    int GetScrollDrawing() const { return _scrollDrawing ? 1 : 0; }

    bool ModelToPixel(float x, float y, float& px, float& py) const override;
    bool PixelToModel(float px, float py, float& x, float& y) const override;
    float GetModelPerPixel() const override;

protected:
    ~Oru3DViewpoint() override = default;

private:
    void ViewerSize(int& width, int& height, float& scale) const;
    // Pixels per model unit at depth (orthographic: at the target's distance).
    double PixelsPerUnit(int height, double depth, double targetDistance) const;

    OruMathPointf _eye, _target;
    OruMathVectorf _up;
    float _fov;
    bool _scrollDrawing = false;
    Projection _projection = Perspective;
};

using Oru3DViewpoint_var = OruVar<Oru3DViewpoint>;
