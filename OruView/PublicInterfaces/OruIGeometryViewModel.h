// The geometry behind an object, for applications; the library does not call it.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIGeometryViewModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIGeometryViewModel)
public:
    virtual HRESULT GetObjectGeometry(const OruBaseUnknown_var& obj,
                                      OruBaseUnknown_var& geometry) = 0;
};

using OruIGeometryViewModel_var = OruVar<OruIGeometryViewModel>;

// Forwards the operations OruIGeometryViewModel adds to T's operations of the same names; Iface is
// OruIGeometryViewModel or an interface derived from it.
template <class Iface, class T> class OruIGeometryViewModelForward : public OruDelegate<Iface, T> {
public:
    explicit OruIGeometryViewModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT GetObjectGeometry(const OruBaseUnknown_var& obj,
                              OruBaseUnknown_var& geometry) override {
        return this->_impl->GetObjectGeometry(obj, geometry);
    }
};

// Answers OruIGeometryViewModel for an object of class T by calling T's operations of the same
// names.
template <class T>
using OruIGeometryViewModelDelegate = OruIGeometryViewModelForward<OruIGeometryViewModel, T>;
