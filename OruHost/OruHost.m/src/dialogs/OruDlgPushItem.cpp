/*
 * A menu entry that can be chosen. Activate records the choice, closes the outermost menu around
 * the entry and sends the activate notification last. RestoreState replays a recorded choice by
 * calling Activate, so it passes through the same checks and steps.
 */
#include "OruDlgPushItem.h"
#include "OruDlgContextualMenu.h"
#include "OruMarshal.h"
#include "OruNotification.h"

#include <string>

ORU_IMPLEMENT_CLASS(OruDlgPushItem, OruDialog, "OruHost");

OruDlgPushItem::OruDlgPushItem(OruCommand* father, const char* name, int style)
    : OruDialog(father, name, style) {}

OruNotification* OruDlgPushItem::GetMenuActivateNotification() {
    return OruGetSharedNotification("OruDlgPushItemMenuActivateNotification");
}

// Keeps climbing after a match, so with nested menus the outermost one is returned, and null when
// there is none.
OruDlgContextualMenu* OruDlgPushItem::GetMenu() const {
    OruDlgContextualMenu* top = nullptr;
    for (OruCommand* f = GetFather(); f; f = f->GetFather())
        if (auto* menu = dynamic_cast<OruDlgContextualMenu*>(f))
            top = menu;
    return top;
}

HRESULT OruDlgPushItem::Activate() {
    // Starts at the entry itself: one insensitive dialog anywhere above it is enough to refuse the
    // choice, before anything is recorded or closed.
    for (const OruDialog* d = this; d; d = d->GetDialogFather())
        if (!d->IsSensitive())
            return E_FAIL;
    // The CLOSED callbacks may empty the menu, yet the entry must survive to send its notification
    // afterwards.
    OruBaseUnknown_var keep(this);
    RecordState(GetRecordNotification());
    // The menu closes before the choice runs, as a real menu does.
    if (OruDlgContextualMenu* menu = GetMenu())
        menu->Close();
    SendNotification(this, GetMenuActivateNotification());
    return S_OK;
}

OruNotification* OruDlgPushItem::GetRecordNotification() {
    return OruGetSharedNotification("OruDlgPushItemRecordNotification");
}

// The entry: the choice alone.
int OruDlgPushItem::SaveState(OruNotification* notification, OruMarshal& marshal) {
    if (notification != GetRecordNotification())
        return OruDialog::SaveState(notification, marshal);
    marshal.PutInt(1);
    return 1;
}

int OruDlgPushItem::RestoreState(OruNotification* notification, OruMarshal& marshal) {
    if (!notification || std::string(notification->GetName()) != GetRecordNotification()->GetName())
        return OruDialog::RestoreState(notification, marshal);
    int chosen = 0;
    if (marshal.GetInt(chosen) != S_OK)
        return 4;
    Activate();
    return 3;
}
