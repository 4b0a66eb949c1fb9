/*
 * Draws the tree's expanders and a set of item icons, and lists them in one table of names,
 * numbers and drawing functions. The expanders are computed in whole pixels from the canvas width
 * because they are tiny. The item icons are laid out in a unit square and scaled, with minimum
 * line widths that keep them readable when small. Shapes are painted from back to front, fills
 * before the outlines that border them.
 */
#include "IconDrawings.h"

#include <algorithm>
#include <cmath>

namespace {
const IconColor kWhite{255, 255, 255, 255};
const IconColor kInk{0, 0, 0, 255};
const IconColor kOutline{60, 64, 72, 255};
const IconColor kPaper{250, 250, 246, 255};
const IconColor kFold{214, 216, 222, 255};

// Expanders: a square frame with a plus, a minus or a down-pointing arrow, aligned on pixels, in
// black ink on a white square: the tree tints them with its background colour, so that the square
// hides the connector lines under it and the ink stays dark.
enum class Expander { Plus, Minus, Partial };

void DrawExpander(IconCanvas& c, Expander kind) {
    int n = c.Width();
    // Only the 17 pixel expander gets a frame two pixels thick; 9, 11 and 13 keep one.
    int t = n >= 17 ? 2 : 1;
    // The white square comes first, since the frame and the sign are painted on top of it.
    c.FillRect(0, 0, n, n, kWhite);
    c.FillRect(0, 0, n, t, kInk);
    c.FillRect(0, n - t, n, n, kInk);
    c.FillRect(0, t, t, n - t, kInk);
    c.FillRect(n - t, t, n, n - t, kInk);
    // Space between the canvas edge and the sign: 2 pixels at sizes 9 and 11, 3 at 13, and 4 at
    // 17.
    int inset = t + std::max(1, n / 6);
    int mid = n / 2;
    double half = t / 2.0;
    if (kind == Expander::Partial) {
        // At size 9 the inset is 2 and a quarter of the remaining 5 is 1.25, so the arrow runs
        // from y = 2.25 down to 5.75, with its tip at x = 4.5.
        double top = mid - (n - 2 * inset) / 4.0 - 0.5, bottom = mid + (n - 2 * inset) / 4.0 + 0.5;
        c.FillPolygon({{double(inset), top}, {double(n - inset), top}, {n / 2.0, bottom}}, kInk);
        return;
    }
    // The sizes in use are odd, so mid + 0.5 is the true centre. At size 9 the bar covers exactly
    // row 4, from x = 2 to 7.
    c.FillRect(inset, mid + 0.5 - half, n - inset, mid + 0.5 + half, kInk);
    if (kind == Expander::Plus)
        c.FillRect(mid + 0.5 - half, inset, mid + 0.5 + half, n - inset, kInk);
}

// These three give the shared routine the plain canvas-only signature that the table needs.
void Plus(IconCanvas& c) { DrawExpander(c, Expander::Plus); }
void Minus(IconCanvas& c) { DrawExpander(c, Expander::Minus); }
void Partial(IconCanvas& c) { DrawExpander(c, Expander::Partial); }

// Sample icons, drawn in a unit square scaled to the canvas.
struct Unit {
    double s;
    // Both axes use the same factor, taken from the canvas width, so the drawings expect a square
    // canvas. On 32 pixels (0.5, 0.5) becomes (16, 16).
    IconPoint operator()(double x, double y) const { return {x * s, y * s}; }
};

void DrawCube(IconCanvas& c, double x, double y, double size, IconColor top, IconColor left,
              IconColor right) {
    Unit u{double(c.Width())};
    // Half and quarter of the size place the corners of a cube seen from above. For Part, with y
    // 0.06 and size 0.84, the top corner is at 0.06, the side corners at 0.27, the shared middle
    // corner at 0.48 and the bottom at 0.90.
    double h = size / 2, q = size / 4;
    IconPoint a = u(x + h, y), b = u(x + size, y + q), m = u(x + h, y + h), d = u(x, y + q);
    IconPoint bl = u(x, y + 3 * q), bm = u(x + h, y + size), br = u(x + size, y + 3 * q);
    c.FillPolygon({a, b, m, d}, top);
    c.FillPolygon({d, m, bm, bl}, left);
    c.FillPolygon({m, b, br, bm}, right);
    // Line width grows with the icon but stops shrinking below 16 pixels: 0.8 at 16, 1.6 at 32.
    double w = std::max(1.0, c.Width() / 16.0) * 0.8;
    // The silhouette is stroked after the three faces, and the inner edges that meet in the middle
    // corner are thinner.
    c.Stroke({a, b, br, bm, bl, d}, w, kOutline);
    c.Line(m, bm, w * 0.7, kOutline);
    c.Line(d, m, w * 0.7, kOutline);
    c.Line(m, b, w * 0.7, kOutline);
}

void Part(IconCanvas& c) {
    DrawCube(c, 0.08, 0.06, 0.84, {120, 170, 235, 255}, {60, 110, 190, 255}, {35, 80, 150, 255});
}

void Assembly(IconCanvas& c) {
    DrawCube(c, 0.38, 0.02, 0.58, {240, 190, 90, 255}, {210, 140, 40, 255}, {170, 105, 20, 255});
    // Painted second, so the blue cube overlaps the orange one and appears in front.
    DrawCube(c, 0.04, 0.38, 0.58, {120, 170, 235, 255}, {60, 110, 190, 255}, {35, 80, 150, 255});
}

void Folder(IconCanvas& c) {
    Unit u{double(c.Width())};
    double w = std::max(1.0, c.Width() / 16.0) * 0.8;
    std::vector<IconPoint> back{u(0.06, 0.2), u(0.38, 0.2),  u(0.46, 0.3),
                                u(0.94, 0.3), u(0.94, 0.86), u(0.06, 0.86)};
    c.FillPolygon(back, {220, 170, 50, 255});
    c.Stroke(back, w, {130, 90, 20, 255});
    // The front panel covers the lower part of the back, leaving the tab and a strip above 0.42
    // visible.
    std::vector<IconPoint> front{u(0.06, 0.42), u(0.94, 0.42), u(0.94, 0.86), u(0.06, 0.86)};
    c.FillPolygon(front, {250, 208, 90, 255});
    c.Stroke(front, w, {130, 90, 20, 255});
}

// The blank sheet that Document, TextFile and SampleChecklist start from; they must call it first,
// as it fills over whatever is there.
void Page(IconCanvas& c) {
    Unit u{double(c.Width())};
    double w = std::max(1.0, c.Width() / 16.0) * 0.8;
    std::vector<IconPoint> page{u(0.18, 0.05), u(0.62, 0.05), u(0.84, 0.27), u(0.84, 0.95),
                                u(0.18, 0.95)};
    c.FillPolygon(page, kPaper);
    // The fold is filled before the outline, so that the stroke along the cut corner stays whole.
    c.FillPolygon({u(0.62, 0.05), u(0.84, 0.27), u(0.62, 0.27)}, kFold);
    c.Stroke(page, w, kOutline);
    c.Line(u(0.62, 0.05), u(0.62, 0.27), w * 0.8, kOutline);
    c.Line(u(0.62, 0.27), u(0.84, 0.27), w * 0.8, kOutline);
}

void Document(IconCanvas& c) {
    Page(c);
    Unit u{double(c.Width())};
    double w = std::max(1.0, c.Width() / 16.0);
    // The last line, at 0.84, stops at 0.55 and looks like the end of a paragraph.
    for (double y : {0.42, 0.56, 0.70, 0.84})
        c.Line(u(0.3, y), u(y < 0.8 ? 0.72 : 0.55, y), w, {90, 120, 170, 255});
}

void TextFile(IconCanvas& c) {
    Page(c);
    Unit u{double(c.Width())};
    // Each corner coordinate is scaled on its own, so the unused half of each point is a dummy 0
    // or repeats a value. The band starts at 0.1, left of the page edge at 0.18, and therefore
    // sticks out.
    c.FillRect(u(0.1, 0.5).x, u(0, 0.5).y, u(0.74, 0).x, u(0, 0.78).y, {40, 110, 200, 255});
    double w = std::max(1.0, c.Width() / 16.0);
    // "T" mark on the band.
    c.Line(u(0.24, 0.57), u(0.46, 0.57), w, kWhite);
    c.Line(u(0.35, 0.57), u(0.35, 0.72), w, kWhite);
    c.Line(u(0.3, 0.86), u(0.72, 0.86), w * 0.8, {90, 120, 170, 255});
    c.Line(u(0.3, 0.38), u(0.56, 0.38), w * 0.8, {90, 120, 170, 255});
}

// The sample list's kinds of item: a part and an assembly as above, a drawing (a sheet with a
// view of a part), a document and a specification (a page with a tick).
void SampleDrawing(IconCanvas& c) {
    Unit u{double(c.Width())};
    double w = std::max(1.0, c.Width() / 16.0) * 0.8;
    std::vector<IconPoint> sheet{u(0.06, 0.16), u(0.94, 0.16), u(0.94, 0.86), u(0.06, 0.86)};
    c.FillPolygon(sheet, kPaper);
    c.Stroke(sheet, w, kOutline);
    // A shaded block in the lower right corner of the sheet, like a title block.
    c.FillRect(u(0.62, 0).x, u(0, 0.7).y, u(0.94, 0).x, u(0, 0.86).y, kFold);
    std::vector<IconPoint> view{u(0.18, 0.3),  u(0.5, 0.3),  u(0.5, 0.46),
                                u(0.38, 0.46), u(0.38, 0.7), u(0.18, 0.7)};
    c.Stroke(view, w, {40, 110, 200, 255});
}

void SampleChecklist(IconCanvas& c) {
    Page(c);
    Unit u{double(c.Width())};
    // The tick is bolder than the other lines: 1.6 at 16 pixels and 3.2 at 32. Its two strokes
    // share the point (0.44, 0.78).
    double w = std::max(1.5, c.Width() / 10.0);
    c.Line(u(0.3, 0.62), u(0.44, 0.78), w, {40, 150, 70, 255});
    c.Line(u(0.44, 0.78), u(0.72, 0.42), w, {40, 150, 70, 255});
}

void Default(IconCanvas& c) {
    Unit u{double(c.Width())};
    double w = std::max(1.0, c.Width() / 16.0) * 0.8;
    std::vector<IconPoint> square{u(0.1, 0.1), u(0.9, 0.1), u(0.9, 0.9), u(0.1, 0.9)};
    c.FillPolygon(square, {225, 228, 235, 255});
    c.Stroke(square, w, kOutline);
    std::vector<IconPoint> diamond{u(0.5, 0.22), u(0.78, 0.5), u(0.5, 0.78), u(0.22, 0.5)};
    c.FillPolygon(diamond, {70, 130, 210, 255});
    // The white dot comes last, on top of the diamond; its radius is 2.56 pixels on a 32 pixel
    // canvas.
    c.FillEllipse(u(0.5, 0).x, u(0, 0.5).y, c.Width() * 0.08, c.Width() * 0.08, kWhite);
}
} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. One function can stand behind several names: Part, Assembly and Document also serve
// their sample entries, and each expander function serves four sizes because it reads the size
// from the canvas.
const std::vector<IconDrawing>& IconDrawings() {
    // Expander sizes follow the tree's size classes: Mini, normal, Maxi, Touch.
    static const std::vector<IconDrawing> all = {
        {"I_TreePlusMini", 9, 0, Plus},
        {"I_TreeMoinsMini", 9, 0, Minus},
        {"I_TreePartialMini", 9, 0, Partial},
        {"I_TreePlus", 11, 0, Plus},
        {"I_TreeMoins", 11, 0, Minus},
        {"I_TreePartial", 11, 0, Partial},
        {"I_TreePlusMaxi", 13, 0, Plus},
        {"I_TreeMoinsMaxi", 13, 0, Minus},
        {"I_TreePartialMaxi", 13, 0, Partial},
        {"I_TreePlusTouch", 17, 0, Plus},
        {"I_TreeMoinsTouch", 17, 0, Minus},
        {"I_TreePartialTouch", 17, 0, Partial},
        {"I_OruViewDefault", 32, 16, Default},
        {"I_File_txt", 32, 16, TextFile},
        {"I_Part", 32, 16, Part},
        {"I_Assembly", 32, 16, Assembly},
        {"I_Folder", 32, 16, Folder},
        {"I_Document", 32, 16, Document},
        {"I_SamplePart", 32, 16, Part},
        {"I_SampleAssembly", 32, 16, Assembly},
        {"I_SampleDrawing", 32, 16, SampleDrawing},
        {"I_SampleDocument", 32, 16, Document},
        {"I_SampleChecklist", 32, 16, SampleChecklist},
    };
    return all;
}
