// A contextual menu: its entries are its children, in order (OruDlgPushItem, OruDlgSubMenu).
// SetVisibility(Popup) pops it up at the pointer and writes its entries in the journal; it stays
// up until an entry is activated or Close() (the user dismissing it), which dispatches CLOSED.
#pragma once

#include "OruDialog.h"

class ORUHOST_API OruDlgContextualMenu : public OruDialog {
    ORU_DECLARE_CLASS(OruDlgContextualMenu)
public:
    static constexpr const char* CLOSED = "OruDlgContextualMenuClosedEvt";

    OruDlgContextualMenu(OruCommand* father, const char* name, int style = 0);

    int GetItemCount() const { return GetChildCount(); }
    // Destroys every entry (submenus with theirs).
    void RemoveAllItems();
    void Popup() { SetVisibility(OruDialog::Popup); }
    // Hides the menu and dispatches CLOSED; nothing when hidden.
    void Close();

    // Writes the entries, submenus expanded, as journal items.
    static void DescribeItems(const OruCommand* menu, int depth,
                              std::vector<OruDialogJournal::Item>& items);

protected:
    ~OruDlgContextualMenu() override = default;
    void DescribeForJournal(OruDialogJournal::Entry& entry) const override;
};
