/*
 * Holds a control's tooltip settings and finds its text: the stored long help for Long, otherwise
 * what the object's tooltip model returns.
 */
#include "OruVidTooltipProvider.h"
#include "OruIAfrViewTooltipModel.h"

void OruVidTooltipProvider::SetIntrospectableObject(OruBaseUnknown* object) {
    *this = OruVidTooltipProvider();
    // Set after the reset, which drops earlier settings; configure the provider after this call.
    _object = object;
}

OruUnicodeString OruVidTooltipProvider::GetText() const {
    if (_type == Long)
        return _longHelp;
    OruIAfrViewTooltipModel_var model(_object.Get());
    return model ? model->GetTooltip() : OruUnicodeString();
}

int OruVidTooltipProvider::GetWrapWidth() const {
    return _wrapPolicy == WrapAtThreshold && _wrapThreshold > 0 ? _wrapThreshold : 0;
}
