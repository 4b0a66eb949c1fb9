/*
 * Shows an OruDlgEditor as a frameless line edit in which the dialog, not Qt, does the editing.
 * keyPressEvent turns keys into dialog operations without calling QLineEdit's handler, then Sync
 * copies text, caret and selection back. Update handles the other direction, placing and showing
 * the line and syncing it when the dialog changes.
 */
#include "OruQtEditorPopup.h"
#include "OruBaseUnknown_WR.h"
#include "OruDlgEditor.h"
#include "OruQtStrings.h"

#include <QKeyEvent>
#include <QLineEdit>

class OruQtEditorPopup::LineEdit : public QLineEdit {
public:
    explicit LineEdit(OruDlgEditor* editor) : _editor(editor) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setObjectName(QString::fromUtf8(editor->GetName().c_str()));
    }

    // Shows the dialog's text, caret and selection.
    void Sync() {
        auto* editor = _editor.As<OruDlgEditor>();
        if (!editor)
            return;
        // setText moves the cursor to the end and drops the selection, so both are restored after
        // it. Qt takes a start and a length: a selection from 2 to 5 becomes setSelection(2, 3).
        setText(OruQtStrings::ToQString(editor->GetText()));
        int start = 0, end = 0;
        editor->GetSelection(start, end);
        if (end > start)
            setSelection(start, end - start);
        else
            setCursorPosition(editor->GetCaret());
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        OruVar<OruDlgEditor> editor(_editor.As<OruDlgEditor>());
        if (!editor)
            return;
        int caret = editor->GetCaret(), start = 0, end = 0;
        editor->GetSelection(start, end);
        int length = editor->GetText().GetLengthInChar();
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter, Tab and Escape return at once, skipping the Sync at the end.
            editor->PressEnter();
            return;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            editor->PressTab();
            return;
        case Qt::Key_Escape:
            editor->PressEscape();
            return;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            // Deletion is typing an empty text over a selection. With the caret at 2 in a text of
            // 3, Backspace selects 1 to 2 and Delete 2 to 3; at the matching end of the text there
            // is nothing to remove.
            if (end <= start) { // nothing selected: the character before or after the caret
                bool back = event->key() == Qt::Key_Backspace;
                if ((back && caret == 0) || (!back && caret >= length))
                    return;
                editor->SetSelection(back ? caret - 1 : caret, back ? caret : caret + 1);
            }
            editor->TypeText(OruUnicodeString());
            break;
        case Qt::Key_Left:
            editor->SetCaret(caret - 1);
            break;
        case Qt::Key_Right:
            editor->SetCaret(caret + 1);
            break;
        case Qt::Key_Home:
            editor->SetCaret(0);
            break;
        case Qt::Key_End:
            editor->SetCaret(length);
            break;
        default:
            // Keys without text, such as Shift, and control characters, such as the one Ctrl+C
            // produces, are ignored.
            if (event->text().isEmpty() || !event->text().at(0).isPrint())
                return;
            editor->TypeText(OruQtStrings::FromQString(event->text()));
            break;
        }
        Sync();
    }

    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        // Focus lost because the dialog is already hidden is not reported, nor is focus lost to a
        // popup such as the line's context menu.
        if (auto* editor = _editor.As<OruDlgEditor>())
            if (editor->IsVisible() && event->reason() != Qt::PopupFocusReason)
                editor->LoseFocus();
    }

private:
    OruBaseUnknown_WR _editor;
};

OruQtEditorPopup::OruQtEditorPopup(OruDlgEditor* editor) : _editor(editor) {
    SetWidget(new LineEdit(editor));
}

void OruQtEditorPopup::Update(OruDialogBackend::Change change) {
    auto* line = static_cast<LineEdit*>(GetWidget());
    if (!line)
        return;
    switch (change) {
    case OruDialogBackend::Visibility:
    case OruDialogBackend::Geometry: {
        int x = 0, y = 0, width = 0, height = 0;
        _editor->GetRectDimensions(x, y, width, height);
        QPoint origin = ScreenOrigin(_editor);
        line->setGeometry(origin.x(), origin.y(), std::max(width, 40), std::max(height, 16));
        line->Sync();
        // Activation and focus are taken only when the line first shows, so a later move does not
        // take the keyboard again.
        if (_editor->IsVisible() && !line->isVisible()) {
            line->show();
            line->activateWindow();
            line->setFocus(Qt::OtherFocusReason);
        }
        break;
    }
    case OruDialogBackend::Sensitivity:
        line->setEnabled(_editor->IsSensitive());
        break;
    default:
        line->Sync();
        break;
    }
}
