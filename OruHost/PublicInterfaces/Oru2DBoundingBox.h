// An axis-aligned box of 2D model space (y upwards).
#pragma once

struct Oru2DBoundingBox {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    Oru2DBoundingBox() = default;
    Oru2DBoundingBox(float x0, float x1, float y0, float y1)
        : xmin(x0), xmax(x1), ymin(y0), ymax(y1) {}
    // Empty when a maximum is below its minimum; a box of zero width is a line, not empty.
    bool IsEmpty() const { return xmax < xmin || ymax < ymin; }
};
