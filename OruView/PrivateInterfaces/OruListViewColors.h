// The colour rules of list cells and headers, on plain values: black or white text by the
// background's luminance, the coloured backgrounds of the cell style bits, and the clamps applied
// to colours that a model gives. Background colours are channels 0..1; cell colours 0..255.
#pragma once

#include "OruViewExport.h"

class ORUVIEW_API OruListViewColors {
public:
    struct Rgba {
        int r = 0, g = 0, b = 0, a = 255;
        friend bool operator==(const Rgba& x, const Rgba& y) {
            return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
        }
    };

    // Style bits that ask for a coloured background.
    static constexpr int ColourBits = 0x3E;
    static constexpr int Green = 0x02, Red = 0x04, Yellow = 0x08, Blue = 0x10, Strong = 0x20;

    // The background's luminance, 0..255: three quarters perceived brightness, one quarter mean.
    static float Luminance(float r, float g, float b);
    // White on a dark background (luminance below 150), black otherwise.
    static Rgba ContrastText(float r, float g, float b);
    // A light background: r + g + b ≥ 1.5.
    static bool IsLight(float r, float g, float b);
    // Coloured backgrounds are lightened on a light background unless the style is strong.
    static bool Lightens(int style, float r, float g, float b);

    // The background of a coloured style: red before green before blue, else yellow; the light
    // shade when lighten, the dark one otherwise.
    static Rgba StyleBackground(int style, bool lighten);
    // A background colour given by a model: lightened (128 added, at most 255) or taken as it is
    // with a channel outside 0..255 counting as 0; alpha is kept within 0..255.
    static Rgba ModelBackground(int r, int g, int b, int a, bool lighten);
    // A text colour given by a model: a channel outside 0..255 counts as 0, alpha within 0..255.
    static Rgba ModelText(int r, int g, int b, int a);
};
