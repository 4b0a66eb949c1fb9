// The geometry behind an object, for applications; the library does not call it.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIGeometryViewModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIGeometryViewModel)
public:
    virtual HRESULT GetObjectGeometry(const OruBaseUnknown_var &obj,
                                      OruBaseUnknown_var &geometry) = 0;
};

using OruIGeometryViewModel_var = OruVar<OruIGeometryViewModel>;

// Answers OruIGeometryViewModel for an object of class T by calling T's operations of the same
// names.
template <class T>
class OruIGeometryViewModelDelegate : public OruDelegate<OruIGeometryViewModel, T> {
public:
    explicit OruIGeometryViewModelDelegate(T *impl) : OruDelegate<OruIGeometryViewModel, T>(impl) {}
    HRESULT GetObjectGeometry(const OruBaseUnknown_var &obj,
                              OruBaseUnknown_var &geometry) override {
        return this->_impl->GetObjectGeometry(obj, geometry);
    }
};
