#include "OruDlgPushItem.h"
#include "OruDlgContextualMenu.h"
#include "OruNotification.h"

ORU_IMPLEMENT_CLASS(OruDlgPushItem, OruDialog, "OruHost");

OruDlgPushItem::OruDlgPushItem(OruCommand* father, const char* name, int style)
    : OruDialog(father, name, style) {}

OruNotification* OruDlgPushItem::GetMenuActivateNotification() {
    return OruGetSharedNotification("OruDlgPushItemMenuActivateNotification");
}

OruDlgContextualMenu* OruDlgPushItem::GetMenu() const {
    OruDlgContextualMenu* top = nullptr;
    for (OruCommand* f = GetFather(); f; f = f->GetFather())
        if (auto* menu = dynamic_cast<OruDlgContextualMenu*>(f))
            top = menu;
    return top;
}

HRESULT OruDlgPushItem::Activate() {
    for (const OruDialog* d = this; d; d = d->GetDialogFather())
        if (!d->IsSensitive())
            return E_FAIL;
    OruBaseUnknown_var keep(this);
    // The menu closes before the choice runs, as a real menu does.
    if (OruDlgContextualMenu* menu = GetMenu())
        menu->Close();
    SendNotification(this, GetMenuActivateNotification());
    return S_OK;
}
