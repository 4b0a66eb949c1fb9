// The combo shown as a small frameless window over its cell: a QComboBox with the dialog's lines,
// editable when the dialog is. Choosing a line or typing goes through the dialog; opening and
// closing the list are its DropDown and CloseUp.
#pragma once

#include "OruQtDialogWidget.h"

class OruDlgCombo;

class OruQtComboPopup : public OruQtDialogWidget {
public:
    explicit OruQtComboPopup(OruDlgCombo* combo);
    void Update(OruDialogBackend::Change change) override;

private:
    class Box;
    OruDlgCombo* _combo;
};
