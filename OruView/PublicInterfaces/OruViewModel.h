// The base of the library's models: it tells the views registered on it that they must refresh.
#pragma once

#include "OruCallbackManager.h"
#include "OruIViewModel.h"
#include "OruViewExport.h"

class ORUVIEW_API OruViewModel : public OruCallbackManager {
    ORU_DECLARE_CLASS(OruViewModel)
public:
    OruViewModel() = default;

    // The update event's name: "OruViewModelUpdateNeededEvt".
    static const char* UpdateNeeded();

    // 0 for a null subscriber; otherwise the id of a callback registered on this model's update
    // event through the subscriber.
    virtual int RegisterUpdateEvent(OruEventSubscriber* subscriber, OruCallbackMethod method,
                                    void* data);
    virtual HRESULT UnRegisterUpdateEvent(OruEventSubscriber* subscriber, int id);

    // Tells every registered view, synchronously and in registration order.
    HRESULT Update();

protected:
    ~OruViewModel() override = default;
};
