// The one-line editor shown as a small frameless window over its cell. Typed text, deletions and
// caret moves go through the editor dialog, which stays the holder of the text; Enter, Tab,
// Escape and the loss of focus become its events.
#pragma once

#include "OruQtDialogWidget.h"

class OruDlgEditor;

class OruQtEditorPopup : public OruQtDialogWidget {
public:
    explicit OruQtEditorPopup(OruDlgEditor* editor);
    void Update(OruDialogBackend::Change change) override;

private:
    class LineEdit;
    OruDlgEditor* _editor;
};
