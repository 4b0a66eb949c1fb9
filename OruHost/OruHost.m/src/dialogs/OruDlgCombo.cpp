/*
 * Models a combo box as a list of lines and a field text, with the selected line derived by
 * looking the field up in the list. SelectLine and TypeText set the field and then send the modify
 * notification, while a direct SetField sends none. SetField also records the field, which
 * SaveState writes and RestoreState puts back through SetField.
 */
#include "OruDlgCombo.h"
#include "OruMarshal.h"
#include "OruNotification.h"

#include <string>

ORU_IMPLEMENT_CLASS(OruDlgCombo, OruDialog, "OruHost");

OruDlgCombo::OruDlgCombo(OruCommand* father, const char* name, int style)
    : OruDialog(father, name, style) {}

OruNotification* OruDlgCombo::GetModifyNotification() {
    return OruGetSharedNotification("OruDlgComboModifyNotification");
}

void OruDlgCombo::SetLines(const OruListValOruUnicodeString& lines) {
    _lines = lines;
    Changed(OruDialogBackend::Content);
}

void OruDlgCombo::SetField(const OruUnicodeString& text) {
    _field = text;
    Changed(OruDialogBackend::Content);
    RecordState(GetRecordNotification());
}

OruNotification* OruDlgCombo::GetRecordNotification() {
    return OruGetSharedNotification("OruDlgComboRecordNotification");
}

int OruDlgCombo::SaveState(OruNotification* notification, OruMarshal& marshal) {
    if (notification != GetRecordNotification())
        return OruDialog::SaveState(notification, marshal);
    marshal.PutString(_field.ToUTF8().c_str());
    return 1;
}

int OruDlgCombo::RestoreState(OruNotification* notification, OruMarshal& marshal) {
    // Matched by name, so a notification object other than the shared one is accepted too.
    if (!notification || std::string(notification->GetName()) != GetRecordNotification()->GetName())
        return OruDialog::RestoreState(notification, marshal);
    std::string field;
    // A failed read returns before the field is touched.
    if (marshal.GetString(field, 1 << 20) != S_OK)
        return 4;
    SetField(OruUnicodeString(field.c_str()));
    return 3;
}

// No index is stored: typing the exact text of a line selects it just as SelectLine does.
int OruDlgCombo::GetSelectedLine() const { return _lines.Locate(_field); }

void OruDlgCombo::Modified() {
    OruBaseUnknown_var keep(this);
    SendNotification(this, GetModifyNotification());
}

HRESULT OruDlgCombo::SelectLine(int position) {
    // Positions start at 1: with three lines, 1 to 3 are accepted, while 0 and 4 are refused.
    if (position < 1 || position > _lines.Size())
        return E_INVALIDARG;
    SetField(_lines[position]);
    Modified();
    return S_OK;
}

HRESULT OruDlgCombo::TypeText(const OruUnicodeString& text) {
    if (!IsEditable())
        return E_FAIL;
    SetField(text);
    Modified();
    return S_OK;
}

void OruDlgCombo::DropDown() {
    if (_dropped)
        return;
    _dropped = true;
    Changed(OruDialogBackend::Content);
}

void OruDlgCombo::CloseUp() {
    if (!_dropped)
        return;
    // Cleared before the callbacks run, so a CloseUp called from one of them returns at once.
    _dropped = false;
    Changed(OruDialogBackend::Content);
    OruBaseUnknown_var keep(this);
    DispatchCallbacks(CLOSE_UP);
}

void OruDlgCombo::DescribeForJournal(OruDialogJournal::Entry& entry) const {
    entry.text = _field;
    for (auto& line : _lines) {
        OruDialogJournal::Item item;
        item.title = line;
        entry.items.push_back(item);
    }
}
