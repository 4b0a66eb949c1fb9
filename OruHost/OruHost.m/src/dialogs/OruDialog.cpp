/*
 * Holds a dialog's title, visibility, sensitivity, geometry, grid constraints and cursor, and
 * reports changes to the installed backend through Changed. The state lives here, so the setters
 * also work with no backend, and the report is then dropped. Setters store first and report
 * afterwards, and apart from the grid constraints they return early when nothing changes.
 * Visibility changes are journalled too, with details that derived classes add in
 * DescribeForJournal.
 */
#include "OruDialog.h"
#include "OruRecord.h"

ORU_IMPLEMENT_CLASS(OruDialog, OruCommand, "OruHost");

namespace {
bool g_multiTouch = false;
}

int OruDialog::IsMultiTouchDisplay() { return g_multiTouch ? 1 : 0; }
void OruDialog::SetMultiTouchDisplay(int on) { g_multiTouch = on != 0; }

OruDialog::OruDialog(OruCommand* father, const char* name, int style)
    : OruCommand(father, name), _style(style) {}

// The derived parts are already destroyed here, so virtual calls the backend makes on this pointer
// stop at OruDialog.
OruDialog::~OruDialog() {
    if (OruDialogBackend* backend = OruDialogBackend::Get())
        backend->DialogDestroyed(this);
}

// Ancestors that are plain commands are skipped, so the result is the nearest dialog above, or
// null at the top of the tree.
OruDialog* OruDialog::GetDialogFather() const {
    for (OruCommand* f = GetFather(); f; f = f->GetFather())
        if (auto* dialog = dynamic_cast<OruDialog*>(f))
            return dialog;
    return nullptr;
}

void OruDialog::Changed(OruDialogBackend::Change change) {
    if (OruDialogBackend* backend = OruDialogBackend::Get())
        backend->DialogChanged(this, change);
}

void OruDialog::WriteJournal(const char* action) {
    OruDialogJournal::Entry entry(action, IsA(), GetName(), _title);
    DescribeForJournal(entry);
    OruDialogJournal::Get().Add(std::move(entry));
}

void OruDialog::DescribeForJournal(OruDialogJournal::Entry&) const {}

void OruDialog::SetTitle(const OruUnicodeString& title) {
    if (title == _title)
        return;
    _title = title;
    Changed(OruDialogBackend::Title);
}

HRESULT OruDialog::SetVisibility(int visibility) {
    if (visibility != Hidden && visibility != Shown && visibility != Popup)
        return E_INVALIDARG;
    if (visibility == _visibility)
        return S_OK;
    // Stored before journalling and reporting, so that both DescribeForJournal and the backend see
    // the new value.
    _visibility = visibility;
    WriteJournal(visibility == Hidden ? "hide" : visibility == Popup ? "popup" : "show");
    Changed(OruDialogBackend::Visibility);
    return S_OK;
}

void OruDialog::SetSensitivity(int sensitivity) {
    if (sensitivity == _sensitivity)
        return;
    _sensitivity = sensitivity;
    Changed(OruDialogBackend::Sensitivity);
}

HRESULT OruDialog::SetRectDimensions(int x, int y, int width, int height) {
    if (width < 0 || height < 0)
        return E_INVALIDARG;
    // Only a change of x or y dispatches WINDOW_MOVED; a pure resize reaches the backend alone.
    bool moved = x != _x || y != _y;
    if (!moved && width == _width && height == _height)
        return S_OK;
    _x = x;
    _y = y;
    _width = width;
    _height = height;
    Changed(OruDialogBackend::Geometry);
    if (moved) {
        // Keeps the dialog alive until the dispatch returns, in case a callback drops the last
        // reference to it.
        OruBaseUnknown_var keep(this);
        DispatchCallbacks(WINDOW_MOVED);
    }
    return S_OK;
}

void OruDialog::GetRectDimensions(int& x, int& y, int& width, int& height) const {
    x = _x;
    y = _y;
    width = _width;
    height = _height;
}

// The backend's answer comes first. Failing that, the positions are summed up the dialog chain: a
// dialog at (10, 20) in a father at (100, 50) gives (110, 70).
void OruDialog::GetScreenOrigin(int& x, int& y) const {
    if (OruDialogBackend* backend = OruDialogBackend::Get())
        if (backend->GetScreenOrigin(const_cast<OruDialog*>(this), x, y))
            return;
    x = y = 0;
    for (const OruDialog* d = this; d; d = d->GetDialogFather()) {
        x += d->_x;
        y += d->_y;
    }
}

// Reports a geometry change even when the values are the same, and dispatches no WINDOW_MOVED.
void OruDialog::SetGridConstraints(int column, int row, int columnSpan, int rowSpan,
                                   int constraint) {
    _grid[0] = column;
    _grid[1] = row;
    _grid[2] = columnSpan;
    _grid[3] = rowSpan;
    _grid[4] = constraint;
    Changed(OruDialogBackend::Geometry);
}

void OruDialog::GetGridConstraints(int& column, int& row, int& columnSpan, int& rowSpan,
                                   int& constraint) const {
    column = _grid[0];
    row = _grid[1];
    columnSpan = _grid[2];
    rowSpan = _grid[3];
    constraint = _grid[4];
}

void OruDialog::SetCursor(int shape) {
    if (shape == _cursor)
        return;
    _cursor = shape;
    Changed(OruDialogBackend::Cursor);
}

// Does nothing unless the main record is capturing, so setters can call it on every change.
void OruDialog::RecordState(OruNotification* notification) {
    OruRecord* record = OruRecord::GetMain();
    if (!record->IsCapture())
        return;
    OruRecordTriggerScope direct(nullptr);
    record->SaveState(this, notification);
}

void OruDialog::Deactivate() {
    OruBaseUnknown_var keep(this);
    DispatchCallbacks(DEACTIVATED);
}
