/*
 * Models a text editor: text, caret, selection and a modified flag. SetText replaces the text and
 * clears the flag, while TypeText edits at the selection or caret and sets it, so that PressEnter
 * sends the modify notification only after typing. Text changes and Escape are recorded, and
 * RestoreState replays them through SetText or PressEscape. The caret and selection are kept
 * within the text, with the start never after the end, as TypeText needs for its cuts.
 */
#include "OruDlgEditor.h"
#include "OruMarshal.h"
#include "OruNotification.h"

#include <string>

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruDlgEditor, OruDialog, "OruHost");

OruDlgEditor::OruDlgEditor(OruCommand* father, const char* name, int style)
    : OruDialog(father, name, style) {}

OruNotification* OruDlgEditor::GetModifyNotification() {
    return OruGetSharedNotification("OruDlgEditorModifyNotification");
}

OruNotification* OruDlgEditor::GetRecordNotification() {
    return OruGetSharedNotification("OruDlgEditorRecordNotification");
}

void OruDlgEditor::SetText(const OruUnicodeString& text) {
    _text = text;
    _caret = _selStart = _selEnd = text.GetLengthInChar();
    _modified = false;
    Changed(OruDialogBackend::Content);
    RecordState(GetRecordNotification());
}

void OruDlgEditor::SetCaret(int position) {
    _caret = std::clamp(position, 0, _text.GetLengthInChar());
    _selStart = _selEnd = _caret;
    Changed(OruDialogBackend::Content);
}

void OruDlgEditor::SetSelection(int start, int end) {
    int length = _text.GetLengthInChar();
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    // The ends may come in either order: 7 and 3 on a five-character text are clamped to 5 and 3,
    // then stored as 3 to 5.
    _selStart = std::min(start, end);
    _selEnd = std::max(start, end);
    _caret = _selEnd;
    Changed(OruDialogBackend::Content);
}

void OruDlgEditor::TypeText(const OruUnicodeString& text) {
    int start = _selStart < _selEnd ? _selStart : _caret;
    int end = _selStart < _selEnd ? _selEnd : _caret;
    // Typing "XY" over the selection 1 to 3 of "hello" joins "h", "XY" and "lo", and the caret
    // lands at 1 + 2 = 3. With no selection both cuts fall at the caret, which makes it a plain
    // insertion.
    _text = _text.Left(start) + text + _text.SubString(end, _text.GetLengthInChar() - end);
    _caret = _selStart = _selEnd = start + text.GetLengthInChar();
    _modified = true;
    Changed(OruDialogBackend::Content);
    RecordState(GetRecordNotification());
}

void OruDlgEditor::PressEnter() {
    OruBaseUnknown_var keep(this);
    if (_modified) {
        // Cleared before sending, so that typing done by a handler sets the flag again and is not
        // lost.
        _modified = false;
        SendNotification(this, GetModifyNotification());
    }
    DispatchCallbacks(ENTER);
}

void OruDlgEditor::PressTab() {
    OruBaseUnknown_var keep(this);
    DispatchCallbacks(TAB);
}

void OruDlgEditor::PressEscape() {
    OruBaseUnknown_var keep(this);
    // SaveState reads this flag to write "escape" instead of "text", so it is raised only around
    // the recording.
    _recordEscape = true;
    RecordState(GetRecordNotification());
    _recordEscape = false;
    DispatchCallbacks(ESCAPE);
}

// The entry: "text" and the text, or "escape".
int OruDlgEditor::SaveState(OruNotification* notification, OruMarshal& marshal) {
    if (notification != GetRecordNotification())
        return OruDialog::SaveState(notification, marshal);
    marshal.PutString(_recordEscape ? "escape" : "text");
    marshal.PutString(_text.ToUTF8().c_str());
    return 1;
}

int OruDlgEditor::RestoreState(OruNotification* notification, OruMarshal& marshal) {
    if (!notification || std::string(notification->GetName()) != GetRecordNotification()->GetName())
        return OruDialog::RestoreState(notification, marshal);
    std::string kind, text;
    if (marshal.GetString(kind, 16) != S_OK || marshal.GetString(text, 1 << 20) != S_OK)
        return 4;
    if (kind == "escape") {
        PressEscape();
    } else {
        // Compared before SetText, which overwrites the old text and clears the flag.
        const bool modified = !(_text == OruUnicodeString(text.c_str()));
        SetText(OruUnicodeString(text.c_str()));
        _modified = modified; // as typed: Enter then validates it
    }
    return 3;
}

void OruDlgEditor::LoseFocus() {
    OruBaseUnknown_var keep(this);
    DispatchCallbacks(FOCUS_LOST);
}

void OruDlgEditor::DescribeForJournal(OruDialogJournal::Entry& entry) const { entry.text = _text; }
