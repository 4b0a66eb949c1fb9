// A contextual menu shown as a QMenu: push items become actions that activate the item, submenus
// nested menus, insensitive entries disabled ones. It pops up at the pointer of the viewer the menu
// belongs to, and shows the entries added in the rest of the dispatch that popped it up once the
// loop runs; dismissed without a choice, it closes the menu dialog.
#pragma once

#include "OruQtDialogWidget.h"

class OruCommand;
class OruDlgContextualMenu;
class QMenu;

class OruQtMenuPopup : public OruQtDialogWidget {
public:
    explicit OruQtMenuPopup(OruDlgContextualMenu* menu);
    void Update(OruDialogBackend::Change change) override;

private:
    static void Fill(QMenu* qmenu, OruCommand* entries);
    QPoint PopupPoint() const;

    OruDlgContextualMenu* _menu;
};
