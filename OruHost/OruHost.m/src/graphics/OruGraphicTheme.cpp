/*
 * Supplies the light and dark colour palettes, each looked up by attribute byte or by colour map
 * index. Both lookups return false for a key they don't know and leave the outputs untouched, so a
 * caller can fall back on its own colour.
 */
#include "OruGraphicTheme.h"

// Two coherent palettes. Text keeps a contrast of at least 7:1 against the background and against
// the selection fill; face, light and shadow give the raised look of pressed buttons.
const OruGraphicTheme& OruGraphicTheme::Get(Kind kind) {
    // Built on the first call and kept until the program ends, so a caller may hold the returned
    // reference or its address, as OruRender does.
    static const OruGraphicTheme light(Light, {247, 247, 245}, {32, 33, 36}, {24, 24, 28},
                                       {173, 206, 250}, {222, 222, 222}, {255, 255, 255},
                                       {228, 228, 226}, {136, 136, 140}, {255, 255, 255});
    static const OruGraphicTheme dark(Dark, {38, 41, 46}, {228, 228, 230}, {232, 232, 234},
                                      {36, 78, 122}, {56, 60, 66}, {96, 100, 108}, {62, 66, 72},
                                      {18, 19, 22}, {0, 0, 0});
    // Kinds other than Dark get the light palette.
    return kind == Dark ? dark : light;
}

OruGraphicTheme::OruGraphicTheme(Kind kind, Rgb background, Rgb foreground, Rgb text, Rgb selection,
                                 Rgb lowlight, Rgb light, Rgb face, Rgb shadow, Rgb halo)
    : _kind(kind), _background(background), _foreground(foreground), _text(text),
      _selection(selection), _lowlight(lowlight), _light(light), _face(face), _shadow(shadow),
      _halo(halo) {}

bool OruGraphicTheme::GetAttributeColor(uint8_t attributeByte, Rgb& color) const {
    // These bytes are the top byte of an attribute word, as passed by
    // OruGraphicAttributeSet::ResolveThemed.
    switch (attributeByte) {
    case 0xFD:
        color = _text;
        return true;
    case 0xFB:
        color = _selection;
        return true;
    case 0xFC:
        color = _lowlight;
        return true;
    case 0xF5:
        color = _light;
        return true;
    case 0xF8:
        color = _face;
        return true;
    case 0xF9:
        color = _shadow;
        return true;
    case 0xFE:
        color = _halo;
        return true;
    default:
        return false;
    }
}

bool OruGraphicTheme::GetColorMapEntry(int index, float& r, float& g, float& b) const {
    const Rgb* c = index == 254 ? &_background : index == 253 ? &_foreground : nullptr;
    if (!c)
        return false;
    // Bytes become fractions from 0 to 1: 51 gives 0.2.
    r = c->r / 255.0f;
    g = c->g / 255.0f;
    b = c->b / 255.0f;
    return true;
}
