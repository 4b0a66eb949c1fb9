// Texts, icons and styles of an object shown in a view, by column.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruHostExport.h"
#include "OruString.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class ORUHOST_API OruIObjectViewModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIObjectViewModel)
public:
    virtual OruUnicodeString GetLabel(const OruBaseUnknown_var& obj, const OruString& column) = 0;
    virtual OruUnicodeString GetIcon(const OruBaseUnknown_var& obj, const OruString& column) = 0;
    virtual int GetStyle(const OruBaseUnknown_var& obj, const OruString& column) = 0;
};

using OruIObjectViewModel_var = OruVar<OruIObjectViewModel>;

// Forwards the operations OruIObjectViewModel adds to T's operations of the same names; Iface is
// OruIObjectViewModel or an interface derived from it.
template <class Iface, class T> class OruIObjectViewModelForward : public OruDelegate<Iface, T> {
public:
    explicit OruIObjectViewModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    OruUnicodeString GetLabel(const OruBaseUnknown_var& obj, const OruString& column) override {
        return this->_impl->GetLabel(obj, column);
    }
    OruUnicodeString GetIcon(const OruBaseUnknown_var& obj, const OruString& column) override {
        return this->_impl->GetIcon(obj, column);
    }
    int GetStyle(const OruBaseUnknown_var& obj, const OruString& column) override {
        return this->_impl->GetStyle(obj, column);
    }
};

// Answers OruIObjectViewModel for an object of class T by calling T's operations of the same names.
template <class T>
using OruIObjectViewModelDelegate = OruIObjectViewModelForward<OruIObjectViewModel, T>;
