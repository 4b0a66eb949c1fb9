// Version 4 of the text overlay's model: the four operations of the first, then commands with a
// name, which is also the name of the command's icon. Preferred over version 3.
#pragma once

#include "OruITextOverlayViewModel.h"
#include "OruPathElement.h"

class ORUHOST_API OruITextOverlayViewModel4 : public OruITextOverlayViewModel {
    ORU_DECLARE_INTERFACE(OruITextOverlayViewModel4)
public:
    // Non-zero when the line of property carries a command; commandName receives its name
    // (empty for an unnamed command).
    virtual int GetCommand(const OruBaseUnknown_var& object, const OruString& property,
                           OruUnicodeString& commandName) = 0;
    // Runs the named command of the line; x, y is the label's attach point in view-local pixels.
    virtual HRESULT LaunchCommand(const OruBaseUnknown_var& object, const OruString& property,
                                  const OruPathElement& path, float x, float y,
                                  const OruUnicodeString& commandName) = 0;
};

using OruITextOverlayViewModel4_var = OruVar<OruITextOverlayViewModel4>;

template <class Iface, class T>
class OruITextOverlayViewModel4Forward : public OruITextOverlayViewModelForward<Iface, T> {
public:
    explicit OruITextOverlayViewModel4Forward(T* impl)
        : OruITextOverlayViewModelForward<Iface, T>(impl) {}
    int GetCommand(const OruBaseUnknown_var& object, const OruString& property,
                   OruUnicodeString& commandName) override {
        return this->_impl->GetCommand(object, property, commandName);
    }
    HRESULT LaunchCommand(const OruBaseUnknown_var& object, const OruString& property,
                          const OruPathElement& path, float x, float y,
                          const OruUnicodeString& commandName) override {
        return this->_impl->LaunchCommand(object, property, path, x, y, commandName);
    }
};

// Answers OruITextOverlayViewModel4 for an object of class T by calling T's operations of the
// same names.
template <class T>
using OruITextOverlayViewModel4Delegate =
    OruITextOverlayViewModel4Forward<OruITextOverlayViewModel4, T>;
