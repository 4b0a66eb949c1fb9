// A model that tells its views when they must refresh.
#pragma once

#include "OruBaseUnknown.h"
#include "OruCallbackManager.h"
#include "OruDictionary.h"
#include "OruHostExport.h"
#include "OruVar.h"

class ORUHOST_API OruIViewModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIViewModel)
public:
    virtual int RegisterUpdateEvent(OruEventSubscriber* subscriber, OruCallbackMethod method,
                                    void* data) = 0;
    virtual HRESULT UnRegisterUpdateEvent(OruEventSubscriber* subscriber, int id) = 0;
};

using OruIViewModel_var = OruVar<OruIViewModel>;

// Forwards the operations OruIViewModel adds to T's operations of the same names; Iface is
// OruIViewModel or an interface derived from it.
template <class Iface, class T> class OruIViewModelForward : public OruDelegate<Iface, T> {
public:
    explicit OruIViewModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    int RegisterUpdateEvent(OruEventSubscriber* subscriber, OruCallbackMethod method,
                            void* data) override {
        return this->_impl->RegisterUpdateEvent(subscriber, method, data);
    }
    HRESULT UnRegisterUpdateEvent(OruEventSubscriber* subscriber, int id) override {
        return this->_impl->UnRegisterUpdateEvent(subscriber, id);
    }
};

// Answers OruIViewModel for an object of class T by calling T's operations of the same names.
template <class T> using OruIViewModelDelegate = OruIViewModelForward<OruIViewModel, T>;
