// Shows one tooltip at a time over a dialog object (a viewer's drawing area "MotifObject"): the
// tooltip text of the object it is asked to show, through OruIAfrViewTooltipModel.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruViewExport.h"

class ORUVIEW_API OruViewTooltipHandler {
public:
    explicit OruViewTooltipHandler(OruBaseUnknown* dialog) : _dialog(dialog) {}
    ~OruViewTooltipHandler();
    OruViewTooltipHandler(const OruViewTooltipHandler&) = delete;
    OruViewTooltipHandler& operator=(const OruViewTooltipHandler&) = delete;

    // Shows object's tooltip over the dialog, replacing the one shown before; nothing when the
    // dialog is gone or the object has no tooltip model.
    void Show(OruBaseUnknown* object);
    void Hide();
    unsigned GetTooltipId() const { return _tooltipId; }
    OruBaseUnknown* GetDialog() const { return _dialog.Get(); }

private:
    OruBaseUnknown_WR _dialog;
    unsigned _tooltipId = 0;
};
