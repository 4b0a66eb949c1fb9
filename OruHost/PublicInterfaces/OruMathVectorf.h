// A direction or a translation of 3D model space.
#pragma once

struct OruMathVectorf {
    float x = 0, y = 0, z = 0;
    OruMathVectorf() = default;
    OruMathVectorf(float vx, float vy, float vz) : x(vx), y(vy), z(vz) {}
    friend bool operator==(const OruMathVectorf& a, const OruMathVectorf& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
};
