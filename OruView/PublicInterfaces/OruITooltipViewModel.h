// Tooltips of the objects of a tree.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruUnicodeString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruITooltipViewModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruITooltipViewModel)
public:
    virtual OruUnicodeString GetTooltip(const OruBaseUnknown_var& obj,
                                        const OruBaseUnknown_var& context) = 0;
};

using OruITooltipViewModel_var = OruVar<OruITooltipViewModel>;

// Forwards the operations OruITooltipViewModel adds to T's operations of the same names; Iface is
// OruITooltipViewModel or an interface derived from it.
template <class Iface, class T> class OruITooltipViewModelForward : public OruDelegate<Iface, T> {
public:
    explicit OruITooltipViewModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    OruUnicodeString GetTooltip(const OruBaseUnknown_var& obj,
                                const OruBaseUnknown_var& context) override {
        return this->_impl->GetTooltip(obj, context);
    }
};

// Answers OruITooltipViewModel for an object of class T by calling T's operations of the same
// names.
template <class T>
using OruITooltipViewModelDelegate = OruITooltipViewModelForward<OruITooltipViewModel, T>;
