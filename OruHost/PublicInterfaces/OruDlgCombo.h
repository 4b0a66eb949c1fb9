// A combo: a field and a list of lines. Style bit Editable (0x100000) lets the user type in the
// field. User actions (the backend, or a test): SelectLine and TypeText change the field and send
// the modify notification from the combo to itself; DropDown and CloseUp open and close the list,
// and CloseUp dispatches CLOSE_UP.
//
// While the host records, each new field is saved as an entry of the combo
// ("OruDlgComboRecordNotification"); a replay sets the field again.
#pragma once

#include "OruDialog.h"
#include "OruListVal.h"

class OruNotification;

class ORUHOST_API OruDlgCombo : public OruDialog {
    ORU_DECLARE_CLASS(OruDlgCombo)
public:
    static constexpr int Editable = 0x100000;
    static constexpr const char* CLOSE_UP = "OruDlgComboCloseUpEvt";

    OruDlgCombo(OruCommand* father, const char* name, int style = 0);

    // The shared notification "OruDlgComboModifyNotification".
    static OruNotification* GetModifyNotification();

    bool IsEditable() const { return (GetStyle() & Editable) != 0; }
    void SetLines(const OruListValOruUnicodeString& lines);
    const OruListValOruUnicodeString& GetLines() const { return _lines; }
    void SetField(const OruUnicodeString& text);
    const OruUnicodeString& GetField() const { return _field; }
    // The 1-based line equal to the field, or 0.
    int GetSelectedLine() const;

    // User actions. SelectLine: E_INVALIDARG out of 1..line count. TypeText: E_FAIL when not
    // editable.
    HRESULT SelectLine(int position);
    HRESULT TypeText(const OruUnicodeString& text);
    void DropDown();
    void CloseUp();
    bool IsDroppedDown() const { return _dropped; }

    int SaveState(OruNotification* notification, OruMarshal& marshal) override;
    int RestoreState(OruNotification* notification, OruMarshal& marshal) override;
    static OruNotification* GetRecordNotification();

protected:
    ~OruDlgCombo() override = default;
    void DescribeForJournal(OruDialogJournal::Entry& entry) const override;

private:
    void Modified();

    OruListValOruUnicodeString _lines;
    OruUnicodeString _field;
    bool _dropped = false;
};
