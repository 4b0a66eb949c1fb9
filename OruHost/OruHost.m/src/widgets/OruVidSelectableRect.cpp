/*
 * A selectable rectangle with an aligned label, drawn over a square that starts fully transparent
 * black. Selection is set by code only: a click sends the activation and leaves the selected flag
 * to the handlers.
 */
#include "OruVidSelectableRect.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruVidSelectableRect, OruVidSquare, "OruHost");

OruVidSelectableRect::OruVidSelectableRect(OruCommand* father, const char* name)
    : OruVidSquare(father, name, 0, 0, 0, 0) {}

void OruVidSelectableRect::SetLabel(const OruUnicodeString& label) {
    _label = label;
    Changed(OruVidBackend::Text);
}

void OruVidSelectableRect::SetAlignment(int alignment) {
    // Values outside Near to Far are pulled to the nearer end.
    _alignment = std::clamp(alignment, int(Near), int(Far));
    Changed(OruVidBackend::Text);
}

void OruVidSelectableRect::SetSelected(int selected) {
    _selected = selected != 0;
    Changed(OruVidBackend::State);
}

void OruVidSelectableRect::Click(int modifiers) {
    if (GetSensitivity())
        SendActivate(modifiers);
}
