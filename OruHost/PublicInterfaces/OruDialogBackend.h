// The seam between the dialog toolkit and a windowing backend. Dialog objects keep their whole
// state and tell the installed backend what changed; the backend makes and updates the real
// windows, menus, editors and tooltips, and feeds user actions back through the objects' own
// operations (OruDlgPushItem::Activate, OruDlgEditor::TypeText, ...). Without a backend nothing is
// shown: the objects keep their state and OruDialogJournal records what would have been shown, so
// blocking dialogs never block.
#pragma once

#include "OruHostExport.h"
#include "OruUnicodeString.h"

class OruDialog;
class OruDlgNotify;

class ORUHOST_API OruDialogBackend {
public:
    enum Change { Visibility, Title, Geometry, Content, Cursor, Sensitivity };

    virtual ~OruDialogBackend() = default;

    // The dialog's state changed; read it from the dialog.
    virtual void DialogChanged(OruDialog* dialog, Change change) = 0;
    // From the dialog's destructor: drop what belongs to it (use the pointer as a key only).
    virtual void DialogDestroyed(OruDialog* dialog) = 0;
    virtual void ShowTooltip(unsigned id, OruDialog* over, const OruUnicodeString& text) = 0;
    virtual void HideTooltip(unsigned id) = 0;
    // Shows the dialog and returns when the user closed it: the button pressed (1 for OK).
    virtual int RunNotification(OruDlgNotify* dialog) = 0;
    // The screen position of the dialog's client origin; false lets the host compute it.
    virtual bool GetScreenOrigin(OruDialog* dialog, int& x, int& y) = 0;

    // The installed backend (not owned), or null.
    static void Install(OruDialogBackend* backend);
    static OruDialogBackend* Get();
};
