/*
 * Rasterises shapes by testing sample points and compositing the covered share of each pixel. The
 * fill methods pass Cover a bounding box and an inside test, and Cover hands pixels with at least
 * one hit to Blend. Line turns into a polygon and Stroke into a series of lines, so they end on
 * the same path. Later shapes lie over earlier ones, which makes the order of drawing calls
 * matter.
 */
#include "IconCanvas.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kSamples = 4;
}

IconCanvas::IconCanvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height * 4, 0) {}

// Source-over compositing of a colour with partial coverage.
void IconCanvas::Blend(int x, int y, IconColor color, double coverage) {
    uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    // The stored colour is weighted by its alpha and the sum divided by the new alpha, which keeps
    // it straight. Opaque white at half coverage on an empty pixel stays 255 in colour and gets
    // alpha 128.
    double sa = color.a / 255.0 * coverage, da = p[3] / 255.0;
    double oa = sa + da * (1 - sa);
    if (oa <= 0)
        return;
    const uint8_t src[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c)
        p[c] = static_cast<uint8_t>(std::lround((src[c] * sa + p[c] * da * (1 - sa)) / oa));
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

template <class Inside>
void IconCanvas::Cover(double x0, double y0, double x1, double y1, IconColor color, Inside inside) {
    // Clipping the box to the canvas lets shapes reach past the edge; Blend indexes the pixels
    // without a check of its own.
    int px0 = std::max(0, static_cast<int>(std::floor(x0))),
        py0 = std::max(0, static_cast<int>(std::floor(y0)));
    int px1 = std::min(_width, static_cast<int>(std::ceil(x1))),
        py1 = std::min(_height, static_cast<int>(std::ceil(y1)));
    for (int y = py0; y < py1; ++y) {
        for (int x = px0; x < px1; ++x) {
            int hits = 0;
            // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel. A rectangle starting at x
            // = 0.5 catches two of the four columns, 8 of 16 hits, so half coverage.
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples) ? 1 : 0;
            if (hits)
                Blend(x, y, color, static_cast<double>(hits) / (kSamples * kSamples));
        }
    }
}

void IconCanvas::FillRect(double x0, double y0, double x1, double y1, IconColor color) {
    Cover(x0, y0, x1, y1, color,
          [&](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

void IconCanvas::FillPolygon(const std::vector<IconPoint>& points, IconColor color) {
    if (points.size() < 3)
        return;
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const IconPoint& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    Cover(x0, y0, x1, y1, color, [&](double x, double y) {
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const IconPoint &a = points[i], &b = points[j];
            // Counts edges crossed to the right of the sample. The first test also rules out
            // horizontal edges, so the division never meets a zero height.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside;
    });
}

void IconCanvas::FillEllipse(double cx, double cy, double rx, double ry, IconColor color) {
    Cover(cx - rx, cy - ry, cx + rx, cy + ry, color, [&](double x, double y) {
        double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    });
}

void IconCanvas::Line(IconPoint a, IconPoint b, double width, IconColor color) {
    double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    if (length <= 0)
        return;
    // Half the width along the normal: a horizontal line at y = 5 of width 2 covers y 4 to 6. The
    // ends are cut flat at both points.
    double nx = -dy / length * width / 2, ny = dx / length * width / 2;
    FillPolygon(
        {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
        color);
}

void IconCanvas::Stroke(const std::vector<IconPoint>& points, double width, IconColor color) {
    // The modulo joins the last point to the first. Segments are blended one by one, so
    // translucent ink gets denser where they overlap.
    for (size_t i = 0; i < points.size(); ++i)
        Line(points[i], points[(i + 1) % points.size()], width, color);
}

std::vector<uint8_t> IconCanvas::Flatten(IconColor background) const {
    std::vector<uint8_t> out(static_cast<size_t>(_width) * _height * 3);
    const uint8_t bg[3] = {background.r, background.g, background.b};
    for (size_t i = 0; i < static_cast<size_t>(_width) * _height; ++i) {
        double a = _pixels[i * 4 + 3] / 255.0;
        for (int c = 0; c < 3; ++c)
            out[i * 3 + c] =
                static_cast<uint8_t>(std::lround(_pixels[i * 4 + c] * a + bg[c] * (1 - a)));
    }
    return out;
}
