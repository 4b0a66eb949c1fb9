// A menu entry whose choice is an event that anyone can subscribe to: the item hears its own
// menu-activate notification and dispatches "OruRemotePushItemMenuItemActivatedEvt" on itself,
// synchronously, with no notification and no data.
#pragma once

#include "OruCallbackManager.h"
#include "OruDlgPushItem.h"
#include "OruString.h"
#include "OruViewExport.h"

class ORUVIEW_API OruRemotePushItem : public OruDlgPushItem {
    ORU_DECLARE_CLASS(OruRemotePushItem)
public:
    OruRemotePushItem(OruDialog* father, const OruString& name, int style = 0);

    // The event's name.
    static const char* MenuItemActivated();

    // The subscriber's id of method on the activation, 0 for a null subscriber.
    int RegisterItemActivatedEvent(OruEventSubscriber* subscriber, OruCallbackMethod method,
                                   void* data = nullptr);
    void UnregisterItemActivatedEvent(OruEventSubscriber* subscriber, int id);

    // The item was chosen: dispatches the activation event.
    int OnPushed(OruCommand* command, OruNotification* notification, void* data);

protected:
    ~OruRemotePushItem() override = default;
};
