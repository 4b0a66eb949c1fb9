/*
 * Passes a menu item's activation on to outside subscribers. The constructor listens to the item's
 * own activate notification, and OnPushed answers it by dispatching a named event to the callbacks
 * that were registered for it.
 */
#include "OruRemotePushItem.h"
#include "OruViewExport.h"

ORU_IMPLEMENT_CLASS(OruRemotePushItem, OruDlgPushItem, ORUVIEW_FRAMEWORK);

OruRemotePushItem::OruRemotePushItem(OruDialog* father, const OruString& name, int style)
    : OruDlgPushItem(father, name.c_str(), style) {
    AddAnalyseNotificationCB(this, GetMenuActivateNotification(),
                             [this](OruCommand*, OruCommand* sender, OruNotification* n, void* d) {
                                 return OnPushed(sender, n, d);
                             });
}

// Registration and dispatch both take the name from here, so they cannot differ.
const char* OruRemotePushItem::MenuItemActivated() {
    return "OruRemotePushItemMenuItemActivatedEvt";
}

int OruRemotePushItem::RegisterItemActivatedEvent(OruEventSubscriber* subscriber,
                                                  OruCallbackMethod method, void* data) {
    // The id returned is what unregistering needs; 0 means there was no subscriber.
    return subscriber ? subscriber->AddCallback(this, MenuItemActivated(), std::move(method), data)
                      : 0;
}

void OruRemotePushItem::UnregisterItemActivatedEvent(OruEventSubscriber* subscriber, int id) {
    if (subscriber)
        subscriber->RemoveCallback(this, id);
}

int OruRemotePushItem::OnPushed(OruCommand*, OruNotification*, void*) {
    OruBaseUnknown_var keep(this); // a subscriber may empty the menu
    DispatchCallbacks(MenuItemActivated());
    return 1;
}
