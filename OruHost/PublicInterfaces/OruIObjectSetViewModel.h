// The objects a view labels, in order, and the path of each.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruHostExport.h"
#include "OruListVal.h"
#include "OruPathElement.h"
#include "OruVar.h"

class ORUHOST_API OruIObjectSetViewModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIObjectSetViewModel)
public:
    virtual HRESULT GetObjects(OruListValOruBaseUnknown_var& objects) = 0;
    // The path of object from the top to the object; one reference is the caller's. Null when
    // the object has no path.
    virtual OruPathElement* GetPath(const OruBaseUnknown_var& object) = 0;
};

using OruIObjectSetViewModel_var = OruVar<OruIObjectSetViewModel>;

// Forwards the operations OruIObjectSetViewModel adds to T's operations of the same names; Iface
// is OruIObjectSetViewModel or an interface derived from it.
template <class Iface, class T> class OruIObjectSetViewModelForward : public OruDelegate<Iface, T> {
public:
    explicit OruIObjectSetViewModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT GetObjects(OruListValOruBaseUnknown_var& objects) override {
        return this->_impl->GetObjects(objects);
    }
    OruPathElement* GetPath(const OruBaseUnknown_var& object) override {
        return this->_impl->GetPath(object);
    }
};

// Answers OruIObjectSetViewModel for an object of class T by calling T's operations of the same
// names.
template <class T>
using OruIObjectSetViewModelDelegate = OruIObjectSetViewModelForward<OruIObjectSetViewModel, T>;
