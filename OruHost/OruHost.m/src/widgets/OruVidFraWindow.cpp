/*
 * A dialog window widget with title, content, button set and optional viewer. Show and Hide
 * journal the change, tell the backend, then tunnel a connection change if there was one. Button
 * presses and the close box only send notifications; the window stays as it is until a handler
 * acts.
 */
#include "OruVidFraWindow.h"
#include "OruDialogJournal.h"
#include "OruNotification.h"
#include "OruVizViewer.h"

ORU_IMPLEMENT_CLASS(OruVidFraWindow, OruVidWidget, "OruHost");

OruVidFraWindow::OruVidFraWindow(OruCommand* father, const char* name)
    : OruVidWidget(father, name) {}

OruNotification* OruVidFraWindow::GetButtonNotification() {
    return OruGetSharedNotification("OruVidFraWindowButtonNotification");
}

OruNotification* OruVidFraWindow::GetCloseNotification() {
    return OruGetSharedNotification("OruVidFraWindowCloseNotification");
}

void OruVidFraWindow::SetTitle(const OruUnicodeString& title) {
    _title = title;
    Changed(OruVidBackend::Text);
}

void OruVidFraWindow::SetContent(OruVidWidget* content) {
    _content = content;
    Changed(OruVidBackend::Content);
}

OruVidWidget* OruVidFraWindow::GetContent() const { return _content.As<OruVidWidget>(); }

void OruVidFraWindow::SetButtons(int buttons, int defaultButton, int escapeButton) {
    _buttons = buttons;
    _default = defaultButton;
    _escape = escapeButton;
    Changed(OruVidBackend::Content);
}

void OruVidFraWindow::SetViewer(OruVizViewer* viewer) {
    _viewer = viewer;
    Changed(OruVidBackend::Content);
}

OruVizViewer* OruVidFraWindow::GetViewer() const {
    // A viewer set on the window wins; without one the search goes up through the father widgets.
    if (auto* viewer = _viewer.As<OruVizViewer>())
        return viewer;
    return OruVidWidget::GetViewer();
}

void OruVidFraWindow::Journal(const char* action) {
    OruDialogJournal::Get().Add(OruDialogJournal::Entry(action, IsA(), GetName(), _title));
}

void OruVidFraWindow::Show() {
    if (_shown)
        return;
    // Must be read before _shown changes, since ConnectionMayHaveChanged compares this old state
    // with the new one.
    bool before = IsConnected() != 0;
    _shown = true;
    Journal("show");
    Changed(OruVidBackend::Visibility);
    ConnectionMayHaveChanged(before);
}

void OruVidFraWindow::Hide() {
    if (!_shown)
        return;
    bool before = IsConnected() != 0;
    _shown = false;
    Journal("hide");
    Changed(OruVidBackend::Visibility);
    ConnectionMayHaveChanged(before);
}

HRESULT OruVidFraWindow::PressButton(int code) {
    // The code must consist of offered bits: with _buttons 6, codes 2, 4 and 6 pass, while 1 gives
    // 1 & 6 = 0 and is refused. Zero needs its own test because it would pass the mask.
    if (code == 0 || (code & _buttons) != code)
        return E_INVALIDARG;
    OruBaseUnknown_var keep(this);
    // Stored before the notification so that handlers can tell which button was pressed.
    _lastButton = code;
    SendNotification(this, GetButtonNotification());
    return S_OK;
}

void OruVidFraWindow::CloseBox() {
    OruBaseUnknown_var keep(this);
    SendNotification(this, GetCloseNotification());
}

void OruVidFraWindow::RequestDestruction() {
    // A second request, also one made from a callback after destruction is under way, does
    // nothing.
    if (IsDestructionRequested() || IsDestroyed())
        return;
    OruBaseUnknown_var keep(this);
    // Callbacks run first, while the window is still whole; the destruction itself is requested
    // after them.
    DispatchCallbacks(DESTRUCTION_REQUESTED);
    RequestDelayedDestruction();
}
