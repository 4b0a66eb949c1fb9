// The list editor's two popups, made on first use under the editor's black box and reused: a
// dialog "CellEditorDlg" holding the one-line editor "InCellTextEditor", and one holding the combo
// "InCellCombo". It places them over a cell, shows and hides them, and turns what the user does
// in them into the editor's commits, moves and cancellation. While a popup is shown it listens to
// the father window's moves and the application's deactivation.
#pragma once

#include "OruListEditor.h"

#include "OruBaseUnknown_WR.h"

#include <vector>

class OruListEditor::Popups {
public:
    explicit Popups(OruListEditor& editor) : _editor(editor) {}
    // Each popup is detached from the editor: destroyed while recording, else hidden and left
    // to its dialog father.
    ~Popups();
    Popups(const Popups&) = delete;
    Popups& operator=(const Popups&) = delete;

    OruDialog* TextDialog() const { return _text.dialog.As<OruDialog>(); }
    OruDlgEditor* Editor() const;
    OruDialog* ComboDialog() const { return _combo.dialog.As<OruDialog>(); }
    OruDlgCombo* Combo() const;

    // Makes the popup on first use, else resets it, and places it on rect (screen pixels).
    OruDlgEditor* PrepareText(const DRECT& rect, bool quickEdit);
    OruDlgCombo* PrepareCombo(const DRECT& rect, bool editable);
    void ShowText();
    void ShowCombo();
    void HideText();
    void HideCombo();

private:
    struct Popup {
        OruBaseUnknown_WR dialog, field; // "CellEditorDlg" and its editor or combo
        bool editable = false;           // of a combo
        int modifyId = 0;                // the field's modify notification callback
        std::vector<int> fieldCallbacks, dialogCallbacks;
    };
    void Place(const Popup& popup, const DRECT& rect);
    OruDialog* MakeDialog();
    void Show(Popup& popup);
    void Hide(Popup& popup);
    void Detach(Popup& popup);
    // The subscriptions to the father window and the application, while a popup is shown.
    void Listen();
    void StopListening();
    // The user's actions on the text popup.
    void OnEditorModified();
    void OnEditorTab();
    void OnEditorEnter();
    void OnEditorEscape();
    void OnFocusLost();
    // Commits on the combo popup's close-up, modification and deactivation.
    void OnComboDone();

    OruListEditor& _editor;
    Popup _text, _combo;
    OruBaseUnknown_WR _window; // the father window listened to
    int _windowMovedId = 0, _deactivatedId = 0;
};
