// Version 2 of the text overlay's model: the four operations of the first, then the property names
// (one label line each, in order).
#pragma once

#include "OruITextOverlayViewModel.h"
#include "OruListVal.h"

class ORUHOST_API OruITextOverlayViewModel2 : public OruITextOverlayViewModel {
    ORU_DECLARE_INTERFACE(OruITextOverlayViewModel2)
public:
    virtual HRESULT GetProperties(OruListValOruString& properties) = 0;
};

using OruITextOverlayViewModel2_var = OruVar<OruITextOverlayViewModel2>;

template <class Iface, class T>
class OruITextOverlayViewModel2Forward : public OruITextOverlayViewModelForward<Iface, T> {
public:
    explicit OruITextOverlayViewModel2Forward(T* impl)
        : OruITextOverlayViewModelForward<Iface, T>(impl) {}
    HRESULT GetProperties(OruListValOruString& properties) override {
        return this->_impl->GetProperties(properties);
    }
};

// Answers OruITextOverlayViewModel2 for an object of class T by calling T's operations of the
// same names.
template <class T>
using OruITextOverlayViewModel2Delegate =
    OruITextOverlayViewModel2Forward<OruITextOverlayViewModel2, T>;
