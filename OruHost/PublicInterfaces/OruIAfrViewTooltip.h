// Tooltips of objects shown over a viewer at the application frame's request.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruHostExport.h"
#include "OruVar.h"

class ORUHOST_API OruIAfrViewTooltip : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIAfrViewTooltip)
public:
    // Shows the tooltip of object (which answers OruIAfrViewTooltipModel).
    virtual HRESULT ShowTooltip(OruBaseUnknown* object) = 0;
    // Hides the tooltip on display.
    virtual HRESULT HideTooltip() = 0;
};

using OruIAfrViewTooltip_var = OruVar<OruIAfrViewTooltip>;

// Answers OruIAfrViewTooltip for an object of class T by calling T's operations of the same names.
template <class T> class OruIAfrViewTooltipDelegate : public OruDelegate<OruIAfrViewTooltip, T> {
public:
    explicit OruIAfrViewTooltipDelegate(T* impl) : OruDelegate<OruIAfrViewTooltip, T>(impl) {}
    HRESULT ShowTooltip(OruBaseUnknown* object) override {
        return this->_impl->ShowTooltip(object);
    }
    HRESULT HideTooltip() override { return this->_impl->HideTooltip(); }
};
