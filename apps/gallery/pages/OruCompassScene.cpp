/*
 * Paints a small 3D scene with 2D calls: points go through the viewer's main viewpoint to pixels,
 * and the results are drawn as lines and filled polygons. Paint works from back to front, with the
 * grid first, then the boxes, then the captions and status on top, since later drawing covers
 * earlier. Nothing projected is kept, so each Paint follows the camera as it is then.
 */
#include "OruCompassScene.h"

#include "Oru3DViewpoint.h"
#include "OruVizViewer.h"

ORU_IMPLEMENT_CLASS(OruCompassScene, OruDrawView, "OruGallery");

OruCompassScene::OruCompassScene(OruCommand* father, const char* name,
                                 OruCompassSampleFilter::Boxes boxes,
                                 std::vector<std::string> captions)
    : OruDrawView(father, name), _boxes(std::move(boxes)), _captions(std::move(captions)) {}

bool OruCompassScene::Project(const OruMathPointf& p, float& x, float& y) const {
    OruVizViewer* viewer = GetViewer();
    // False also when there is no viewer or no main viewpoint; x and y may then be unset, so
    // callers must not use them.
    return viewer && viewer->GetMain3DViewpoint() &&
           viewer->GetMain3DViewpoint()->Point3DToPixel(p, x, y) == S_OK;
}

void OruCompassScene::PaintBox(const OruCompassSampleObject& box) {
    const OruMathPointf& c = box.GetCentre();
    float h = box.GetSize() / 2;
    float px[8], py[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side on each axis: 1 for +x, 2 for +y, 4 for +z. Corner 5 is
        // thus right, bottom, front. The face table below relies on this numbering and lists each
        // face's corners in order around its edge.
        OruMathPointf corner(c.x + (i & 1 ? h : -h), c.y + (i & 2 ? h : -h),
                             c.z + (i & 4 ? h : -h));
        // One corner that does not project drops the whole box, since its faces would use unset
        // pixels.
        if (!Project(corner, px[i], py[i]))
            return;
    }
    unsigned char rgb[3];
    box.GetColor(rgb);
    // The faces seen from an eye in front, above and to the right: front (+z), top (+y), right.
    const int faces[3][4] = {{4, 5, 7, 6}, {2, 3, 7, 6}, {1, 3, 7, 5}};
    const float shade[3] = {1.0f, 1.2f, 0.75f};
    for (int f = 0; f < 3; ++f) {
        float points[8];
        for (int k = 0; k < 4; ++k)
            points[2 * k] = px[faces[f][k]], points[2 * k + 1] = py[faces[f][k]];
        OruGraphicAttributeSet gas(0xFF040400u, 255u);
        // The cap matters for the top face, whose factor is above 1: 230 * 1.2 = 276 becomes 255,
        // while 200 on the right face becomes 150.
        auto tone = [&](unsigned char v) { return std::min(255, static_cast<int>(v * shade[f])); };
        gas.SetColor(tone(rgb[0]), tone(rgb[1]), tone(rgb[2]), 255);
        SetGAS(gas);
        FillPolygon(points, 4);
        // The first point is repeated as the fifth to close the outline.
        float outline[10] = {points[0], points[1], points[2], points[3], points[4],
                             points[5], points[6], points[7], points[0], points[1]};
        SetGAS(OruGraphicAttributeSet(0xFF040400u, 0x303440FFu));
        DrawLines(outline, 5);
    }
}

void OruCompassScene::Paint() {
    // A floor grid at y = -1.5.
    OruGraphicAttributeSet grid(0xFC040400u, 255u);
    SetGAS(grid);
    for (int i = -6; i <= 6; ++i) {
        float line[4];
        // A grid line is drawn only if both of its ends project.
        if (Project(OruMathPointf(static_cast<float>(i), -1.5f, -6), line[0], line[1]) &&
            Project(OruMathPointf(static_cast<float>(i), -1.5f, 4), line[2], line[3]))
            DrawLines(line, 2);
        if (Project(OruMathPointf(-6, -1.5f, static_cast<float>(i) * 0.8f), line[0], line[1]) &&
            Project(OruMathPointf(6, -1.5f, static_cast<float>(i) * 0.8f), line[2], line[3]))
            DrawLines(line, 2);
    }
    // Farthest first.
    std::vector<const OruCompassSampleObject*> boxes;
    for (const auto& box : _boxes)
        boxes.push_back(box.Get());
    // Smaller z counts as farther, so a box at z = -3 is painted before one at z = 1 and may be
    // covered by it.
    std::sort(boxes.begin(), boxes.end(),
              [](auto* a, auto* b) { return a->GetCentre().z < b->GetCentre().z; });
    for (const OruCompassSampleObject* box : boxes)
        PaintBox(*box);
    SetGAS(OruGraphicAttributeSet(0xFD040400u, 255u));
    float y = 8;
    for (const std::string& caption : _captions) {
        DrawTextW(10, y, OruUnicodeString(caption.c_str()));
        y += GetTextSize() + 4;
    }
    if (!_status.empty())
        DrawTextW(10, static_cast<float>(GetHeight()) - GetTextSize() - 8,
                  OruUnicodeString(_status.c_str()));
}

void OruCompassScene::SetStatus(const std::string& status) {
    _status = status;
    // Without this the new text would wait for some other cause to repaint.
    Invalidate();
}
