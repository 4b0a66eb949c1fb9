/*
 * A check box whose state changes by code or by click; only a click sends the activation.
 */
#include "OruVidCheckBox.h"

ORU_IMPLEMENT_CLASS(OruVidCheckBox, OruVidWidget, "OruHost");

OruVidCheckBox::OruVidCheckBox(OruCommand* father, const char* name) : OruVidWidget(father, name) {}

void OruVidCheckBox::SetLabel(const OruUnicodeString& label) {
    _label = label;
    Changed(OruVidBackend::Text);
}

void OruVidCheckBox::SetChecked(int checked) {
    if ((checked != 0) == _checked)
        return;
    _checked = checked != 0;
    Changed(OruVidBackend::State);
}

void OruVidCheckBox::Click(int modifiers) {
    if (!GetSensitivity())
        return;
    // Flips before sending, so handlers of the activation already read the new state.
    SetChecked(!_checked);
    SendActivate(modifiers);
}
