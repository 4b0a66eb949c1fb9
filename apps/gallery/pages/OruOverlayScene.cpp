/*
 * Draws a few shaded boxes in perspective as 2D polygons, projecting their corners through the
 * viewer's main 3D camera and painting the visible faces from far to near. A drag goes through
 * OnDrag to SetOrbit, which stores the yaw and a clamped distance; ApplyCamera turns them into an
 * eye position and redraws. Paint reads the eye back from the camera, not from those fields.
 * Without a viewer or camera, ApplyCamera and Paint do nothing.
 */
#include "OruOverlayScene.h"

#include "Oru3DViewpoint.h"
#include "OruVizViewer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr float kPitch = 0.45f; // radians above the ground
constexpr float kMinDistance = 7, kMaxDistance = 60;
const int kPalette[OruOverlayScene::kPaletteSize][3] = {
    {86, 132, 196}, {214, 130, 62}, {96, 170, 104}, {190, 84, 96}, {150, 116, 190}};

// The corners of a box and its faces (corner indices counter-clockwise seen from outside).
std::array<OruMathPointf, 8> Corners(const OruOverlayScene::Box& b) {
    // Each bit of the index picks a side: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary
    // 101) is at +x, -y, +z. kFaces relies on this numbering.
    std::array<OruMathPointf, 8> c;
    for (int i = 0; i < 8; ++i)
        c[static_cast<size_t>(i)] = OruMathPointf(b.centre.x + ((i & 1) ? 0.5f : -0.5f) * b.size.x,
                                                  b.centre.y + ((i & 2) ? 0.5f : -0.5f) * b.size.y,
                                                  b.centre.z + ((i & 4) ? 0.5f : -0.5f) * b.size.z);
    return c;
}
// Order: -z, +z, bottom, top, -x, +x. kShade is indexed the same way, so its 1.0 at index 3 falls
// on the top. Paint tells front from back by the corner order.
const int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                          {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
// Light per face: top brightest, the sides by their direction.
const float kShade[6] = {0.72f, 0.86f, 0.55f, 1.0f, 0.64f, 0.8f};

// A projected face: four x, y pairs plus the first again, so that DrawLines closes the outline.
// depth is a sum of squared distances, good for ordering but not a length.
struct Face {
    float points[10];
    float depth;
    int colour;
    float shade;
};
} // namespace

OruOverlayScene::OruOverlayScene(OruCommand* father, const char* name) : OruDrawView(father, name) {
    _boxes = {{"Housing", {0, 1, 0}, {4, 2, 3}, 0},
              {"Motor", {3.6f, 0.8f, 0.6f}, {2, 1.6f, 2}, 1},
              {"Shaft", {-3.2f, 0.5f, 0.4f}, {2.8f, 1, 1}, 2},
              {"Bracket", {0.4f, 0.4f, 3.2f}, {1.6f, 0.8f, 1.4f}, 3},
              {"Cover", {-0.6f, 2.6f, -0.4f}, {2, 1.2f, 1.6f}, 4}};
    ApplyCamera();
}

OruMathPointf OruOverlayScene::Anchor(const Box& box) {
    return OruMathPointf(box.centre.x, box.centre.y + box.size.y / 2, box.centre.z);
}

// The first box of that name, or null. The pointer goes into _boxes, so adding or removing boxes
// can invalidate it.
OruOverlayScene::Box* OruOverlayScene::Find(const std::string& name) {
    for (Box& box : _boxes)
        if (box.name == name)
            return &box;
    return nullptr;
}

void OruOverlayScene::SetOrbit(float yaw, float distance) {
    _yaw = yaw;
    _distance = std::clamp(distance, kMinDistance, kMaxDistance);
    ApplyCamera();
}

void OruOverlayScene::SetStatus(const std::string& status) {
    _status = status;
    if (OruVizViewer* viewer = GetViewer())
        viewer->Draw();
}

void OruOverlayScene::ApplyCamera() {
    OruVizViewer* viewer = GetViewer();
    Oru3DViewpoint* camera = viewer ? viewer->GetMain3DViewpoint() : nullptr;
    if (!camera)
        return;
    const OruMathPointf target(0, 1, 0);
    // At yaw 0 the eye lies on the +z side of the target, at a quarter turn on the +x side. At
    // distance 24 it is about 10.4 above the target and 21.6 away along the ground.
    const OruMathPointf eye(target.x + _distance * std::cos(kPitch) * std::sin(_yaw),
                            target.y + _distance * std::sin(kPitch),
                            target.z + _distance * std::cos(kPitch) * std::cos(_yaw));
    camera->SetProjection(Oru3DViewpoint::Perspective);
    camera->SetCamera(eye, target, OruMathVectorf(0, 1, 0), 40);
    viewer->Draw();
}

void OruOverlayScene::OnDrag(float, float, float dx, float dy, int phase) {
    if (phase == 1) {
        _dragYaw = _yaw;
        _dragDistance = _distance;
    }
    if (phase != 0) // the end carries no displacement
        return;
    // dx and dy are applied to the values noted in phase 1, not to the current ones, so successive
    // moves do not add up. 100 pixels turn by 1 radian; the exponential zooms by equal ratios, so
    // 69 pixels down about double the distance and 69 up halve it.
    SetOrbit(_dragYaw - dx * 0.01f, _dragDistance * std::exp(dy * 0.01f));
}

void OruOverlayScene::PaintForPick() {
    FillRect(0, 0, static_cast<float>(GetWidth()), static_cast<float>(GetHeight()));
}

void OruOverlayScene::Paint() {
    OruVizViewer* viewer = GetViewer();
    Oru3DViewpoint* camera = viewer ? viewer->GetMain3DViewpoint() : nullptr;
    if (!camera)
        return;
    int left = 0, top = 0, w = 0, h = 0;
    GetPosition(left, top, w, h);
    OruMathPointf eye, target;
    OruMathVectorf up;
    float fov = 0;
    camera->GetCamera(eye, target, up, fov);

    std::vector<Face> faces;
    for (const Box& box : _boxes) {
        std::array<OruMathPointf, 8> corners = Corners(box);
        float px[8], py[8];
        bool seen = true;
        // One corner that cannot be projected drops the whole box: the loop stops there and leaves
        // the later px and py unset.
        for (int i = 0; i < 8 && seen; ++i)
            seen = camera->Point3DToPixel(corners[static_cast<size_t>(i)], px[i], py[i]) == S_OK;
        if (!seen)
            continue;
        for (int f = 0; f < 6; ++f) {
            Face face{};
            float area = 0, depth = 0;
            for (int k = 0; k < 4; ++k) {
                const int a = kFaces[f][k], b = kFaces[f][(k + 1) % 4];
                // Shoelace sum, twice the signed area. A 10 by 10 square run counter-clockwise on
                // screen gives -200 and is kept; a face seen edge-on gives 0 and is dropped.
                area += (px[a] - left) * (py[b] - top) - (px[b] - left) * (py[a] - top);
                face.points[2 * k] = px[a] - static_cast<float>(left);
                face.points[2 * k + 1] = py[a] - static_cast<float>(top);
                const OruMathPointf& c = corners[static_cast<size_t>(a)];
                depth += (c.x - eye.x) * (c.x - eye.x) + (c.y - eye.y) * (c.y - eye.y) +
                         (c.z - eye.z) * (c.z - eye.z);
            }
            if (area >= 0) // facing away (y grows downwards in pixels)
                continue;
            face.points[8] = face.points[0];
            face.points[9] = face.points[1];
            face.depth = depth;
            face.colour = box.colour;
            face.shade = kShade[f];
            faces.push_back(face);
        }
    }
    // Far to near, so that nearer faces paint over farther ones.
    std::sort(faces.begin(), faces.end(),
              [](const Face& a, const Face& b) { return a.depth > b.depth; });
    OruGraphicAttributeSet fill(0xFF040400u, 255u), edge(0xFF040400u, 255u);
    for (const Face& face : faces) {
        // The remainder wraps a colour past the palette's end, 7 giving entry 2; the colour must
        // not be negative.
        const int* rgb = kPalette[face.colour % kPaletteSize];
        fill.SetColor(static_cast<int>(rgb[0] * face.shade), static_cast<int>(rgb[1] * face.shade),
                      static_cast<int>(rgb[2] * face.shade), 255);
        SetGAS(fill);
        FillPolygon(face.points, 4);
        edge.SetColor(rgb[0] / 3, rgb[1] / 3, rgb[2] / 3, 255);
        SetGAS(edge);
        DrawLines(face.points, 5);
    }

    SetGAS(TextGas());
    const char* captions[] = {
        "Labels over a 3D scene: each box's label hangs on the middle of its top face and "
        "follows it as the scene turns.",
        "Drag left or right to turn the boxes, up or down to zoom.",
        "Bunched anchors put the labels in two columns with leader lines; once the anchors span "
        "3/4 of the view (zoom in), each label is centred on its box.",
        "Click a label to select its box; click the + of its last line to run its command "
        "(recolour the box)."};
    float y = 6;
    for (const char* caption : captions) {
        DrawTextW(8, y, caption);
        y += GetTextSize() + 4;
    }
    if (!_status.empty())
        DrawTextW(8, y, OruUnicodeString(_status.c_str()));
}
