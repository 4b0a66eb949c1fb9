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
    virtual OruUnicodeString GetTooltip(const OruBaseUnknown_var &obj,
                                        const OruBaseUnknown_var &context) = 0;
};

using OruITooltipViewModel_var = OruVar<OruITooltipViewModel>;

// Answers OruITooltipViewModel for an object of class T by calling T's operations of the same
// names.
template <class T>
class OruITooltipViewModelDelegate : public OruDelegate<OruITooltipViewModel, T> {
public:
    explicit OruITooltipViewModelDelegate(T *impl) : OruDelegate<OruITooltipViewModel, T>(impl) {}
    OruUnicodeString GetTooltip(const OruBaseUnknown_var &obj,
                                const OruBaseUnknown_var &context) override {
        return this->_impl->GetTooltip(obj, context);
    }
};
