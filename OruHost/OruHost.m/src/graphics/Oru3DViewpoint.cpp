/*
 * Projects points through a camera given by eye, target, up vector and vertical field of view, in
 * perspective or orthographic projection. Each conversion rebuilds the camera's axes with
 * MakeFrame and takes the size and scale from the viewer or the caller. Projection accepts any 3D
 * point, while the way back from a pixel meets the plane z = 0, so the 2D model coordinates are
 * points of that plane.
 */
#include "Oru3DViewpoint.h"
#include "OruGraphicWindow.h"
#include "OruVizViewer.h"

#include <cmath>

ORU_IMPLEMENT_CLASS(Oru3DViewpoint, OruViewpoint, "OruHost");

namespace {
struct V3 {
    double x, y, z;
};
V3 Sub(const OruMathPointf& a, const OruMathPointf& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 Cross(const V3& a, const V3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const V3& a) { return std::sqrt(Dot(a, a)); }
V3 Scaled(const V3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
constexpr double kPi = 3.14159265358979323846;

// The camera's orthonormal frame: forward, right, up.
struct Frame {
    V3 f, r, u;
    double distance;
};
// Fails if eye and target coincide or if up is parallel to the view. Up need be neither of unit
// length nor perpendicular to the view, since it only serves to find the right axis. Eye (0, 0,
// 10), target at the origin and up (0, 1, 0) give forward (0, 0, -1), right (1, 0, 0) and up (0,
// 1, 0).
bool MakeFrame(const OruMathPointf& eye, const OruMathPointf& target, const OruMathVectorf& up,
               Frame& frame) {
    V3 d = Sub(target, eye);
    frame.distance = Length(d);
    if (frame.distance < 1e-9)
        return false;
    frame.f = Scaled(d, 1 / frame.distance);
    V3 r = Cross(frame.f, {up.x, up.y, up.z});
    double lr = Length(r);
    if (lr < 1e-9)
        return false;
    frame.r = Scaled(r, 1 / lr);
    // The cross product of two perpendicular unit vectors has unit length already.
    frame.u = Cross(frame.r, frame.f);
    return true;
}
} // namespace

Oru3DViewpoint::Oru3DViewpoint() : _eye(0, 0, 10), _target(0, 0, 0), _up(0, 1, 0), _fov(45) {}

HRESULT Oru3DViewpoint::SetCamera(const OruMathPointf& eye, const OruMathPointf& target,
                                  const OruMathVectorf& up, float fieldOfViewDegrees) {
    Frame frame;
    // Everything is checked before the first field is set, so a refused call keeps the old camera.
    // The negated range also refuses NaN.
    if (!(fieldOfViewDegrees >= 1 && fieldOfViewDegrees <= 179) ||
        !MakeFrame(eye, target, up, frame))
        return E_INVALIDARG;
    _eye = eye;
    _target = target;
    _up = up;
    _fov = fieldOfViewDegrees;
    return S_OK;
}

void Oru3DViewpoint::GetCamera(OruMathPointf& eye, OruMathPointf& target, OruMathVectorf& up,
                               float& fieldOfViewDegrees) const {
    eye = _eye;
    target = _target;
    up = _up;
    fieldOfViewDegrees = _fov;
}

void Oru3DViewpoint::ViewerSize(int& width, int& height, float& scale) const {
    width = height = 0;
    scale = 1;
    if (!GetViewer())
        return;
    GetViewer()->GetGraphicSize(width, height);
    scale = GetViewer()->GetSupport()->GetScaleFactor();
}

double Oru3DViewpoint::PixelsPerUnit(int height, double depth, double targetDistance) const {
    // Dividing by 360 halves the angle and turns it into radians in one step. At 45 degrees and a
    // height of 800 the focal length is 400 / tan(22.5°), about 965.7 pixels.
    double focal = (height / 2.0) / std::tan(_fov * kPi / 360.0);
    // Orthographic size does not depend on depth; using the target's distance makes both
    // projections agree there. At distance 10 the example gives about 96.57 pixels per unit.
    return focal / (_projection == Orthographic ? targetDistance : depth);
}

HRESULT Oru3DViewpoint::Point3DToPixel(const OruMathPointf& point, float& px, float& py) const {
    if (!GetViewer())
        return E_FAIL;
    int width, height;
    float scale;
    ViewerSize(width, height, scale);
    return ComputePixelFromModel(point, px, py, width, height, 0, scale);
}

HRESULT Oru3DViewpoint::ComputePixelFromModel(const OruMathPointf& point, float& px, float& py,
                                              int width, int height, float mmPerUnit,
                                              float scale) const {
    (void)mmPerUnit;
    Frame frame;
    if (!MakeFrame(_eye, _target, _up, frame) || !(scale > 0))
        return E_FAIL;
    V3 d = Sub(point, _eye);
    double depth = Dot(d, frame.f);
    // In perspective, a point at or behind the eye has no image; orthographic projection accepts
    // it.
    if (_projection == Perspective && depth <= 1e-6)
        return E_FAIL;
    double k = PixelsPerUnit(height, depth, frame.distance);
    // Only x is divided by the scale, and y is subtracted because pixels count downwards. With the
    // default camera, scale 1 and 1000 by 800 pixels, the point (1, 1, 0) lands at about (596.57,
    // 303.43).
    px = static_cast<float>(width / 2.0 + k * Dot(d, frame.r) / scale);
    py = static_cast<float>(height / 2.0 - k * Dot(d, frame.u));
    return S_OK;
}

bool Oru3DViewpoint::ModelToPixel(float x, float y, float& px, float& py) const {
    return Point3DToPixel(OruMathPointf(x, y, 0), px, py) == S_OK;
}

bool Oru3DViewpoint::PixelToModel(float px, float py, float& x, float& y) const {
    int width, height;
    float scale;
    ViewerSize(width, height, scale);
    Frame frame;
    // A height of 0 would make the focal length 0, which is divided by below.
    if (height <= 0 || !MakeFrame(_eye, _target, _up, frame))
        return false;
    double focal = (height / 2.0) / std::tan(_fov * kPi / 360.0);
    // Undoes the projection: the offset from the centre becomes a slope along right and up. Pixel
    // (596.57, 303.43) of the example gives 0.1 for both.
    double a = (px - width / 2.0) * scale / focal, b = -(py - height / 2.0) / focal;
    // Perspective: rays from the eye; orthographic: parallel rays from the eye's plane.
    V3 origin{_eye.x, _eye.y, _eye.z},
        ray{frame.f.x + a * frame.r.x + b * frame.u.x, frame.f.y + a * frame.r.y + b * frame.u.y,
            frame.f.z + a * frame.r.z + b * frame.u.z};
    if (_projection == Orthographic) {
        // The slopes become offsets at the target's distance, which shift the origin and leave the
        // ray straight ahead.
        a *= frame.distance;
        b *= frame.distance;
        origin = {_eye.x + a * frame.r.x + b * frame.u.x, _eye.y + a * frame.r.y + b * frame.u.y,
                  _eye.z + a * frame.r.z + b * frame.u.z};
        ray = frame.f;
    }
    // A ray parallel to the plane z = 0 never meets it.
    if (std::fabs(ray.z) < 1e-12)
        return false;
    // Solves origin.z + t * ray.z = 0. In the example the ray is (0.1, 0.1, -1) from z = 10, so t
    // is 10 and the result is (1, 1). A t of 0 or less means the plane is not in front of the
    // camera.
    double t = -origin.z / ray.z;
    if (t <= 0)
        return false;
    x = static_cast<float>(origin.x + t * ray.x);
    y = static_cast<float>(origin.y + t * ray.y);
    return true;
}

// Model units per vertical pixel at the target's distance, about 0.01036 in the example. In
// perspective, nearer or farther points have another ratio. Without a height or a valid camera it
// falls back to 1.
float Oru3DViewpoint::GetModelPerPixel() const {
    int width, height;
    float scale;
    ViewerSize(width, height, scale);
    Frame frame;
    if (height <= 0 || !MakeFrame(_eye, _target, _up, frame))
        return 1;
    double focal = (height / 2.0) / std::tan(_fov * kPi / 360.0);
    return static_cast<float>(frame.distance / focal);
}
