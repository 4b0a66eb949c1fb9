// The choices of a list cell edited with a combo.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruListVal.h"
#include "OruString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIListComboEditModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIListComboEditModel)
public:
    virtual HRESULT GetComboValues(const OruBaseUnknown_var& obj, const OruString& column,
                                   OruListValOruUnicodeString& values, int& editable) = 0;
};

using OruIListComboEditModel_var = OruVar<OruIListComboEditModel>;

// Forwards the operations OruIListComboEditModel adds to T's operations of the same names; Iface is
// OruIListComboEditModel or an interface derived from it.
template <class Iface, class T> class OruIListComboEditModelForward : public OruDelegate<Iface, T> {
public:
    explicit OruIListComboEditModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT GetComboValues(const OruBaseUnknown_var& obj, const OruString& column,
                           OruListValOruUnicodeString& values, int& editable) override {
        return this->_impl->GetComboValues(obj, column, values, editable);
    }
};

// Answers OruIListComboEditModel for an object of class T by calling T's operations of the same
// names.
template <class T>
using OruIListComboEditModelDelegate = OruIListComboEditModelForward<OruIListComboEditModel, T>;
