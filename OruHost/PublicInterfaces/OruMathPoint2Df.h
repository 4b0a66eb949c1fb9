// A point of 2D model space (or a 2D size, where an operation says so).
#pragma once

struct OruMathPoint2Df {
    float x = 0, y = 0;
    OruMathPoint2Df() = default;
    OruMathPoint2Df(float px, float py) : x(px), y(py) {}
    friend bool operator==(const OruMathPoint2Df& a, const OruMathPoint2Df& b) {
        return a.x == b.x && a.y == b.y;
    }
};
