#include "OruVidSelectableRect.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruVidSelectableRect, OruVidWidget, "OruHost");

OruVidSelectableRect::OruVidSelectableRect(OruCommand* father, const char* name)
    : OruVidWidget(father, name) {}

void OruVidSelectableRect::SetLabel(const OruUnicodeString& label) {
    _label = label;
    Changed(OruVidBackend::Text);
}

void OruVidSelectableRect::SetAlignment(int alignment) {
    _alignment = std::clamp(alignment, int(Near), int(Far));
    Changed(OruVidBackend::Text);
}

void OruVidSelectableRect::SetColor(float r, float g, float b, float a) {
    const float c[] = {r, g, b, a};
    for (int i = 0; i < 4; ++i)
        _color[i] = std::clamp(c[i], 0.0f, 1.0f);
    Changed(OruVidBackend::State);
}

void OruVidSelectableRect::GetColor(float& r, float& g, float& b, float& a) const {
    r = _color[0];
    g = _color[1];
    b = _color[2];
    a = _color[3];
}

void OruVidSelectableRect::SetSelected(int selected) {
    _selected = selected != 0;
    Changed(OruVidBackend::State);
}

void OruVidSelectableRect::Click(int modifiers) {
    if (GetSensitivity())
        SendActivate(modifiers);
}
