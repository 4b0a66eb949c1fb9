/*
 * Computes colours for text and backgrounds, with float inputs on a scale of 0 to 1 and results
 * from 0 to 255. IsLight and the style's Strong bit decide whether a background is lightened.
 */
#include "OruListViewColors.h"

#include <algorithm>

namespace {
// Out-of-range values become 0 and are not clamped: 300 gives 0, not 255.
int Channel(int v) { return v < 0 || v > 255 ? 0 : v; }
int Alpha(int a) { return std::clamp(a, 0, 255); }
int Lighter(int v) { return std::clamp(v + 128, 0, 255); }
} // namespace

float OruListViewColors::Luminance(float r, float g, float b) {
    float R = 255 * r, G = 255 * g, B = 255 * b;
    return (75 * (0.3f * R + 0.59f * G + 0.11f * B) + 25 * (R + G + B) / 3) / 100;
}

// Mid grey, 0.5 in each channel, has luminance 127.5 and gets white text.
OruListViewColors::Rgba OruListViewColors::ContrastText(float r, float g, float b) {
    if (Luminance(r, g, b) < 150)
        return {255, 255, 255, 255};
    return {0, 0, 0, 255};
}

bool OruListViewColors::IsLight(float r, float g, float b) { return r + g + b >= 1.5f; }

bool OruListViewColors::Lightens(int style, float r, float g, float b) {
    return IsLight(r, g, b) && !(style & Strong);
}

// The first matching bit wins, in the order red, green, blue; without any of them the background
// is yellow.
OruListViewColors::Rgba OruListViewColors::StyleBackground(int style, bool lighten) {
    if (style & Red)
        return lighten ? Rgba{255, 128, 128, 255} : Rgba{128, 0, 0, 255};
    if (style & Green)
        return lighten ? Rgba{128, 255, 128, 255} : Rgba{0, 128, 0, 255};
    if (style & Blue)
        return lighten ? Rgba{128, 128, 255, 255} : Rgba{0, 0, 128, 255};
    return lighten ? Rgba{255, 255, 128, 255} : Rgba{128, 128, 0, 255};
}

OruListViewColors::Rgba OruListViewColors::ModelBackground(int r, int g, int b, int a,
                                                           bool lighten) {
    // Raises each channel by 128 up to 255: 100 becomes 228, 200 becomes 255.
    if (lighten)
        return {Lighter(r), Lighter(g), Lighter(b), Alpha(a)};
    return {Channel(r), Channel(g), Channel(b), Alpha(a)};
}

OruListViewColors::Rgba OruListViewColors::ModelText(int r, int g, int b, int a) {
    return {Channel(r), Channel(g), Channel(b), Alpha(a)};
}
