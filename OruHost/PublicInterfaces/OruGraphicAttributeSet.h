// Drawing attributes: an RGBA colour word and the host attribute word. The high byte of the
// attribute word is the host attribute byte: 0xFF makes the set's own colour apply, the others pick
// a theme colour (see OruGraphicTheme). Bit 0x80 of the word is the transparency flag; the bits
// between are line attributes.
#pragma once

#include "OruGraphicTheme.h"
#include "OruHostExport.h"

#include <cstdint>

class ORUHOST_API OruGraphicAttributeSet {
public:
    // Host attribute bytes.
    enum AttributeByte : uint8_t {
        Light = 0xF5,
        Face = 0xF8,
        Shadow = 0xF9,
        Selection = 0xFB,
        Lowlight = 0xFC,
        Text = 0xFD,
        Halo = 0xFE,
        OwnColor = 0xFF,
    };
    static constexpr uint32_t DefaultAttributeWord = 0xFD040400u;
    static constexpr uint32_t DefaultColorWord = 255u; // opaque black
    static constexpr uint32_t TransparencyFlag = 0x80u;

    OruGraphicAttributeSet() = default;
    OruGraphicAttributeSet(uint32_t attributeWord, uint32_t colorWord)
        : _attribute(attributeWord), _color(colorWord) {}

    // Colour word 0xRRGGBBAA.
    void SetColor(int r, int g, int b, int a = 255);
    void GetColor(int& r, int& g, int& b, int& a) const;
    void SetColorWord(uint32_t word) { _color = word; }
    uint32_t GetColorWord() const { return _color; }

    void SetAttributeWord(uint32_t word) { _attribute = word; }
    uint32_t GetAttributeWord() const { return _attribute; }
    void SetAttributeByte(uint8_t byte);
    uint8_t GetAttributeByte() const { return static_cast<uint8_t>(_attribute >> 24); }
    void SetTransparencyFlag(int on);
    int GetTransparencyFlag() const { return (_attribute & TransparencyFlag) ? 1 : 0; }

    // Line attributes: thickness field bits 16..18 (4, the default, is one pixel; each step above
    // adds a pixel), line type bits 8..12 (bit 12 set: dotted).
    int GetLineWidth() const;
    bool IsDotted() const { return (_attribute & 0x1000u) != 0; }

    // The colour drawn with this set under a theme: the own colour for 0xFF and unknown bytes,
    // else the theme's colour of the byte. The alpha is the own alpha while the transparency flag
    // is set, else 255.
    // Inline: every primitive resolves its colour, most of them an own colour.
    void Resolve(const OruGraphicTheme& theme, uint8_t& r, uint8_t& g, uint8_t& b,
                 uint8_t& a) const {
        r = static_cast<uint8_t>(_color >> 24);
        g = static_cast<uint8_t>(_color >> 16);
        b = static_cast<uint8_t>(_color >> 8);
        a = GetTransparencyFlag() ? static_cast<uint8_t>(_color) : 255;
        if (GetAttributeByte() != OwnColor)
            ResolveThemed(theme, r, g, b);
    }

    friend bool operator==(const OruGraphicAttributeSet& x, const OruGraphicAttributeSet& y) {
        return x._attribute == y._attribute && x._color == y._color;
    }
    friend bool operator!=(const OruGraphicAttributeSet& x, const OruGraphicAttributeSet& y) {
        return !(x == y);
    }

private:
    // The theme's colour of the attribute byte over r, g, b, where the theme has one.
    void ResolveThemed(const OruGraphicTheme& theme, uint8_t& r, uint8_t& g, uint8_t& b) const;

    uint32_t _attribute = DefaultAttributeWord;
    uint32_t _color = DefaultColorWord;
};
