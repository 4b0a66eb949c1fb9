#include "OruDlgEditor.h"
#include "OruNotification.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruDlgEditor, OruDialog, "OruHost");

OruDlgEditor::OruDlgEditor(OruCommand* father, const char* name, int style)
    : OruDialog(father, name, style) {}

OruNotification* OruDlgEditor::GetModifyNotification() {
    return OruGetSharedNotification("OruDlgEditorModifyNotification");
}

void OruDlgEditor::SetText(const OruUnicodeString& text) {
    _text = text;
    _caret = _selStart = _selEnd = text.GetLengthInChar();
    _modified = false;
    Changed(OruDialogBackend::Content);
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
    _selStart = std::min(start, end);
    _selEnd = std::max(start, end);
    _caret = _selEnd;
    Changed(OruDialogBackend::Content);
}

void OruDlgEditor::TypeText(const OruUnicodeString& text) {
    int start = _selStart < _selEnd ? _selStart : _caret;
    int end = _selStart < _selEnd ? _selEnd : _caret;
    _text = _text.Left(start) + text + _text.SubString(end, _text.GetLengthInChar() - end);
    _caret = _selStart = _selEnd = start + text.GetLengthInChar();
    _modified = true;
    Changed(OruDialogBackend::Content);
}

void OruDlgEditor::PressEnter() {
    OruBaseUnknown_var keep(this);
    if (_modified) {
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
    DispatchCallbacks(ESCAPE);
}

void OruDlgEditor::LoseFocus() {
    OruBaseUnknown_var keep(this);
    DispatchCallbacks(FOCUS_LOST);
}

void OruDlgEditor::DescribeForJournal(OruDialogJournal::Entry& entry) const { entry.text = _text; }
