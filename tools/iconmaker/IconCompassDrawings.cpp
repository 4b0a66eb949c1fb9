/*
 * Describes the compass pictures as a list of path, size and drawing function, and paints nothing
 * itself while the list is built. CompassImages walks both looks, and for each the face sizes and
 * the icon folders, then adds a few legend parts. The stored functions run later on a canvas
 * handed to them. They combine small helpers that take their measures mostly from the canvas
 * width, so one glyph serves several icon sizes. The helpers assume square canvases, which Add
 * guarantees by using one side for both dimensions.
 */
#include "IconCompassDrawings.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;

// Colours and switches that differ between the two looks. The alpha of ringBand is low because
// Face lays many thin rings of it side by side, and backAlpha is the opacity of the white
// background discs.
struct Look {
    bool oldLook;
    IconColor glyph, highlight, pressedDisc, ringBand, outline, tick;
    int backAlpha;
};

const Look kNew{false,
                {37, 110, 190, 255},
                {232, 150, 20, 255},
                {37, 110, 190, 255},
                {37, 110, 190, 60},
                {64, 104, 160, 235},
                {110, 122, 140, 170},
                175};
const Look kOld{true,
                {36, 128, 64, 255},
                {90, 190, 100, 255},
                {36, 128, 64, 255},
                {120, 120, 120, 90},
                {118, 118, 118, 240},
                {90, 90, 90, 190},
                150};

const IconColor kWhite{255, 255, 255, 255};
const IconColor kPlayerInk{40, 44, 52, 255};

// The sine is subtracted because y grows downwards, so 90 degrees points up: radius 10 around (55,
// 55) gives (55, 45).
IconPoint Polar(double cx, double cy, double r, double degrees) {
    double a = degrees * kPi / 180;
    return {cx + r * std::cos(a), cy - r * std::sin(a)};
}

// A circle approximated by 96 chords of 3.75 degrees. At radius 54.5 a chord strays from the true
// circle by about 0.03 pixel, too little to see.
void Ring(IconCanvas& c, double cx, double cy, double r, double width, IconColor color) {
    std::vector<IconPoint> points;
    for (int i = 0; i < 96; ++i)
        points.push_back(Polar(cx, cy, r, i * 360.0 / 96));
    c.Stroke(points, width, color);
}

// The face: ring band and outline, the inner circle, the quarter separators.
void Face(IconCanvas& c, double R, double inner, const Look& look, bool playerOnly) {
    double cx = c.Width() / 2.0, cy = c.Height() / 2.0;
    // The player-only face keeps just the outline and the inner circle, which are drawn after this
    // block so that they lie over the band.
    if (!playerOnly) {
        // Fifteen rings, 0.5 apart and 0.6 wide, overlap slightly and so fill the band without
        // gaps.
        for (double r = R - 7.5; r < R; r += 0.5)
            Ring(c, cx, cy, r, 0.6, look.ringBand);
        for (double deg : {45.0, 135.0, 225.0, 315.0})
            c.Line(Polar(cx, cy, inner + 3, deg), Polar(cx, cy, R - 9, deg),
                   look.oldLook ? 1.6 : 1.2, look.tick);
        // The old look adds short marks across the band at the four main directions.
        if (look.oldLook)
            for (double deg : {0.0, 90.0, 180.0, 270.0})
                c.Line(Polar(cx, cy, R - 7, deg), Polar(cx, cy, R - 1.5, deg), 2.0, look.outline);
    }
    Ring(c, cx, cy, R - 1, look.oldLook ? 2.6 : 1.8, look.outline);
    Ring(c, cx, cy, inner, 1.4, look.tick);
}

void Disc(IconCanvas& c, double r, int alpha) {
    c.FillEllipse(c.Width() / 2.0, c.Height() / 2.0, r, r,
                  IconColor{255, 255, 255, uint8_t(alpha)});
}

// A triangle pointing at degrees (0 east, 90 north), inside a square of side s.
void Arrow(IconCanvas& c, double degrees, double scale, IconColor color) {
    // The radius is 0.42 of the width, 9.24 on a 22 pixel canvas at scale 1. The point at 0.35 of
    // the radius lies nearer the centre than the line between the two rear corners, which notches
    // the back of the arrow.
    double cx = c.Width() / 2.0, cy = c.Height() / 2.0, r = c.Width() * 0.42 * scale;
    c.FillPolygon({Polar(cx, cy, r, degrees), Polar(cx, cy, r, degrees + 135),
                   Polar(cx, cy, r * 0.35, degrees + 180), Polar(cx, cy, r, degrees - 135)},
                  color);
}

// The three forms of a mode glyph: plain, highlighted, pressed (white on a disc).
enum class Form { Plain, Highlighted, Pressed };

IconColor Ink(const Look& look, Form form) {
    return form == Form::Plain ? look.glyph : form == Form::Highlighted ? look.highlight : kWhite;
}

// Must run before the glyph, which is painted over it. The plain form gets no disc, and half a
// pixel is left free at the edge so that the rim can be smoothed inside the canvas.
void Backing(IconCanvas& c, const Look& look, Form form) {
    if (form == Form::Pressed)
        c.FillEllipse(c.Width() / 2.0, c.Height() / 2.0, c.Width() / 2.0 - 0.5,
                      c.Height() / 2.0 - 0.5, look.pressedDisc);
    else if (form == Form::Highlighted)
        c.FillEllipse(c.Width() / 2.0, c.Height() / 2.0, c.Width() / 2.0 - 0.5,
                      c.Height() / 2.0 - 0.5,
                      IconColor{look.highlight.r, look.highlight.g, look.highlight.b, 60});
}

// The tip reaches further from the centre than the base, which balances the triangle optically. On
// 22 pixels at scale 1, h is 6.16, the base lies at x = 6.69 and the tip at 17.47.
void Play(IconCanvas& c, IconColor ink, double scale) {
    double s = c.Width(), m = s / 2;
    double h = s * 0.28 * scale;
    c.FillPolygon({{m - h * 0.7, m - h}, {m + h * 1.05, m}, {m - h * 0.7, m + h}}, ink);
}

void Bars(IconCanvas& c, IconColor ink) {
    // On 18 pixels w is 2.34, so the bars span 4.32 to 7.60 and 10.40 to 13.68, mirrored around
    // the centre at 9.
    double s = c.Width(), m = s / 2, h = s * 0.3, w = s * 0.13;
    c.FillRect(m - w * 2, m - h, m - w * 0.6, m + h, ink);
    c.FillRect(m + w * 0.6, m - h, m + w * 2, m + h, ink);
}

// Two triangles side by side pointing left (-1) or right (+1); with a bar at the tip for
// first/last.
void Skip(IconCanvas& c, int direction, bool bar, IconColor ink) {
    double s = c.Width(), m = s / 2, h = s * 0.26, w = s * 0.22;
    for (int k = 0; k < 2; ++k) {
        // The first triangle ends at the centre, where the second begins. On 18 pixels pointing
        // right, they run from 5.04 to 9 and from 9 to 12.96.
        double base = m + direction * (k - 1) * w;
        double tip = base + direction * w;
        c.FillPolygon({{base, m - h}, {tip, m}, {base, m + h}}, ink);
    }
    if (bar) {
        // FillRect needs its left edge first, so for the left direction the bar's own width is
        // subtracted as well. It then touches the tip from outside in both directions.
        double x = direction > 0 ? m + w : m - w - s * 0.1;
        c.FillRect(x, m - h, x + s * 0.1, m + h, ink);
    }
}

// Draws the backing first, then the glyph in the ink of the form. The names are compared as text,
// so a mode without a branch here would show its backing alone.
void ModeGlyph(IconCanvas& c, const std::string& mode, const Look& look, Form form) {
    Backing(c, look, form);
    IconColor ink = Ink(look, form);
    double s = c.Width(), m = s / 2;
    if (mode == "Play") {
        Ring(c, m, m, s / 2 - 1.5, 1.3, ink);
        Play(c, ink, 1.0);
    } else if (mode == "North") {
        Arrow(c, 90, 1.0, ink);
    } else if (mode == "South") {
        Arrow(c, 270, 1.0, ink);
    } else if (mode == "East") {
        Arrow(c, 0, 1.0, ink);
    } else if (mode == "West") {
        Arrow(c, 180, 1.0, ink);
    } else if (mode == "WestInfo") {
        // A slightly smaller arrow than plain West leaves room for the dot in the upper right
        // corner.
        Arrow(c, 180, 0.85, ink);
        c.FillEllipse(s * 0.8, s * 0.2, s * 0.1, s * 0.1, ink);
    } else if (mode == "WestDesign") {
        // A set square and a pencil stroke.
        c.Line({s * 0.2, s * 0.2}, {s * 0.2, s * 0.8}, s * 0.09, ink);
        c.Line({s * 0.2, s * 0.8}, {s * 0.8, s * 0.8}, s * 0.09, ink);
        c.Line({s * 0.35, s * 0.65}, {s * 0.78, s * 0.22}, s * 0.12, ink);
    }
}

// First and Last are Back and Next with the bar added. An unknown name draws nothing.
void PlayerGlyph(IconCanvas& c, const std::string& what, IconColor ink) {
    if (what == "Play")
        Play(c, ink, 1.1);
    else if (what == "Pause")
        Bars(c, ink);
    else if (what == "Back")
        Skip(c, -1, false, ink);
    else if (what == "Next")
        Skip(c, 1, false, ink);
    else if (what == "First")
        Skip(c, -1, true, ink);
    else if (what == "Last")
        Skip(c, 1, true, ink);
}

// Completes the path with its extension and stores the drawing function for later. The path must
// come without ".png".
void Add(std::vector<CompassImage>& out, std::string path, int size,
         std::function<void(IconCanvas&)> draw) {
    out.push_back({std::move(path) + ".png", size, size, std::move(draw)});
}
} // namespace

// The result has 205 entries: 18 faces and masks, 184 icons and 3 legend parts. The drawing
// functions capture by value, including a copy of the look, because they outlive the loop
// variables they use.
std::vector<CompassImage> CompassImages() {
    std::vector<CompassImage> out;
    for (const Look* look : {&kNew, &kOld}) {
        const Look& L = *look;
        // The new look sits directly in the icon folder, the old one in its own subfolder with the
        // same names below it.
        std::string root = L.oldLook ? "OruPLMCompassOldLook/" : "";
        // Faces and masks: normal (R 54.5, inner 19.5) and small (R 41.5, inner 14.5).
        struct Size {
            const char* suffix;
            int side;
            double R, inner;
        };
        // Each R is half the side less 0.5: 110 / 2 - 0.5 = 54.5 and 84 / 2 - 0.5 = 41.5. A change
        // of side needs a matching R, or the circle is cut off or shrinks away from the edge.
        for (Size z : {Size{"", 110, 54.5, 19.5}, Size{"75", 84, 41.5, 14.5}}) {
            Add(out, root + "OruPLMCompass" + z.suffix, z.side,
                [=](IconCanvas& c) { Face(c, z.R, z.inner, L, false); });
            Add(out, root + "OruPLMCompassBack" + z.suffix, z.side,
                [=](IconCanvas& c) { Disc(c, z.R, L.backAlpha); });
            std::string ghost = root + "OruPLMCompassGhost" + z.suffix;
            // Integer division gives ghost sides of 110 / 3 + 4 = 40 and 84 / 3 + 4 = 32.
            Add(out, ghost, z.side / 3 + 4, [=](IconCanvas& c) {
                double m = c.Width() / 2.0;
                c.FillEllipse(m, m, m - 1, m - 1, IconColor{255, 255, 255, 90});
                Ring(c, m, m, m - 1.5, 1.6, L.outline);
                Arrow(c, 90, 0.6, L.glyph);
            });
            // The ring and the player-only pictures below exist in the new look alone, which is
            // why their paths leave out the root.
            if (L.oldLook)
                continue;
            // Ten more pixels of side and five more of radius keep the half pixel margin: side 120
            // with radius 59.5.
            Add(out, std::string("OruPLMCompassRing") + z.suffix, z.side + 10,
                [=](IconCanvas& c) { Disc(c, z.R + 5, L.backAlpha); });
            // An empty suffix starts with the terminating zero and selects the normal name. The
            // small one becomes "_Play_75", with the size after the word and not before it.
            std::string play = z.suffix[0] ? "_Play_75" : "_Play";
            Add(out, "OruPLMCompass" + play, z.side,
                [=](IconCanvas& c) { Face(c, z.R, z.inner, L, true); });
            Add(out, "OruPLMCompassBack" + play, z.side,
                [=](IconCanvas& c) { Disc(c, z.R, L.backAlpha); });
        }
        // Icons: "normal/" and "small/".
        struct Folder {
            const char* name;
            int mode, centre, player, arrow;
        };
        for (Folder f : {Folder{"normal/", 22, 26, 18, 14}, Folder{"small/", 16, 20, 14, 12}}) {
            std::string dir = root + f.name;
            for (const char* mode :
                 {"North", "South", "East", "West", "WestInfo", "WestDesign", "Play"}) {
                // Play takes the centre size, larger than the direction icons: 26 against 22, or
                // 20 against 16.
                int size = std::string(mode) == "Play" ? f.centre : f.mode;
                const char* prefixes[3] = {"I_", "IF_", "IP_"};
                // Runs parallel to the prefixes, so both arrays must keep the same order. In the
                // old look's small folder, k = 2 with WestInfo yields
                // "OruPLMCompassOldLook/small/IP_WestInfo.png".
                Form forms[3] = {Form::Plain, Form::Highlighted, Form::Pressed};
                for (int k = 0; k < 3; ++k) {
                    Form form = forms[k];
                    std::string m = mode;
                    Add(out, dir + prefixes[k] + mode, size,
                        [=](IconCanvas& c) { ModeGlyph(c, m, L, form); });
                }
            }
            for (const char* what : {"Back", "Play", "Pause", "Next", "First", "Last"}) {
                const char* prefixes[3] = {"I_", "IF_", "IP_"};
                for (int k = 0; k < 3; ++k) {
                    std::string w = what;
                    // Player icons keep the dark ink when pressed, unlike the mode glyphs that
                    // turn white, because their pressed disc is a translucent grey.
                    IconColor ink = k == 1 ? L.highlight : kPlayerInk;
                    Add(out, dir + prefixes[k] + "CompassPlayer" + what, f.player,
                        [=](IconCanvas& c) {
                            if (k == 2)
                                c.FillEllipse(c.Width() / 2.0, c.Height() / 2.0,
                                              c.Width() / 2.0 - 0.5, c.Height() / 2.0 - 0.5,
                                              IconColor{128, 128, 128, 90});
                            PlayerGlyph(c, w, ink);
                        });
                }
            }
            for (int right = 0; right < 2; ++right) {
                const char* prefixes[3] = {"I_", "IF_", "IP_"};
                Form forms[3] = {Form::Plain, Form::Highlighted, Form::Pressed};
                for (int k = 0; k < 3; ++k) {
                    Form form = forms[k];
                    Add(out, dir + prefixes[k] + (right ? "CompassArrowRight" : "CompassArrowLeft"),
                        f.arrow, [=](IconCanvas& c) {
                            Backing(c, L, form);
                            // The scale of 0.8 keeps the arrow well inside the backing disc.
                            Arrow(c, right ? 0 : 180, 0.8, Ink(L, form));
                        });
                }
            }
            Add(out, dir + "I_OruWrenWorkbenchBeta", f.player, [=](IconCanvas& c) {
                double m = c.Width() / 2.0;
                c.FillEllipse(m, m, m - 1, m - 1, L.highlight);
                c.FillEllipse(m, m, m * 0.35, m * 0.35, kWhite);
            });
        }
    }
    // Legend parts: the combo's arrow (the list opens upwards) and the check boxes.
    Add(out, "OruPLMCompassCombo", 10, [](IconCanvas& c) { Arrow(c, 90, 0.9, kNew.outline); });
    for (int checked = 0; checked < 2; ++checked)
        Add(out, checked ? "OruPLMCompassAttrChecked" : "OruPLMCompassAttrUnChecked", 13,
            [=](IconCanvas& c) {
                // The stroke is centred on 1.5 and 11.5, so it straddles the border of this
                // slightly translucent white square and hides its edge.
                c.FillRect(1, 1, 12, 12, IconColor{255, 255, 255, 200});
                c.Stroke({{1.5, 1.5}, {11.5, 1.5}, {11.5, 11.5}, {1.5, 11.5}}, 1.2, kNew.outline);
                if (checked)
                    c.Line({3.5, 6.5}, {5.5, 9}, 1.6, kNew.glyph),
                        c.Line({5.5, 9}, {9.5, 3.5}, 1.6, kNew.glyph);
            });
    return out;
}
