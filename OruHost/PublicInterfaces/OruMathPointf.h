// A point of 3D model space.
#pragma once

// Carries three float coordinates as a plain value, the origin by default.
struct OruMathPointf {
    float x = 0, y = 0, z = 0;
    OruMathPointf() = default;
    OruMathPointf(float px, float py, float pz) : x(px), y(py), z(pz) {}
    // Compares without tolerance; a NaN coordinate makes a point unequal even to itself.
    friend bool operator==(const OruMathPointf& a, const OruMathPointf& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend bool operator!=(const OruMathPointf& a, const OruMathPointf& b) { return !(a == b); }
};
