/*
 * A menu whose child dialogs are its entries. Closing hides it and then dispatches CLOSED, and the
 * journal receives the tree of entries as a flat list, parents before their children.
 */
#include "OruDlgContextualMenu.h"
#include "OruDlgSubMenu.h"

ORU_IMPLEMENT_CLASS(OruDlgContextualMenu, OruDialog, "OruHost");

OruDlgContextualMenu::OruDlgContextualMenu(OruCommand* father, const char* name, int style)
    : OruDialog(father, name, style) {}

void OruDlgContextualMenu::RemoveAllItems() {
    // Out of the menu at once, so the next entries do not follow old ones; destroyed from the loop
    // as their callbacks may be running.
    while (GetChildCount() > 0) {
        // Detaching the last child lowers the child count, which is what ends the loop.
        OruCommand* item = GetChildFromChildNumber(GetChildCount() - 1);
        item->SetFather(nullptr);
        item->RequestDelayedDestruction();
    }
    Changed(OruDialogBackend::Content);
}

void OruDlgContextualMenu::Close() {
    // A menu that is already hidden dispatches no second CLOSED.
    if (!IsVisible())
        return;
    OruBaseUnknown_var keep(this);
    SetVisibility(Hidden);
    DispatchCallbacks(CLOSED);
}

void OruDlgContextualMenu::DescribeItems(const OruCommand* menu, int depth,
                                         std::vector<OruDialogJournal::Item>& items) {
    for (int i = 0; i < menu->GetChildCount(); ++i) {
        auto* entry = dynamic_cast<OruDialog*>(menu->GetChildFromChildNumber(i));
        if (!entry)
            continue;
        OruDialogJournal::Item item;
        item.name = entry->GetName();
        item.title = entry->GetTitle();
        item.sensitive = entry->IsSensitive();
        item.depth = depth;
        item.subMenu = dynamic_cast<OruDlgSubMenu*>(entry) != nullptr;
        items.push_back(item);
        // Entries of a submenu directly follow it in the list, one level deeper: the menu's own
        // entries have depth 0, those of its submenus depth 1.
        if (item.subMenu)
            DescribeItems(entry, depth + 1, items);
    }
}

void OruDlgContextualMenu::DescribeForJournal(OruDialogJournal::Entry& entry) const {
    DescribeItems(this, 0, entry.items);
}
