/*
 * Mirrors a tree of menu commands in a QMenu and passes choices and dismissal back to it. The
 * constructor fills the QMenu; Update refills it when the content changes and pops it up when the
 * dialog becomes visible. Callbacks run from the event loop, when a command may be gone, so they
 * hold weak references and check them first.
 */
#include "OruQtMenuPopup.h"
#include "OruBaseUnknown_WR.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgPushItem.h"
#include "OruDlgSubMenu.h"
#include "OruQtStrings.h"
#include "OruQtViewerWindow.h"
#include "OruViewer.h"
#include "OruVizViewer.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QTimer>

OruQtMenuPopup::OruQtMenuPopup(OruDlgContextualMenu* menu) : _menu(menu) {
    auto* qmenu = new QMenu;
    qmenu->setObjectName(QString::fromUtf8(menu->GetName().c_str()));
    SetWidget(qmenu);
    OruBaseUnknown_WR weak(menu);
    QObject::connect(qmenu, &QMenu::aboutToHide, [weak] {
        // After the choice, if any, has run: a menu still up was dismissed by the user.
        QTimer::singleShot(0, [weak] {
            // A menu already closed by its choice is no longer visible here and is not closed a
            // second time.
            if (auto* m = weak.As<OruDlgContextualMenu>())
                if (m->IsVisible())
                    m->Close();
        });
    });
    Fill(qmenu, menu);
}

// Calls itself for submenus, keeping the order of the children. A child that is neither a submenu
// nor a push item gets no entry.
void OruQtMenuPopup::Fill(QMenu* qmenu, OruCommand* entries) {
    for (int i = 0; i < entries->GetChildCount(); ++i) {
        OruCommand* child = entries->GetChildFromChildNumber(i);
        QString title;
        if (auto* dialog = dynamic_cast<OruDialog*>(child)) {
            title = OruQtStrings::ToQString(dialog->GetTitle());
            if (title.isEmpty())
                title = QString::fromUtf8(dialog->GetName().c_str());
        }
        if (auto* sub = dynamic_cast<OruDlgSubMenu*>(child)) {
            QMenu* nested = qmenu->addMenu(title);
            nested->setEnabled(sub->IsSensitive());
            Fill(nested, sub);
        } else if (auto* item = dynamic_cast<OruDlgPushItem*>(child)) {
            QAction* action = qmenu->addAction(title);
            action->setObjectName(QString::fromUtf8(item->GetName().c_str()));
            action->setEnabled(item->IsSensitive());
            OruBaseUnknown_WR weak(item);
            QObject::connect(action, &QAction::triggered, [weak] {
                if (auto* it = weak.As<OruDlgPushItem>())
                    it->Activate();
            });
        }
    }
}

// The nearest father that is a viewer with a window decides. Without a mouse position from it the
// menu opens at that window's centre, and with no such window at the global cursor.
QPoint OruQtMenuPopup::PopupPoint() const {
    // The pointer in the window of the viewer that holds the menu.
    for (OruCommand* f = _menu->GetFather(); f; f = f->GetFather())
        if (auto* viewer = dynamic_cast<OruViewer*>(f))
            if (OruQtViewerWindow* window =
                    OruQtViewerWindow::FindForViewer(viewer->GetVizViewer())) {
                int x = 0, y = 0;
                if (viewer->GetVizViewer()->GetMousePosition(x, y) == S_OK)
                    return window->mapToGlobal(QPoint(x, y));
                return window->mapToGlobal(window->rect().center());
            }
    return QCursor::pos();
}

void OruQtMenuPopup::Update(OruDialogBackend::Change change) {
    auto* qmenu = static_cast<QMenu*>(GetWidget());
    if (!qmenu)
        return;
    if (change == OruDialogBackend::Content) {
        qmenu->clear();
        Fill(qmenu, _menu);
    } else if (change == OruDialogBackend::Visibility && _menu->IsVisible() &&
               !qmenu->isVisible()) {
        qmenu->popup(PopupPoint());
        // Entries added by the rest of the dispatch that popped the menu up show as well.
        OruBaseUnknown_WR weak(_menu);
        QPointer<QMenu> shown(qmenu);
        // With qmenu as context the call is dropped if the QMenu is destroyed first. The dialog
        // and the QMenu are both tested again, since either can be closed before the loop gets
        // here.
        QTimer::singleShot(0, qmenu, [weak, shown] {
            auto* menu = weak.As<OruDlgContextualMenu>();
            if (!menu || !menu->IsVisible() || !shown || !shown->isVisible())
                return;
            shown->clear();
            Fill(shown, menu);
        });
    }
}
