/*
 * A push button that reports label and weight changes to the backend and turns a click into an
 * activation, unless it is insensitive.
 */
#include "OruVidButton.h"

ORU_IMPLEMENT_CLASS(OruVidButton, OruVidWidget, "OruHost");

OruVidButton::OruVidButton(OruCommand* father, const char* name) : OruVidWidget(father, name) {}

void OruVidButton::SetLabel(const OruUnicodeString& label) {
    _label = label;
    Changed(OruVidBackend::Text);
}

void OruVidButton::SetBold(int on) {
    _bold = on != 0;
    Changed(OruVidBackend::Text);
}

void OruVidButton::Click(int modifiers) {
    if (GetSensitivity())
        SendActivate(modifiers);
}
