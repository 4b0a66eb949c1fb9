/*
 * Makes, places, shows and hides the cell editor's two popups, one with a text field and one with
 * a combo, and turns their events into commits. A popup is made by its first Prepare call and
 * reused until Detach. While one is shown, moving the window or deactivating the application also
 * ends the edit. Commits go through the editor's OnEditDlgUpdated, which closes the edit, so
 * events that arrive later find it closed.
 */
#include "OruListEditorPopups.h"

#include "OruApplication.h"
#include "OruDlgCombo.h"
#include "OruDlgEditor.h"

#include <algorithm>
#include <utility>

namespace {
constexpr const char* kDialogName = "CellEditorDlg";

// The window a dialog lies in: its topmost dialog father.
OruDialog* WindowOf(OruDialog* dialog) {
    while (dialog && dialog->GetDialogFather())
        dialog = dialog->GetDialogFather();
    return dialog;
}
} // namespace

OruListEditor::Popups::~Popups() {
    // The callbacks capture this object, so they must be removed before it goes.
    StopListening();
    Detach(_text);
    Detach(_combo);
}

OruDlgEditor* OruListEditor::Popups::Editor() const { return _text.field.As<OruDlgEditor>(); }
OruDlgCombo* OruListEditor::Popups::Combo() const { return _combo.field.As<OruDlgCombo>(); }

OruDialog* OruListEditor::Popups::MakeDialog() {
    // Without a black box the editor itself becomes the father.
    OruCommand* father = _editor.GetBlackBox();
    return new OruDialog(father ? father : &_editor, kDialogName, TextPopupStyle);
}

void OruListEditor::Popups::Place(const Popup& popup, const DRECT& rect) {
    auto* dialog = popup.dialog.As<OruDialog>();
    auto* field = popup.field.As<OruDialog>();
    if (!dialog || !field)
        return;
    // The rectangle is on the screen; a dialog is placed in its father's client pixels.
    int fx = 0, fy = 0;
    // With the father's origin at 300 and the cell at 500 on the screen, the dialog goes to 200.
    // Without a dialog father the screen position is used as it is.
    if (OruDialog* father = dialog->GetDialogFather())
        father->GetScreenOrigin(fx, fy);
    dialog->SetRectDimensions(rect.x - fx, rect.y - fy, std::max(rect.width, 0),
                              std::max(rect.height, 0));
    // The field fills its dialog, so it starts at 0, 0 and takes the same size; negative sizes
    // become 0 in both.
    field->SetRectDimensions(0, 0, std::max(rect.width, 0), std::max(rect.height, 0));
}

OruDlgEditor* OruListEditor::Popups::PrepareText(const DRECT& rect, bool quickEdit) {
    if (!Editor()) {
        OruDialog* dialog = MakeDialog();
        auto* editor = new OruDlgEditor(dialog, "InCellTextEditor");
        _text.dialog = dialog;
        _text.field = editor;
        // The id is kept because Detach needs it to remove this callback.
        _text.modifyId = editor->AddAnalyseNotificationCB(
            editor, OruDlgEditor::GetModifyNotification(),
            [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                OnEditorModified();
                return 1;
            });
        // Pairs each event with its handler. The lambda below copies the method pointer, since the
        // loop variable is gone by the time the event comes.
        const std::pair<const char*, void (Popups::*)()> events[] = {
            {OruDlgEditor::TAB, &Popups::OnEditorTab},
            {OruDlgEditor::ENTER, &Popups::OnEditorEnter},
            {OruDlgEditor::ESCAPE, &Popups::OnEditorEscape},
            {OruDlgEditor::FOCUS_LOST, &Popups::OnFocusLost}};
        for (const auto& event : events)
            _text.fieldCallbacks.push_back(_editor.AddCallback(
                editor, event.first,
                [this, method = event.second](const OruCallbackInfo&) { (this->*method)(); }));
    }
    OruDlgEditor* editor = Editor();
    editor->SetQuickEditMode(quickEdit ? 1 : 0);
    // The popup is reused, so the previous edit's text is cleared before OnEdit sets the new one.
    editor->SetText(OruUnicodeString());
    Place(_text, rect);
    return editor;
}

OruDlgCombo* OruListEditor::Popups::PrepareCombo(const DRECT& rect, bool editable) {
    // A combo's style is fixed when it is made: one of the other kind is made anew.
    if (Combo() && _combo.editable != editable)
        Detach(_combo);
    // Detach empties _combo, so this also holds after a change of kind.
    if (!Combo()) {
        OruDialog* dialog = MakeDialog();
        auto* combo =
            new OruDlgCombo(dialog, "InCellCombo", editable ? EditableComboStyle : ComboStyle);
        _combo.dialog = dialog;
        _combo.field = combo;
        _combo.editable = editable;
        _combo.modifyId = combo->AddAnalyseNotificationCB(
            combo, OruDlgCombo::GetModifyNotification(),
            [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                OnComboDone();
                return 1;
            });
        // One closing can raise more than one of these events; the first commits, and OnComboDone
        // ignores the rest because the edit is closed by then.
        auto done = [this](const OruCallbackInfo&) { OnComboDone(); };
        _combo.fieldCallbacks.push_back(_editor.AddCallback(combo, OruDlgCombo::CLOSE_UP, done));
        _combo.fieldCallbacks.push_back(_editor.AddCallback(combo, OruDialog::DEACTIVATED, done));
        _combo.dialogCallbacks.push_back(_editor.AddCallback(dialog, OruDialog::DEACTIVATED, done));
    }
    OruDlgCombo* combo = Combo();
    // Removes the lines and the field left by the previous cell before OnEdit fills in the new
    // ones.
    combo->SetLines(OruListValOruUnicodeString());
    combo->SetField(OruUnicodeString());
    Place(_combo, rect);
    return combo;
}

void OruListEditor::Popups::Show(Popup& popup) {
    if (auto* dialog = popup.dialog.As<OruDialog>())
        dialog->SetVisibility(OruDialog::Shown);
    if (auto* field = popup.field.As<OruDialog>())
        field->SetVisibility(OruDialog::Shown);
    // Does nothing if the callbacks are already in place, so showing a popup twice doesn't
    // register them twice.
    Listen();
}

void OruListEditor::Popups::Hide(Popup& popup) {
    if (auto* field = popup.field.As<OruDialog>())
        field->SetVisibility(OruDialog::Hidden);
    if (auto* dialog = popup.dialog.As<OruDialog>())
        dialog->SetVisibility(OruDialog::Hidden);
    const auto shown = [](const Popup& p) {
        auto* d = p.dialog.As<OruDialog>();
        return d && d->IsVisible();
    };
    // Both popups share the window and application callbacks, so these stay until neither popup is
    // visible.
    if (!shown(_text) && !shown(_combo))
        StopListening();
}

void OruListEditor::Popups::ShowText() { Show(_text); }
void OruListEditor::Popups::ShowCombo() { Show(_combo); }
void OruListEditor::Popups::HideText() { Hide(_text); }
void OruListEditor::Popups::HideCombo() { Hide(_combo); }

void OruListEditor::Popups::Detach(Popup& popup) {
    auto* dialog = popup.dialog.As<OruDialog>();
    if (auto* field = popup.field.As<OruDialog>()) {
        // The callbacks go first, so that hiding the popup below can't start a commit.
        field->RemoveAnalyseNotificationCB(popup.modifyId);
        for (int id : popup.fieldCallbacks)
            _editor.RemoveCallback(field, id);
    }
    if (dialog) {
        for (int id : popup.dialogCallbacks)
            _editor.RemoveCallback(dialog, id);
        // While recording the popup goes with the editor, so that a replay makes it anew.
        if (_editor.GetRecordLevel() == 1) {
            dialog->RequestDelayedDestruction();
        } else {
            if (auto* field = popup.field.As<OruDialog>())
                field->SetVisibility(OruDialog::Hidden);
            dialog->SetVisibility(OruDialog::Hidden);
        }
    }
    // With the handles and ids emptied, Editor or Combo returns null and the next Prepare call
    // makes a new popup.
    popup = Popup();
}

// Listening while shown --------------------------------------------------------------------------

void OruListEditor::Popups::Listen() {
    // The application callback's id doubles as the sign that listening is on, so StopListening
    // must set it back to 0.
    if (_deactivatedId)
        return;
    auto commit = [this](const OruCallbackInfo&) {
        if (_editor.GetComboMode())
            OnComboDone();
        else
            OnFocusLost();
    };
    // With no black box there is no window to follow, and the application callback alone is
    // registered.
    if (OruDialog* window = WindowOf(_editor.GetBlackBox())) {
        // Remembered so that StopListening removes the callback from this same window, whatever
        // the black box is by then.
        _window = window;
        _windowMovedId = _editor.AddCallback(window, OruDialog::WINDOW_MOVED, commit);
    }
    _deactivatedId = _editor.AddCallback(&OruApplication::Get(), OruApplication::DEACTIVATED,
                                         [this](const OruCallbackInfo&) {
                                             // A text edit commits directly here, without the step
                                             // down that OnFocusLost may add.
                                             if (_editor.GetComboMode())
                                                 OnComboDone();
                                             else
                                                 _editor.OnEditDlgUpdated();
                                         });
}

void OruListEditor::Popups::StopListening() {
    if (auto* window = _window.As<OruDialog>(); window && _windowMovedId)
        _editor.RemoveCallback(window, _windowMovedId);
    if (_deactivatedId)
        _editor.RemoveCallback(&OruApplication::Get(), _deactivatedId);
    // Cleared even if the window handle no longer gives a dialog, so that the next Listen starts
    // afresh.
    _window.Reset();
    _windowMovedId = _deactivatedId = 0;
}

// The user's actions -----------------------------------------------------------------------------

void OruListEditor::Popups::OnEditorModified() {
    if (!_editor._edit.open)
        return;
    // The commit comes before the move, because UpDateMultiSelection reads the selection as it
    // stands at that moment.
    _editor.OnEditDlgUpdated();
    _editor.DecalToPosition(0, 1);
}

void OruListEditor::Popups::OnEditorTab() {
    if (!_editor._edit.open)
        return;
    // Set before the commit, where TextToCommit reads it.
    _editor._edit.leftByTab = true;
    _editor.OnEditDlgUpdated();
    _editor.DecalToPosition(1, 0);
}

void OruListEditor::Popups::OnEditorEnter() {
    Edit& edit = _editor._edit;
    if (!edit.open)
        return;
    // When Enter opened the popup, the first Enter the field reports is swallowed and the second
    // one closes it. After opening with any other character, the first Enter closes.
    if (edit.charCode == 13 && !edit.enterSeen) {
        edit.enterSeen = true; // the Enter that opened the popup
        return;
    }
    // Set before hiding, since the loss of focus can run OnFocusLost at once and it reads this
    // mark.
    edit.closedByEnter = true;
    HideText();
    // If hiding has already raised the event, the edit is closed and this call returns at once;
    // otherwise it does the commit.
    OnFocusLost(); // hiding takes the focus away
}

void OruListEditor::Popups::OnEditorEscape() {
    if (!_editor._edit.open)
        return;
    // Marked before hiding for the same reason: the commit must see it and take the opening text
    // in place of the typed one.
    _editor._edit.cancelled = true;
    HideText();
    OnFocusLost();
}

void OruListEditor::Popups::OnFocusLost() {
    Edit& edit = _editor._edit;
    if (!edit.open)
        return;
    OruDlgEditor* editor = Editor();
    // True when Enter closed a field holding just the character that opened it. Typing 7 and then
    // Enter steps down, while 75 and Enter doesn't. The length is tested first because an empty
    // text has no character 0.
    const bool moveDown = edit.closedByEnter && editor &&
                          editor->GetText().GetLengthInChar() == 1 &&
                          editor->GetText()[0] == static_cast<char32_t>(edit.charCode);
    // Closes the edit, so moveDown is worked out above, from the field as the user left it.
    _editor.OnEditDlgUpdated();
    if (moveDown)
        _editor.DecalToPosition(0, 1);
}

void OruListEditor::Popups::OnComboDone() {
    // The combo's closing, its deactivation and the shared listeners all lead here; the test lets
    // one commit through per edit.
    if (_editor._edit.open)
        _editor.OnEditDlgUpdated();
}
