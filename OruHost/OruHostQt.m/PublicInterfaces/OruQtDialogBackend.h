// The dialog toolkit on Qt: contextual menus as QMenu (push items and submenus), the one-line
// editor and the combo as small popup windows over their cell, tooltips as a label window near
// the pointer over their dialog, frames and viewers shown as windows, and notification dialogs as
// QMessageBox. A notification never blocks under the offscreen platform or when
// ORU_NO_BLOCKING_DIALOGS is set: it is only written in the journal (by the dialog itself).
#pragma once

#include "OruDialogBackend.h"
#include "OruHostQtExport.h"

class QLabel;
class QWidget;

class ORUHOSTQT_API OruQtDialogBackend : public OruDialogBackend {
public:
    OruQtDialogBackend();
    ~OruQtDialogBackend() override; // uninstalls itself
    OruQtDialogBackend(const OruQtDialogBackend&) = delete;
    OruQtDialogBackend& operator=(const OruQtDialogBackend&) = delete;

    void Install();
    void Uninstall();

    // The widget that shows a dialog (QMenu, editor, combo or frame window), or null.
    QWidget* GetWidget(const OruDialog* dialog) const;
    // The label of a shown tooltip, or null.
    QLabel* GetTooltipLabel(unsigned id) const;
    // Whether a notification may block: not under the offscreen or minimal platform, not with
    // ORU_NO_BLOCKING_DIALOGS.
    static bool IsBlockingAllowed();

    void DialogChanged(OruDialog* dialog, Change change) override;
    void DialogDestroyed(OruDialog* dialog) override;
    void ShowTooltip(unsigned id, OruDialog* over, const OruUnicodeString& text) override;
    void HideTooltip(unsigned id) override;
    int RunNotification(OruDlgNotify* dialog) override;
    bool GetScreenOrigin(OruDialog* dialog, int& x, int& y) override;

private:
    struct Impl;
    Impl* _impl;
};
