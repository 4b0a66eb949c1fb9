// A list view whose cells are edited in place. Asked to edit a cell (OnEdit, by its controller
// when the cell is activated), it asks the list model (OruIListEditModel) whether the cell is
// editable and opens a popup exactly over the cell: a combo when the model offers values for it
// (OruIListComboEditModel), else a one-line editor. Closing the popup gives the new text back to
// the model, for the edited row or for every selected row.
//
// The popup opens with the key that activated the cell (OruListView::GetCharCode): a typed
// character starts a text with that character, or picks the combo line that matches it; Enter or
// a double click opens the current text, all selected. In the text popup a validated change
// commits and moves one row down, Tab commits and moves one column right, Escape cancels; losing
// the focus, a move of the window and the application's deactivation commit.
//
// Cell geometry is in view pixels (x to the right, y downwards) except GetAbsoluteCellCoords,
// which gives the popup's rectangle on the screen.
#pragma once

#include "DRECT.h"
#include "OruBaseUnknown_WR.h"
#include "OruListView.h"

#include <memory>

class OruDialog;
class OruDlgCombo;
class OruDlgEditor;
class OruDlgFrame;
class OruVizViewer;

class ORUVIEW_API OruListEditor : public OruListView {
    ORU_DECLARE_CLASS(OruListEditor)
public:
    // The popups' dialog is "CellEditorDlg"; it holds "InCellTextEditor" or "InCellCombo".
    static constexpr int TextPopupStyle = 0x504000;
    static constexpr int ComboStyle = 0x40000;
    static constexpr int EditableComboStyle = 0x140000;

    // Under a command: the popups go under the dialog object of the first viewer above it.
    OruListEditor(OruCommand* father, const char* name, int style = 0);
    OruListEditor(OruVizViewer* viewer, const char* name, int style = 0);
    // In a frame: the list gets a 2D viewer "Viewer" of its own filling the frame.
    OruListEditor(OruDlgFrame* frame, const char* name, int style = 0);

    // Virtual operations added, in slot order --------------------------------------------------
    // Opens the popup over the cell; nothing when the cell is not editable.
    virtual void OnEdit(OruBaseUnknown_var object, const OruString& column);
    // Commits the popup's text, records "OnEditDlgUpdated".
    virtual void OnEditDlgUpdated();
    // True puts the text popup in the toolkit's quick edit mode; false here.
    virtual bool IsQuickEditMode();
    // The line's top and height of an object on screen; unchanged when it is not.
    virtual void GetRowBounds(OruBaseUnknown_var object, int& top, int& height);
    // Scrolls a cell partly out of the view into it and gives its left edge and width on screen.
    virtual void AdjustColumnBounds(int& left, int& width);
    virtual HRESULT HideDialog();

    // Overrides ----------------------------------------------------------------------------------
    int IsQuickEditModeAndShiftPressed() override;
    void EndEditionContext() override;
    HRESULT Replay(const char* event, const OruBaseUnknown_var& record) override;
    void SetViewer(OruVizViewer* viewer) override;

    // Cell geometry
    // -------------------------------------------------------------------------------- The 1-based
    // line of an object among the window's lines on screen; 0 when not found.
    void GetItemLineNumber(const OruBaseUnknown_var& object, int& line);
    // A visible column's left edge and width on screen (scrolling the list to show it).
    void GetColumnBounds(const OruString& column, int& left, int& width);
    // The popup's rectangle on the screen for a cell at (left, top), width × height in the view.
    void GetAbsoluteCellCoords(int left, int width, int top, int height, DRECT& rect);

    // State, for the controller and for tests
    // ------------------------------------------------------
    OruDialog* GetBlackBox() const;
    // The popups' dialogs, null until first used.
    OruDialog* GetTextPopup() const;
    OruDialog* GetComboPopup() const;
    OruDlgEditor* GetTextEditor() const;
    OruDlgCombo* GetCombo() const;
    int GetComboMode() const { return _comboMode; }
    int GetEditionContext() const { return _editionContext; }
    int GetRecordLevel() const { return _recordLevel; }
    const OruBaseUnknown_var& GetEditedObject() const { return _editedObject; }
    const OruString& GetEditedColumn() const { return _editedColumn; }

protected:
    ~OruListEditor() override;

private:
    class Popups;
    friend class Popups;

    void Init();
    // The text to commit, when the popup has one (see the source for the rules).
    bool TextToCommit(OruUnicodeString& text);
    void UpdateLabel();
    // SetLabel on every editable selected object when more than one is selected.
    HRESULT UpDateMultiSelection(const OruUnicodeString& text);

    OruBaseUnknown_WR _blackBox;
    int _comboMode = 0;
    OruBaseUnknown_var _editedObject;
    OruString _editedColumn;
    int _recordLevel = 0;
    int _editionContext = 0;

    // What the current edit opened with, and how its popup was left.
    struct Edit {
        bool open = false;            // a popup waits for its commit
        OruUnicodeString openingText; // the cell's text at opening
        unsigned charCode = 0;        // the key that opened it
        bool byCharacter = false;     // a typed character (key-code type 0) opened it
        bool cancelled = false;       // Escape: the commit gives the opening text
        bool leftByTab = false;
        bool closedByEnter = false;
        bool enterSeen = false; // the first Enter of an opening by Enter or double click
    };
    Edit _edit;
    std::unique_ptr<Popups> _popups;
};

using OruListEditor_var = OruVar<OruListEditor>;
