// A small RGBA raster that icons are drawn on, in pixel coordinates (x right, y down), with 4 × 4
// supersampling for smooth edges. Colours are straight (not premultiplied) RGBA bytes.
#pragma once

#include <cstdint>
#include <vector>

struct IconColor {
    uint8_t r, g, b, a;
};

struct IconPoint {
    double x, y;
};

class IconCanvas {
public:
    IconCanvas(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Rows from the top, 4 bytes a pixel.
    const std::vector<uint8_t>& Pixels() const { return _pixels; }

    void FillRect(double x0, double y0, double x1, double y1, IconColor color);
    // Even-odd fill of a closed polygon.
    void FillPolygon(const std::vector<IconPoint>& points, IconColor color);
    void FillEllipse(double cx, double cy, double rx, double ry, IconColor color);
    // A straight stroke of the given width.
    void Line(IconPoint a, IconPoint b, double width, IconColor color);
    // Outline of a closed polygon.
    void Stroke(const std::vector<IconPoint>& points, double width, IconColor color);

    // The picture flattened on an opaque background, 3 bytes a pixel (RGB), rows from the top.
    std::vector<uint8_t> Flatten(IconColor background) const;

private:
    template <class Inside>
    void Cover(double x0, double y0, double x1, double y1, IconColor color, Inside inside);
    void Blend(int x, int y, IconColor color, double coverage);

    int _width, _height;
    std::vector<uint8_t> _pixels;
};
