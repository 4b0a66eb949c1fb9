/*
 * Packs a colour into one 32-bit word and the other drawing attributes into another, using shifts
 * and masks.
 */
#include "OruGraphicAttributeSet.h"

#include <algorithm>

namespace {
// Clamping before the shift keeps a value such as 300 or -1 from spilling into the neighbouring
// channels.
uint32_t Channel(int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); }
} // namespace

void OruGraphicAttributeSet::SetColor(int r, int g, int b, int a) {
    // Red takes the top byte and alpha the lowest: (255, 128, 0, 255) gives 0xFF8000FF.
    _color = (Channel(r) << 24) | (Channel(g) << 16) | (Channel(b) << 8) | Channel(a);
}

void OruGraphicAttributeSet::GetColor(int& r, int& g, int& b, int& a) const {
    r = static_cast<int>((_color >> 24) & 0xFF);
    g = static_cast<int>((_color >> 16) & 0xFF);
    b = static_cast<int>((_color >> 8) & 0xFF);
    a = static_cast<int>(_color & 0xFF);
}

void OruGraphicAttributeSet::SetAttributeByte(uint8_t byte) {
    _attribute = (_attribute & 0x00FFFFFFu) | (static_cast<uint32_t>(byte) << 24);
}

void OruGraphicAttributeSet::SetTransparencyFlag(int on) {
    if (on)
        _attribute |= TransparencyFlag;
    else
        _attribute &= ~TransparencyFlag;
}

int OruGraphicAttributeSet::GetLineWidth() const {
    // Three bits hold width plus 3: field 7 gives 4, while fields 0 to 4 give 1.
    int field = static_cast<int>((_attribute >> 16) & 0x7);
    return std::max(1, field - 3);
}

void OruGraphicAttributeSet::ResolveThemed(const OruGraphicTheme& theme, uint8_t& r, uint8_t& g,
                                           uint8_t& b) const {
    // Without a themed colour for the byte, r, g and b keep the caller's values.
    OruGraphicTheme::Rgb c;
    if (theme.GetAttributeColor(GetAttributeByte(), c)) {
        r = c.r;
        g = c.g;
        b = c.b;
    }
}
