// The label of an object drawn over a viewer: one line per property, each with a text and a
// static icon name, placed at the object's 3D anchor point.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruHostExport.h"
#include "OruMathPointf.h"
#include "OruString.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class ORUHOST_API OruITextOverlayViewModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruITextOverlayViewModel)
public:
    virtual OruUnicodeString GetLabel(const OruBaseUnknown_var& object,
                                      const OruString& property) = 0;
    virtual OruUnicodeString GetIcon(const OruBaseUnknown_var& object,
                                     const OruString& property) = 0;
    virtual int GetStyle(const OruBaseUnknown_var& object, const OruString& property) = 0;
    // S_OK with the anchor in model coordinates when the object has one.
    virtual HRESULT GetAnchor(const OruBaseUnknown_var& object, OruMathPointf& point) = 0;
};

using OruITextOverlayViewModel_var = OruVar<OruITextOverlayViewModel>;

// Forwards the four operations of OruITextOverlayViewModel to T's operations of the same names;
// Iface is OruITextOverlayViewModel or one of its later versions.
template <class Iface, class T>
class OruITextOverlayViewModelForward : public OruDelegate<Iface, T> {
public:
    explicit OruITextOverlayViewModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    OruUnicodeString GetLabel(const OruBaseUnknown_var& object,
                              const OruString& property) override {
        return this->_impl->GetLabel(object, property);
    }
    OruUnicodeString GetIcon(const OruBaseUnknown_var& object, const OruString& property) override {
        return this->_impl->GetIcon(object, property);
    }
    int GetStyle(const OruBaseUnknown_var& object, const OruString& property) override {
        return this->_impl->GetStyle(object, property);
    }
    HRESULT GetAnchor(const OruBaseUnknown_var& object, OruMathPointf& point) override {
        return this->_impl->GetAnchor(object, point);
    }
};

// Answers OruITextOverlayViewModel for an object of class T by calling T's operations of the same
// names.
template <class T>
using OruITextOverlayViewModelDelegate =
    OruITextOverlayViewModelForward<OruITextOverlayViewModel, T>;
