/*
 * The common base of the widgets: geometry, grid cell, visibility, sensitivity, tooltip text and
 * activation. Setters store a value and report the kind of change to the backend, if one is
 * installed. Information about geometry, connection and layout is tunnelled down through the child
 * widgets, while viewer, density and connection are found by asking up through the fathers. A
 * click ends in SendActivate, which publishes a mouse event and notifies listeners.
 */
#include "OruVidWidget.h"
#include "OruGraphicWindow.h"
#include "OruHostCodes.h"
#include "OruMouseEvent.h"
#include "OruNotification.h"
#include "OruVidTooltipFrame.h"
#include "OruVizViewer.h"

ORU_IMPLEMENT_CLASS(OruVidWidget, OruCommand, "OruHost");

namespace {
OruDeviceEvent_var& CurrentEvent() {
    // Never freed, so the event reference is not torn down at program exit.
    static auto* event = new OruDeviceEvent_var;
    return *event;
}
} // namespace

OruVidWidget::OruVidWidget(OruCommand* father, const char* name) : OruCommand(father, name) {}

OruVidWidget::~OruVidWidget() {
    // Derived parts are already destroyed here, so the backend can use the pointer to find its own
    // data but not to query the former derived class.
    if (OruVidBackend* backend = OruVidBackend::Get())
        backend->WidgetDestroyed(this);
}

OruVidWidget* OruVidWidget::GetWidgetFather() const {
    // Skips commands that are not widgets, so a widget below a plain command still finds the
    // widget above it.
    for (OruCommand* f = GetFather(); f; f = f->GetFather())
        if (auto* widget = dynamic_cast<OruVidWidget*>(f))
            return widget;
    return nullptr;
}

void OruVidWidget::Changed(OruVidBackend::Change change) {
    if (OruVidBackend* backend = OruVidBackend::Get())
        backend->WidgetChanged(this, change);
}

void OruVidWidget::SetTranslation(float x, float y) {
    // An unchanged position reports nothing, which spares the subtree a needless tunnel.
    if (x == _x && y == _y)
        return;
    _x = x;
    _y = y;
    Changed(OruVidBackend::Geometry);
    TunnelInformation(GeometryInfo);
}

void OruVidWidget::GetTranslation(float& x, float& y) const {
    x = _x;
    y = _y;
}

void OruVidWidget::GetAbsoluteTranslation(float& x, float& y) const {
    x = y = 0;
    // Stops before the topmost widget, whose own translation is left out. With a root at (100,
    // 100), a panel at (10, 20) and a button at (5, 5), the button gives (15, 25).
    for (const OruVidWidget* w = this; w && w->GetWidgetFather(); w = w->GetWidgetFather()) {
        x += w->_x;
        y += w->_y;
    }
}

HRESULT OruVidWidget::SetDimension(float width, float height) {
    // Refuses a negative size before anything is stored; zero is allowed.
    if (width < 0 || height < 0)
        return E_INVALIDARG;
    if (width == _width && height == _height)
        return S_OK;
    _width = width;
    _height = height;
    Changed(OruVidBackend::Geometry);
    TunnelInformation(GeometryInfo);
    return S_OK;
}

void OruVidWidget::GetDimension(float& width, float& height) const {
    width = _width;
    height = _height;
}

HRESULT OruVidWidget::SetMinimumDimension(float width, float height) {
    if (width < 0 || height < 0)
        return E_INVALIDARG;
    // The minimum is only recorded: the current dimension is not enlarged to meet it, and children
    // are not informed.
    _minWidth = width;
    _minHeight = height;
    Changed(OruVidBackend::Geometry);
    return S_OK;
}

void OruVidWidget::GetMinimumDimension(float& width, float& height) const {
    width = _minWidth;
    height = _minHeight;
}

void OruVidWidget::SetGridPosition(int column, int row, int columnSpan, int rowSpan) {
    _grid[0] = column;
    _grid[1] = row;
    _grid[2] = columnSpan;
    _grid[3] = rowSpan;
    Changed(OruVidBackend::Geometry);
}

void OruVidWidget::GetGridPosition(int& column, int& row, int& columnSpan, int& rowSpan) const {
    column = _grid[0];
    row = _grid[1];
    columnSpan = _grid[2];
    rowSpan = _grid[3];
}

void OruVidWidget::SetStretch(int horizontal, int vertical) {
    _stretch[0] = horizontal;
    _stretch[1] = vertical;
    Changed(OruVidBackend::Geometry);
}

void OruVidWidget::GetStretch(int& horizontal, int& vertical) const {
    horizontal = _stretch[0];
    vertical = _stretch[1];
}

void OruVidWidget::SetVisibility(int visible) {
    if ((visible != 0) == _visible)
        return;
    // Taken before _visible changes, for the comparison in ConnectionMayHaveChanged.
    bool before = IsConnected() != 0;
    _visible = visible != 0;
    Changed(OruVidBackend::Visibility);
    ConnectionMayHaveChanged(before);
}

int OruVidWidget::IsConnected() const {
    // One hidden widget on the way up disconnects everything below it; at the top, IsRootConnected
    // decides.
    if (!_visible)
        return 0;
    OruVidWidget* father = GetWidgetFather();
    return father ? father->IsConnected() : (IsRootConnected() ? 1 : 0);
}

void OruVidWidget::ConnectionMayHaveChanged(bool before) {
    // Stays quiet when the answer is the same, for instance when a widget is shown inside a father
    // that is still hidden.
    if ((IsConnected() != 0) != before)
        TunnelInformation(ConnectionInfo);
}

void OruVidWidget::SetTooltip(const OruUnicodeString& text) {
    _tooltip = text;
    Changed(OruVidBackend::Text);
}

void OruVidWidget::SetSensitivity(int sensitive) {
    _sensitive = sensitive != 0;
    Changed(OruVidBackend::State);
}

HRESULT OruVidWidget::GetPaletteColor(int role, float& r, float& g, float& b) const {
    if (role != 1 && role != 2)
        return E_INVALIDARG;
    // Role 1 reads colour map entry 254 and role 2 entry 253, from the viewer if there is one and
    // otherwise from the Light theme.
    int entry = role == 1 ? 254 : 253;
    if (OruVizViewer* viewer = GetViewer())
        return viewer->GetColorMapEntry(entry, r, g, b);
    OruGraphicTheme::Get(OruGraphicTheme::Light).GetColorMapEntry(entry, r, g, b);
    return S_OK;
}

OruVizViewer* OruVidWidget::GetViewer() const {
    OruVidWidget* father = GetWidgetFather();
    // Virtual dispatch at each step lets a father with its own viewer end the search.
    return father ? father->GetViewer() : nullptr;
}

float OruVidWidget::GetDensity() const {
    OruVizViewer* viewer = GetViewer();
    // Without a viewer, one unit counts as one pixel.
    return viewer ? viewer->GetSupport()->GetDensity() : 1.0f;
}

void OruVidWidget::TunnelInformation(int type) {
    // Overrides in the subtree may run code that releases this widget; the reference holds it
    // until the loop ends.
    OruBaseUnknown_var keep(this);
    // The count is read again on each turn, so a child removed on the way does not lead past the
    // end.
    for (int i = 0; i < GetChildCount(); ++i) {
        auto* child = dynamic_cast<OruVidWidget*>(GetChildFromChildNumber(i));
        // A hidden child stays disconnected whatever happens above it.
        if (child && (type != ConnectionInfo || child->GetVisibility()))
            child->TunnelInformation(type);
    }
}

// Sends LayoutInfo to the children; the backend gets no Changed call from here.
void OruVidWidget::Update() { TunnelInformation(LayoutInfo); }

OruNotification* OruVidWidget::GetActivateNotification() {
    return OruGetSharedNotification("OruVidWidgetActivateNotification");
}

OruDeviceEvent* OruVidWidget::GetCurrentEvent() { return CurrentEvent(); }

void OruVidWidget::SendActivate(int modifiers) {
    OruBaseUnknown_var keep(this);
    // Done before listeners are notified, so a tooltip launched by a handler is not hidden by the
    // same click.
    OruVidTooltipFrame::Get().UserClicked(false); // a click anywhere may hide it
    float x, y;
    GetAbsoluteTranslation(x, y);
    // The event carries the widget's own position, cut to whole numbers, not the pointer's. It is
    // set before the notification so handlers can read it with GetCurrentEvent, and it stays
    // current until the next activation replaces it.
    CurrentEvent() = OruAdopt<OruDeviceEvent>(new OruMouseEvent(
        OruMouseEvent::ButtonRelease, int(x), int(y), OruMouseButton::Left, modifiers));
    SendNotification(this, GetActivateNotification());
}
