// A one-line text editor. SetText and the caret and selection setters are the program's and send
// nothing. User actions (the backend, or a test) send events:
//   TypeText     replaces the selection (or inserts at the caret); the text is then modified
//   PressEnter   the modify notification first when the text is modified (a validated change,
//                from the editor to itself), then ENTER
//   PressTab     TAB;  PressEscape  ESCAPE;  LoseFocus  FOCUS_LOST   (callbacks on the editor)
//
// While the host records, each new text and each Escape is saved as an entry of the editor
// ("OruDlgEditorRecordNotification"); a replay sets the text again and presses Escape again, so
// that what the user typed reaches whoever reads the editor.
#pragma once

#include "OruDialog.h"

class OruNotification;

class ORUHOST_API OruDlgEditor : public OruDialog {
    ORU_DECLARE_CLASS(OruDlgEditor)
public:
    static constexpr const char* ENTER = "OruDlgEditorEnterEvt";
    static constexpr const char* TAB = "OruDlgEditorTabEvt";
    static constexpr const char* ESCAPE = "OruDlgEditorEscapeEvt";
    static constexpr const char* FOCUS_LOST = "OruDlgEditorFocusLostEvt";

    OruDlgEditor(OruCommand* father, const char* name, int style = 0);

    // The shared notification "OruDlgEditorModifyNotification".
    static OruNotification* GetModifyNotification();

    // Sets the text, the caret at its end, nothing selected, not modified.
    void SetText(const OruUnicodeString& text);
    const OruUnicodeString& GetText() const { return _text; }
    // Positions in characters, clamped to the text.
    void SetCaret(int position);
    int GetCaret() const { return _caret; }
    void SetSelection(int start, int end);
    void SelectAll() { SetSelection(0, _text.GetLengthInChar()); }
    void GetSelection(int& start, int& end) const {
        start = _selStart;
        end = _selEnd;
    }
    bool IsModified() const { return _modified; }
    void SetQuickEditMode(int on) { _quickEdit = on != 0; }
    int GetQuickEditMode() const { return _quickEdit ? 1 : 0; }

    void TypeText(const OruUnicodeString& text);
    void PressEnter();
    void PressTab();
    void PressEscape();
    void LoseFocus();

    int SaveState(OruNotification* notification, OruMarshal& marshal) override;
    int RestoreState(OruNotification* notification, OruMarshal& marshal) override;
    static OruNotification* GetRecordNotification();

protected:
    ~OruDlgEditor() override = default;
    void DescribeForJournal(OruDialogJournal::Entry& entry) const override;

private:
    OruUnicodeString _text;
    int _caret = 0, _selStart = 0, _selEnd = 0;
    bool _modified = false;
    bool _quickEdit = false;
    bool _recordEscape = false; // the entry being saved is an Escape
};
