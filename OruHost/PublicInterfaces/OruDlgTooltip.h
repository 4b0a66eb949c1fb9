// Tooltips over dialogs, one at a time over each dialog: showing one over a dialog hides the one
// shown there before. Ids are above 0 and never reused.
#pragma once

#include "OruHostExport.h"
#include "OruUnicodeString.h"

class OruBaseUnknown;

class ORUHOST_API OruDlgTooltip {
public:
    // Shows text over dialog (an OruDialog) and returns its id; 0, and nothing shown, for a null
    // object, an object that is not a dialog or an empty text (the dialog's tooltip is hidden).
    static unsigned Show(OruBaseUnknown* dialog, const OruUnicodeString& text);
    // Hides the tooltip; nothing for 0 or an id no longer shown.
    static void Hide(unsigned id);
    static bool IsShown(unsigned id);
    // The text of a shown tooltip, else empty.
    static OruUnicodeString GetText(unsigned id);
    static int GetShownCount();

    OruDlgTooltip() = delete;
};
