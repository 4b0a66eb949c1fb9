// A dialog object of the dialog toolkit: a command with a title, a visibility, a sensitivity, a
// rectangle, a place in its frame's layout and a pointer shape. Every change is told to the
// installed backend (OruDialogBackend); showing and hiding are written in OruDialogJournal.
//
// Events (callbacks on the dialog): WINDOW_MOVED when its position changes, DEACTIVATED when the
// backend reports that the window lost the activation (Deactivate).
#pragma once

#include "OruCommand.h"
#include "OruDialogBackend.h"
#include "OruDialogJournal.h"
#include "OruHostExport.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class ORUHOST_API OruDialog : public OruCommand {
    ORU_DECLARE_CLASS(OruDialog)
public:
    enum Visibility { Hidden = 0, Shown = 1, Popup = 2 };
    static constexpr int Sensitive = 0;
    static constexpr int Insensitive = 16;
    static constexpr const char* WINDOW_MOVED = "OruDialogWindowMovedEvt";
    static constexpr const char* DEACTIVATED = "OruDialogDeactivatedEvt";
    // Frame attachment sides.
    enum Side { Top = 1, Bottom = 2, LeftSide = 4, RightSide = 8, AllSides = 15 };

    OruDialog(OruCommand* father, const char* name, int style = 0);

    int GetStyle() const { return _style; }
    // The first father that is a dialog, or null.
    OruDialog* GetDialogFather() const;

    void SetTitle(const OruUnicodeString& title);
    const OruUnicodeString& GetTitle() const { return _title; }

    // Hidden, Shown or Popup (shown at the pointer); other values give E_INVALIDARG.
    virtual HRESULT SetVisibility(int visibility);
    int GetVisibility() const { return _visibility; }
    bool IsVisible() const { return _visibility != Hidden; }

    // Insensitive (16) greys the dialog out; any other value makes it sensitive.
    void SetSensitivity(int sensitivity);
    int GetSensitivity() const { return _sensitivity; }
    bool IsSensitive() const { return _sensitivity != Insensitive; }

    // Pixels, relative to the father dialog's client origin (the screen for a dialog without a
    // dialog father). Negative sizes give E_INVALIDARG.
    HRESULT SetRectDimensions(int x, int y, int width, int height);
    void GetRectDimensions(int& x, int& y, int& width, int& height) const;
    // The client origin on the screen: the backend's answer, else the positions summed up the
    // dialog fathers.
    void GetScreenOrigin(int& x, int& y) const;

    // Place in a frame: a grid cell with spans and a constraint word, or sides attached to the
    // frame (AllSides: the dialog fills its frame).
    void SetGridConstraints(int column, int row, int columnSpan, int rowSpan, int constraint);
    void GetGridConstraints(int& column, int& row, int& columnSpan, int& rowSpan,
                            int& constraint) const;
    void SetFrameAttachment(int sides) { _attachment = sides; }
    int GetFrameAttachment() const { return _attachment; }

    // Pointer shape over the dialog (OruPointerShape).
    void SetCursor(int shape);
    int GetCursor() const { return _cursor; }
    void ResetCursor() { SetCursor(0); }

    // The backend reports that the window lost the activation.
    void Deactivate();

    // Whether the display is a multi-touch one (the backend says so; 0 by default).
    static int IsMultiTouchDisplay();
    static void SetMultiTouchDisplay(int on);

    // Whatever the backend keeps for this dialog.
    void SetBackendData(void* data) { _backendData = data; }
    void* GetBackendData() const { return _backendData; }

protected:
    ~OruDialog() override;
    void Changed(OruDialogBackend::Change change);
    // Writes an entry of this dialog with the action; subclasses add their text and items.
    void WriteJournal(const char* action);
    virtual void DescribeForJournal(OruDialogJournal::Entry& entry) const;
    // While the host records, saves this dialog's state for notification (SaveState) as an entry
    // of its own, restored on the dialog at replay rather than through a pointer event.
    void RecordState(OruNotification* notification);

private:
    OruUnicodeString _title;
    int _style;
    int _visibility = Hidden;
    int _sensitivity = Sensitive;
    int _x = 0, _y = 0, _width = 0, _height = 0;
    int _grid[5] = {0, 0, 1, 1, 0};
    int _attachment = 0;
    int _cursor = 0;
    void* _backendData = nullptr;
};
