// Version 3 of the text overlay's model: the four operations of the first, then whether a label
// line carries a command and how to run it.
#pragma once

#include "OruITextOverlayViewModel.h"
#include "OruPathElement.h"

class ORUHOST_API OruITextOverlayViewModel3 : public OruITextOverlayViewModel {
    ORU_DECLARE_INTERFACE(OruITextOverlayViewModel3)
public:
    // Non-zero when the line of property carries a command.
    virtual int GetCommand(const OruBaseUnknown_var& object, const OruString& property) = 0;
    // Runs the command of the line; x, y is the label's attach point in view-local pixels.
    virtual HRESULT LaunchCommand(const OruBaseUnknown_var& object, const OruString& property,
                                  const OruPathElement& path, float x, float y) = 0;
};

using OruITextOverlayViewModel3_var = OruVar<OruITextOverlayViewModel3>;

template <class Iface, class T>
class OruITextOverlayViewModel3Forward : public OruITextOverlayViewModelForward<Iface, T> {
public:
    explicit OruITextOverlayViewModel3Forward(T* impl)
        : OruITextOverlayViewModelForward<Iface, T>(impl) {}
    int GetCommand(const OruBaseUnknown_var& object, const OruString& property) override {
        return this->_impl->GetCommand(object, property);
    }
    HRESULT LaunchCommand(const OruBaseUnknown_var& object, const OruString& property,
                          const OruPathElement& path, float x, float y) override {
        return this->_impl->LaunchCommand(object, property, path, x, y);
    }
};

// Answers OruITextOverlayViewModel3 for an object of class T by calling T's operations of the
// same names.
template <class T>
using OruITextOverlayViewModel3Delegate =
    OruITextOverlayViewModel3Forward<OruITextOverlayViewModel3, T>;
