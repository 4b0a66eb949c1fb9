// The list editor's construction, the opening of an edit, the commit of its text and its replay.
// The popups and their events are in OruListEditorPopups.cpp, the cell geometry in
// OruListEditorGeometry.cpp.
#include "OruListEditor.h"
#include "OruListEditorPopups.h"

#include "OruBasicViewController.h"
#include "OruICellSelectionController.h"
#include "OruIListComboEditModel.h"
#include "OruIListEditModel.h"

#include "Oru2DViewer.h"
#include "OruDeviceEvent.h"
#include "OruDlgCombo.h"
#include "OruDlgEditor.h"
#include "OruDlgFrame.h"
#include "OruHostCodes.h"
#include "OruRecord.h"
#include "OruViewer.h"
#include "OruVizViewer.h"

#include <cstring>

ORU_IMPLEMENT_CLASS(OruListEditor, OruListView, ORUVIEW_FRAMEWORK);

namespace {
// The software record level of the editor's popups.
constexpr const char* kRecordLevel = "IR41745_IR41836";

// The search starts with the given command itself and stops at the nearest viewer, even when that
// viewer has no dialog.
OruDialog* DialogOfViewerAbove(OruCommand* start) {
    for (OruCommand* f = start; f; f = f->GetFather())
        if (auto* viewer = dynamic_cast<OruVizViewer*>(f))
            return viewer->GetDialog();
    return nullptr;
}
} // namespace

OruListEditor::OruListEditor(OruCommand* father, const char* name, int style)
    : OruListView(father, name, style) {
    // In an adaptor the view draws in the adaptor's own drawing area, whose dialog places the
    // popups; the viewers above it show the toolkit's window, not the list.
    OruVizViewer* own = GetVIDAdaptorFlag() ? GetViewer() : nullptr;
    _blackBox = own && own->GetDialog() ? own->GetDialog() : DialogOfViewerAbove(father);
    Init();
}

OruListEditor::OruListEditor(OruVizViewer* viewer, const char* name, int style)
    : OruListView(viewer, name, style) {
    _blackBox = viewer ? viewer->GetDialog() : nullptr;
    Init();
}

OruListEditor::OruListEditor(OruDlgFrame* frame, const char* name, int style)
    : OruListView(frame, name, style) {
    if (frame) {
        // A viewer of its own filling the frame, in the window's colour.
        int x = 0, y = 0, w = 0, h = 0;
        frame->GetRectDimensions(x, y, w, h);
        // A frame that has no size yet gives 0, so 640 by 480 stands in for it.
        auto* viewer = new Oru2DViewer(frame, "Viewer", 0x80000, w > 0 ? w : 640, h > 0 ? h : 480);
        viewer->SetDrillSelection(0);
        if (frame->HasGrid())
            viewer->SetGridConstraints(0, 0, 1, 1, 30);
        else
            viewer->SetFrameAttachment(OruDialog::AllSides);
        float r = 0, g = 0, b = 0;
        if (OruVizViewer* viz = viewer->GetVizViewer()) {
            viz->GetTheme().GetColorMapEntry(254, r, g, b);
            viewer->SetBackgroundColor(r, g, b);
        }
        viewer->SetVisibility(OruDialog::Shown);
        // The view was constructed under the frame and moves under the new viewer here, so that it
        // draws inside it.
        Reparent(viewer->GetVizViewer());
        _blackBox = viewer->GetDrawingArea();
    }
    Init();
}

void OruListEditor::Init() {
    // Each constructor ends in Init, because the accessors below use _popups without a null test.
    _popups = std::make_unique<Popups>(*this);
    OruRecord* record = OruRecord::GetMain();
    // A capture notes level 1 in the record and a replay reads it back; a record without the entry
    // counts as level 0. Popups::Detach uses the level to choose between destroying a popup and
    // hiding it.
    if (IsCapture()) {
        _recordLevel = 1;
        record->SetSoftwareRecordLevel(kRecordLevel, 1);
    } else if (IsReplay() && record->GetSoftwareRecordLevel(kRecordLevel, _recordLevel) != S_OK) {
        _recordLevel = 0;
    }
}

// Defined here, where Popups is a complete type, as unique_ptr needs for deleting it.
OruListEditor::~OruListEditor() = default;

OruDialog* OruListEditor::GetBlackBox() const { return _blackBox.As<OruDialog>(); }
OruDialog* OruListEditor::GetTextPopup() const { return _popups->TextDialog(); }
OruDialog* OruListEditor::GetComboPopup() const { return _popups->ComboDialog(); }
// Null until the first text edit has made its popup, and GetCombo likewise for the combo;
// TextToCommit tests for this.
OruDlgEditor* OruListEditor::GetTextEditor() const { return _popups->Editor(); }
OruDlgCombo* OruListEditor::GetCombo() const { return _popups->Combo(); }

void OruListEditor::SetViewer(OruVizViewer* viewer) { OruListView::SetViewer(viewer); }

// While this is false, the text popup opens without quick edit, HideDialog leaves _editionContext
// at 0 and IsQuickEditModeAndShiftPressed returns 0.
bool OruListEditor::IsQuickEditMode() { return false; }

int OruListEditor::IsQuickEditModeAndShiftPressed() {
    return IsQuickEditMode() && _popups->TextDialog() && _editionContext ? 1 : 0;
}

void OruListEditor::EndEditionContext() { _editionContext = 0; }

// Opening ----------------------------------------------------------------------------------------

namespace {
// The line a typed character picks: one equal to it, else the first starting with it, else the
// first containing it; 0 for none.
int LineForCharacter(const OruListValOruUnicodeString& lines, const OruUnicodeString& c) {
    const std::string key = c.ToUTF8();
    for (int i = 1; i <= lines.Size(); ++i)
        if (lines[i].ToUTF8() == key)
            return i;
    for (int i = 1; i <= lines.Size(); ++i)
        if (lines[i].ToUTF8().rfind(key, 0) == 0)
            return i;
    for (int i = 1; i <= lines.Size(); ++i)
        if (lines[i].ToUTF8().find(key) != std::string::npos)
            return i;
    return 0;
}

OruUnicodeString CharacterText(unsigned code) {
    return OruUnicodeString(std::u32string(1, static_cast<char32_t>(code)));
}
} // namespace

void OruListEditor::OnEdit(OruBaseUnknown_var object, const OruString& column) {
    // Nothing is changed before this test, so a refused cell leaves the previous edit's state
    // alone.
    OruIListEditModel_var model(GetModel().Get());
    if (!model || !model->IsEditable(object, column))
        return;
    _editedObject = object;
    _editedColumn = column;
    // Zeroed because the two bounds methods leave their results untouched when the object or the
    // column isn't shown.
    int top = 0, height = 0, left = 0, width = 0;
    // The row comes first: GetRowBounds updates the view, and GetColumnBounds then reads the
    // refreshed layout.
    GetRowBounds(object, top, height);
    GetColumnBounds(column, left, width);
    DRECT rect;
    GetAbsoluteCellCoords(left, width, top, height, rect);

    // A fresh Edit clears the cancelled, Tab and Enter marks of the previous edit, which would
    // otherwise decide this one's commit.
    _edit = Edit();
    _edit.open = true;
    _edit.charCode = GetCharCode();
    _edit.byCharacter = GetKeyCodeType() == OruKeyCodeType::Character;
    // Kept for the whole edit: TextToCommit compares the final text with it, and a cancelled edit
    // falls back to it.
    _edit.openingText = model->GetLabel(object, column);

    OruListValOruUnicodeString values;
    int editable = 0;
    OruIListComboEditModel_var combos(GetModel().Get());
    // The model chooses the kind of popup for each cell: S_OK with its values opens the combo,
    // anything else the text field.
    if (combos && combos->GetComboValues(object, column, values, editable) == S_OK) {
        _comboMode = 1;
        OruDlgCombo* combo = _popups->PrepareCombo(rect, editable != 0);
        combo->SetField(_edit.openingText);
        combo->SetLines(values);
        if (_edit.byCharacter) {
            // A typed character picks a line at once; without a match the field keeps the cell's
            // text.
            const int line = LineForCharacter(values, CharacterText(_edit.charCode));
            if (line)
                combo->SetField(values[line]);
        }
        _popups->ShowCombo();
        return;
    }
    _comboMode = 0;
    OruDlgEditor* editor = _popups->PrepareText(rect, IsQuickEditMode());
    // A typed character replaces the cell's text. Enter, code 13, opens the popup with the old
    // text selected instead, so the next key typed overwrites it.
    if (_edit.byCharacter && _edit.charCode != 13) {
        editor->SetText(CharacterText(_edit.charCode)); // the caret after it
    } else {
        editor->SetText(_edit.openingText);
        editor->SelectAll();
    }
    _popups->ShowText();
    _editionContext = 1;
    // Hidden after the text popup is shown: Hide stops the listening when it finds neither popup
    // visible, and the text edit still needs it.
    _popups->HideCombo();
}

// Commit -----------------------------------------------------------------------------------------

bool OruListEditor::TextToCommit(OruUnicodeString& text) {
    // Returns true when text should be written. It reads the popup's field, so it has to run
    // before the edit is marked closed.
    if (!_edit.open)
        return false;
    const OruUnicodeString typed = CharacterText(_edit.charCode);
    if (_comboMode) {
        OruDlgCombo* combo = _popups->Combo();
        if (!combo)
            return false;
        text = _edit.cancelled ? _edit.openingText : combo->GetField();
        if (!(text == _edit.openingText)) // a field changed from the cell's text
            return true;
        // From here on the text equals the cell's. It can still be worth writing when a character
        // opened the edit, since with several rows selected the others may hold different texts.
        if (!_edit.byCharacter)
            return false;
        if (text == typed)
            return true;
        const std::string key = typed.ToUTF8();
        for (const OruUnicodeString& line : combo->GetLines())
            if (line.ToUTF8().find(key) != std::string::npos)
                return true;
        return false;
    }
    OruDlgEditor* editor = _popups->Editor();
    if (!editor)
        return false;
    text = _edit.cancelled ? _edit.openingText : editor->GetText();
    if (!(text == _edit.openingText))
        return true;
    // The unchanged text is written when it is just the character that opened the edit. In a cell
    // holding "7", typing 7 and then Enter writes "7" again, while leaving by Tab writes nothing.
    return !_edit.leftByTab && _edit.byCharacter && text == typed;
}

HRESULT OruListEditor::UpDateMultiSelection(const OruUnicodeString& text) {
    OruIViewController_var controller = GetController();
    auto* basic = dynamic_cast<OruBasicViewController*>(GetStablePointer(controller.Get()));
    OruIListEditModel_var model(GetModel().Get());
    if (!basic || !model)
        return E_FAIL;
    OruListValOruBaseUnknown_var selection;
    basic->GetSelection(selection);
    // E_FAIL tells UpdateLabel to write the edited object alone; S_OK means that the selection has
    // been handled here.
    if (selection.Size() <= 1)
        return E_FAIL;
    for (int i = 1; i <= selection.Size(); ++i)
        if (model->IsEditable(selection[i], _editedColumn))
            model->SetLabel(selection[i], _editedColumn, text);
    return S_OK;
}

void OruListEditor::UpdateLabel() {
    OruUnicodeString text;
    // The order of the tests matters: the text is settled first, then offered to the whole
    // selection, and the single object is written when there was no multiple selection.
    if (TextToCommit(text) && UpDateMultiSelection(text) != S_OK && _editedObject)
        if (OruIListEditModel_var model{GetModel().Get()})
            model->SetLabel(_editedObject, _editedColumn, text);
    // Cleared before hiding, because hiding takes the focus away and the popup handlers would
    // otherwise commit a second time.
    _edit.open = false;
    HideDialog();
    Invalidate();
    Update();
}

void OruListEditor::OnEditDlgUpdated() {
    // The name must match the one Replay compares with. Replay calls UpdateLabel directly, so a
    // replayed commit isn't recorded again.
    Record("OnEditDlgUpdated", OruBaseUnknown_var(), OruString());
    UpdateLabel();
}

HRESULT OruListEditor::HideDialog() {
    if (_comboMode)
        _popups->HideCombo();
    _popups->HideText();
    _editionContext = 0;
    // In quick edit the context survives the closing if the Range modifier is held, so it is set
    // again after the reset above.
    if (IsQuickEditMode())
        if (OruDeviceEvent* event = GetDeviceEvent())
            if (event->GetModifier() & OruModifier::Range)
                _editionContext = 1;
    return S_OK;
}

HRESULT OruListEditor::Replay(const char* event, const OruBaseUnknown_var& record) {
    // The null test guards strcmp; other events go to OruListView.
    if (event && std::strcmp(event, "OnEditDlgUpdated") == 0) {
        UpdateLabel();
        return S_OK;
    }
    return OruListView::Replay(event, record);
}
