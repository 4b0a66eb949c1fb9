// The host's two themes, light and dark: the colour of every host attribute byte and the viewer's
// colour map entries 254 (background) and 253 (foreground). The one place where these are chosen.
#pragma once

#include "OruHostExport.h"

#include <cstdint>

class ORUHOST_API OruGraphicTheme {
public:
    enum Kind { Light = 0, Dark = 1 };

    struct Rgb {
        uint8_t r, g, b;
    };

    static const OruGraphicTheme& Get(Kind kind);

    Kind GetKind() const { return _kind; }
    // The colour of a host attribute byte (0xFD text, 0xFB selection, 0xFC lowlight, 0xF5 light,
    // 0xF8 face, 0xF9 shadow, 0xFE halo); false for 0xFF (own colour) and unknown bytes, which
    // leave color unchanged.
    bool GetAttributeColor(uint8_t attributeByte, Rgb& color) const;
    // Colour map entries 253 and 254, channels in 0..1; false for other indexes.
    bool GetColorMapEntry(int index, float& r, float& g, float& b) const;

private:
    OruGraphicTheme(Kind kind, Rgb background, Rgb foreground, Rgb text, Rgb selection,
                    Rgb lowlight, Rgb light, Rgb face, Rgb shadow, Rgb halo);

    Kind _kind;
    Rgb _background, _foreground, _text, _selection, _lowlight, _light, _face, _shadow, _halo;
};
