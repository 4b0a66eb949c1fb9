// A push entry of a menu. Activate() (the user choosing it) closes the menu it is in and then
// sends the menu-activate notification from the item to itself, so callbacks registered on the
// item run, then those of its fathers. While the host records, each choice is saved as an entry
// of the item ("OruDlgPushItemRecordNotification"); a replay chooses the item again.
#pragma once

#include "OruDialog.h"

class OruDlgContextualMenu;
class OruNotification;

class ORUHOST_API OruDlgPushItem : public OruDialog {
    ORU_DECLARE_CLASS(OruDlgPushItem)
public:
    OruDlgPushItem(OruCommand* father, const char* name, int style = 0);

    // The shared notification "OruDlgPushItemMenuActivateNotification".
    static OruNotification* GetMenuActivateNotification();

    // E_FAIL while the item, or the menu holding it, is insensitive.
    HRESULT Activate();
    // The top menu holding the item, or null.
    OruDlgContextualMenu* GetMenu() const;

    int SaveState(OruNotification* notification, OruMarshal& marshal) override;
    int RestoreState(OruNotification* notification, OruMarshal& marshal) override;
    static OruNotification* GetRecordNotification();

protected:
    ~OruDlgPushItem() override = default;
};
