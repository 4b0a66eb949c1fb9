/*
 * Tells subscribers that a view model has changed, by way of the callback manager it derives from.
 * Registration and Update share the event name from UpdateNeeded, which is what links them.
 */
#include "OruViewModel.h"

ORU_IMPLEMENT_CLASS(OruViewModel, OruCallbackManager, ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruViewModel, OruIViewModel, OruIViewModelDelegate<OruViewModel>);

const char* OruViewModel::UpdateNeeded() { return "OruViewModelUpdateNeededEvt"; }

int OruViewModel::RegisterUpdateEvent(OruEventSubscriber* subscriber, OruCallbackMethod method,
                                      void* data) {
    if (!subscriber)
        return 0;
    // The returned id is what UnRegisterUpdateEvent needs later; 0 stands for no subscriber.
    return subscriber->AddCallback(this, UpdateNeeded(), std::move(method), data);
}

HRESULT OruViewModel::UnRegisterUpdateEvent(OruEventSubscriber* subscriber, int id) {
    if (subscriber)
        subscriber->RemoveCallback(this, id);
    return S_OK;
}

HRESULT OruViewModel::Update() {
    DispatchCallbacks(UpdateNeeded(), nullptr, nullptr);
    return S_OK;
}
