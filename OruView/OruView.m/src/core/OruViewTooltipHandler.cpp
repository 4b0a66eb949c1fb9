/*
 * Shows an object's tooltip on a dialog and remembers its id, where 0 means none is showing.
 */
#include "OruViewTooltipHandler.h"

#include "OruDlgTooltip.h"
#include "OruIAfrViewTooltipModel.h"

OruViewTooltipHandler::~OruViewTooltipHandler() {
    // Hiding comes first, while the dialog reference is still held.
    Hide();
    _dialog.Reset();
}

void OruViewTooltipHandler::Show(OruBaseUnknown* object) {
    OruBaseUnknown* dialog = _dialog.Get();
    if (!dialog || !object)
        return;
    OruIAfrViewTooltipModel_var model(object);
    if (!model)
        return;
    _tooltipId = OruDlgTooltip::Show(dialog, model->GetTooltip());
}

void OruViewTooltipHandler::Hide() {
    if (_tooltipId == 0)
        return;
    OruDlgTooltip::Hide(_tooltipId);
    _tooltipId = 0;
}
