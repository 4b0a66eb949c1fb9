// The colour of an object's text in a tree.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIColorViewModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIColorViewModel)
public:
    virtual HRESULT GetObjectColor(const OruBaseUnknown_var& obj, int& r, int& g, int& b) = 0;
};

using OruIColorViewModel_var = OruVar<OruIColorViewModel>;

// Forwards the operations OruIColorViewModel adds to T's operations of the same names; Iface is
// OruIColorViewModel or an interface derived from it.
template <class Iface, class T> class OruIColorViewModelForward : public OruDelegate<Iface, T> {
public:
    explicit OruIColorViewModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT GetObjectColor(const OruBaseUnknown_var& obj, int& r, int& g, int& b) override {
        return this->_impl->GetObjectColor(obj, r, g, b);
    }
};

// Answers OruIColorViewModel for an object of class T by calling T's operations of the same names.
template <class T>
using OruIColorViewModelDelegate = OruIColorViewModelForward<OruIColorViewModel, T>;
