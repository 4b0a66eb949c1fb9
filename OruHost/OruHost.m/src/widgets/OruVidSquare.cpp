/*
 * A widget that is a plain coloured square, with red, green, blue and alpha held as four floats.
 */
#include "OruVidSquare.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruVidSquare, OruVidWidget, "OruHost");

OruVidSquare::OruVidSquare(OruCommand* father, const char* name) : OruVidWidget(father, name) {}

OruVidSquare::OruVidSquare(OruCommand* father, const char* name, float r, float g, float b, float a)
    : OruVidWidget(father, name), _color{r, g, b, a} {}

void OruVidSquare::SetColor(float r, float g, float b, float a) {
    const float c[] = {r, g, b, a};
    // Each component is limited to 0 to 1 by itself, so 1.5 is stored as 1 and -0.2 as 0.
    for (int i = 0; i < 4; ++i)
        _color[i] = std::clamp(c[i], 0.0f, 1.0f);
    Changed(OruVidBackend::State);
}

void OruVidSquare::GetColor(float& r, float& g, float& b, float& a) const {
    r = _color[0];
    g = _color[1];
    b = _color[2];
    a = _color[3];
}
