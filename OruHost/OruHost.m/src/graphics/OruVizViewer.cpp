/*
 * Holds the state of a viewer and connects its viewpoints, listeners, backend peer and input
 * router. Changes to size, colours, font or viewpoints end in a redraw request that the peer is
 * told of; the painting happens later, when a render is passed to Draw. Picking runs that same
 * pass with a pick render, so what can be hit follows what is visible. The Inject calls hand raw
 * input to the router, which calls back for picks, the pointer position, the current event and
 * listener dispatch.
 */
#include "OruVizViewer.h"
#include "Oru2DViewpoint.h"
#include "Oru3DViewpoint.h"
#include "OruBaseUnknown_WR.h"
#include "OruDeviceEvent.h"
#include "OruDialog.h"
#include "OruFixedMetricFont.h"
#include "OruGraphicWindow.h"
#include "OruKeybdEvent.h"
#include "OruPickRender.h"
#include "OruRender.h"
#include "OruVidTooltipFrame.h"
#include "OruVizInputRouter.h"
#include "OruVizViewerPeer.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruVizViewer, OruCommand, "OruHost");

namespace {
// The object is never deleted, so it can still be used by code that runs during static
// destruction.
OruBaseUnknown_WR& SelectedViewer() {
    static auto* selected = new OruBaseUnknown_WR;
    return *selected;
}

struct Color {
    float r, g, b;
    // Compares exactly; any difference in a component counts as a new colour.
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b; }
};
} // namespace

struct OruVizViewer::Impl {
    explicit Impl(OruVizViewer* viewer) : router(viewer) {}

    int width = 0, height = 0;
    // -1, -1 means that the pointer is outside the viewer.
    int mouseX = -1, mouseY = -1;
    OruGraphicWindow_var window = OruAdopt(new OruGraphicWindow);
    // 96 pixels per inch over 25.4 mm per inch, about 3.78 pixels per millimetre.
    float pixelsPerMM = 96.0f / 25.4f;
    int antiAliasing = 0;
    Oru3DViewpoint_var main3D = OruAdopt(new Oru3DViewpoint);
    Oru2DViewpoint_var overlay = OruAdopt(new Oru2DViewpoint);
    std::vector<OruViewpoint_var> viewpoints; // in the order added
    OruBaseUnknown_WR mainViewpoint;
    int cursor = 0;
    OruGraphicTheme::Kind theme = OruGraphicTheme::Light;
    Color foreground{0, 0, 0}, background{1, 1, 1}; // entries 253 and 254
    OruCharacterFont_var font = OruAdopt<OruCharacterFont>(new OruFixedMetricFont);
    OruBaseUnknown_WR dialog;
    // Set by Draw() and cleared by a pass whose render is a draw render.
    bool redrawRequested = false;
    int redrawCount = 0;
    struct Listener {
        OruIVisuEventListener_var listener;
        int position;
    };
    std::vector<Listener> listeners; // sorted by position, stable
    OruDeviceEvent_var current;
    // Not owned: the destructor notifies the peer but does not delete it.
    OruVizViewerPeer* peer = nullptr;
    // Declared last, so it is destroyed first: its pending hold is cancelled while the other
    // members still exist.
    OruVizInputRouter router;
};

OruVizViewer::OruVizViewer(OruCommand* father, const char* name, int width, int height)
    : OruCommand(father, name), _impl(new Impl(this)) {
    // A size below 1 is raised to 1 here, whereas SetGraphicSize refuses it.
    _impl->width = std::max(width, 1);
    _impl->height = std::max(height, 1);
    _impl->main3D->SetPriority(0);
    // The two built-in viewpoints are tied to the viewer directly and are not in the viewpoints
    // list. AddViewpoint therefore refuses them, as they already have a viewer, and
    // RemoveViewpoint does not find them.
    _impl->main3D->_viewer = this;
    _impl->overlay->_viewer = this;
    _impl->overlay->SetFrame(0, static_cast<float>(_impl->height), 1, 1);
    const OruGraphicTheme& theme = OruGraphicTheme::Get(_impl->theme);
    // The colours are copied out of the theme, so SetColorMapEntry can later change them for this
    // viewer alone.
    theme.GetColorMapEntry(253, _impl->foreground.r, _impl->foreground.g, _impl->foreground.b);
    theme.GetColorMapEntry(254, _impl->background.r, _impl->background.g, _impl->background.b);
}

OruVizViewer::~OruVizViewer() {
    if (_impl->peer)
        _impl->peer->ViewerDestroyed();
    // Cleared before the callbacks run, so a redraw or cursor change they cause no longer reaches
    // the peer.
    _impl->peer = nullptr;
    DispatchCallbacks(VIEWER_DESTROYED);
    // Others may still hold these viewpoints, so their back pointers must not outlive the viewer.
    // The private state goes last because the callbacks above can still call methods that use it.
    for (auto& v : _impl->viewpoints)
        v->_viewer = nullptr;
    _impl->main3D->_viewer = nullptr;
    _impl->overlay->_viewer = nullptr;
    delete _impl;
}

// Geometry ---------------------------------------------------------------------------------------

void OruVizViewer::GetGraphicSize(int& width, int& height) const {
    width = _impl->width;
    height = _impl->height;
}

HRESULT OruVizViewer::SetGraphicSize(int width, int height) {
    if (width < 1 || height < 1)
        return E_INVALIDARG;
    if (width == _impl->width && height == _impl->height)
        return S_OK;
    _impl->width = width;
    _impl->height = height;
    // The overlay frame depends on the height, so it has to be set again before the resize
    // callbacks and the redraw.
    _impl->overlay->SetFrame(0, static_cast<float>(height), 1, 1);
    // A resize callback may release the viewer; this reference keeps it alive for the Draw that
    // follows.
    OruBaseUnknown_var keep(this);
    _impl->window->DispatchCallbacks(OruGraphicWindow::GRAPHICWINDOW_RESIZE);
    Draw();
    return S_OK;
}

HRESULT OruVizViewer::GetMousePosition(int& x, int& y) const {
    x = _impl->mouseX;
    y = _impl->mouseY;
    // The coordinates are written even on failure, and the router relies on that: it ignores the
    // result and uses the -1, -1.
    return x < 0 || y < 0 ? E_FAIL : S_OK;
}

void OruVizViewer::SetMousePosition(int x, int y) {
    // PointerAt only records a position that came in as input; this call also has the peer move
    // the real pointer.
    PointerAt(x, y);
    if (_impl->peer)
        _impl->peer->PointerWarped(x, y);
}

void OruVizViewer::PointerAt(int x, int y) {
    // With a width of 100, x = 99 is inside and x = 100 is outside. Leaving on one axis sets both
    // coordinates to -1, so they are never half valid.
    bool inside = x >= 0 && y >= 0 && x < _impl->width && y < _impl->height;
    _impl->mouseX = inside ? x : -1;
    _impl->mouseY = inside ? y : -1;
}

OruGraphicWindow* OruVizViewer::GetSupport() const { return _impl->window; }
float OruVizViewer::GetMMInSupportUnit() const { return _impl->pixelsPerMM; }

HRESULT OruVizViewer::SetMMInSupportUnit(float pixelsPerMM) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(pixelsPerMM > 0))
        return E_INVALIDARG;
    _impl->pixelsPerMM = pixelsPerMM;
    return S_OK;
}

int OruVizViewer::GetAntiAliasingMode() const { return _impl->antiAliasing; }
void OruVizViewer::SetAntiAliasingMode(int mode) {
    if (mode != _impl->antiAliasing) {
        _impl->antiAliasing = mode;
        Draw();
    }
}

// Viewpoints -------------------------------------------------------------------------------------

HRESULT OruVizViewer::AddViewpoint(OruViewpoint* viewpoint) {
    // A viewpoint belongs to one viewer at a time. The same test refuses adding it twice, since
    // the first call sets _viewer.
    if (!viewpoint || viewpoint->_viewer)
        return E_INVALIDARG;
    _impl->viewpoints.emplace_back(viewpoint);
    viewpoint->_viewer = this;
    Draw();
    return S_OK;
}

HRESULT OruVizViewer::RemoveViewpoint(OruViewpoint* viewpoint) {
    auto& list = _impl->viewpoints;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const OruViewpoint_var& v) { return v.Get() == viewpoint; });
    if (!viewpoint || it == list.end())
        return E_FAIL;
    viewpoint->_viewer = nullptr;
    // The list may hold the last reference; this one keeps the viewpoint alive until the redraw
    // has been requested.
    OruViewpoint_var keep = *it;
    list.erase(it);
    Draw();
    return S_OK;
}

std::vector<OruViewpoint*> OruVizViewer::GetViewpoints() const {
    // The main 3D viewpoint starts in front and the sort is stable. With its initial priority of
    // 0, an added viewpoint of priority 0 comes after it and one of -1 before it.
    std::vector<OruViewpoint*> order{_impl->main3D.Get()};
    for (auto& v : _impl->viewpoints)
        order.push_back(v.Get());
    std::stable_sort(order.begin(), order.end(), [](OruViewpoint* a, OruViewpoint* b) {
        return a->GetPriority() < b->GetPriority();
    });
    // Added after the sort, so the overlay is drawn last whatever its priority.
    order.push_back(_impl->overlay.Get());
    return order;
}

Oru3DViewpoint* OruVizViewer::GetMain3DViewpoint() const { return _impl->main3D; }
Oru2DViewpoint* OruVizViewer::GetOverlayViewpoint() const { return _impl->overlay; }

OruViewpoint* OruVizViewer::GetMainViewpoint() const {
    auto* v = _impl->mainViewpoint.As<OruViewpoint>();
    // Falls back to the built-in 3D viewpoint, so callers get a viewpoint even when none was set.
    return v ? v : _impl->main3D.Get();
}

void OruVizViewer::SetMainViewpoint(OruViewpoint* viewpoint) { _impl->mainViewpoint = viewpoint; }

// Look -------------------------------------------------------------------------------------------

void OruVizViewer::SetCursor(int shape) {
    _impl->cursor = shape;
    // A dialog takes the cursor in place of the peer, and GetCursor asks the dialog in the same
    // way. The viewer's own value is stored in both cases and counts again once there is no
    // dialog.
    if (auto* dialog = GetDialog())
        dialog->SetCursor(shape);
    else if (_impl->peer)
        _impl->peer->CursorChanged(shape);
}

int OruVizViewer::GetCursor() const {
    auto* dialog = GetDialog();
    return dialog ? dialog->GetCursor() : _impl->cursor;
}

void OruVizViewer::ResetCursor() { SetCursor(0); }

HRESULT OruVizViewer::GetColorMapEntry(int index, float& r, float& g, float& b) const {
    const Color* c = index == 254   ? &_impl->background
                     : index == 253 ? &_impl->foreground
                                    : nullptr;
    // Only entries 253 and 254 exist; for another index r, g and b are left untouched.
    if (!c)
        return E_INVALIDARG;
    r = c->r;
    g = c->g;
    b = c->b;
    return S_OK;
}

HRESULT OruVizViewer::SetColorMapEntry(int index, float r, float g, float b) {
    Color* c = index == 254 ? &_impl->background : index == 253 ? &_impl->foreground : nullptr;
    if (!c)
        return E_INVALIDARG;
    // Clamped before the comparison: (1.5, -0.2, 0.5) becomes (1, 0, 0.5), and if that is already
    // the entry, no callback or redraw follows.
    Color value{std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f)};
    if (*c == value)
        return S_OK;
    *c = value;
    OruBaseUnknown_var keep(this);
    DispatchCallbacks(VIEWER_BACKGROUND_CHANGED);
    Draw();
    return S_OK;
}

void OruVizViewer::GetBackgroundColor(float& r, float& g, float& b) const {
    GetColorMapEntry(254, r, g, b);
}

void OruVizViewer::SetTheme(OruGraphicTheme::Kind kind) {
    const OruGraphicTheme& theme = OruGraphicTheme::Get(kind);
    Color fg, bg;
    theme.GetColorMapEntry(253, fg.r, fg.g, fg.b);
    theme.GetColorMapEntry(254, bg.r, bg.g, bg.b);
    // The colours are compared as well as the kind: setting the current theme again after
    // SetColorMapEntry changed a colour brings the theme's colour back and redraws.
    bool changed = kind != _impl->theme || !(fg == _impl->foreground) || !(bg == _impl->background);
    _impl->theme = kind;
    _impl->foreground = fg;
    _impl->background = bg;
    if (!changed)
        return;
    OruBaseUnknown_var keep(this);
    DispatchCallbacks(VIEWER_BACKGROUND_CHANGED);
    Draw();
}

const OruGraphicTheme& OruVizViewer::GetTheme() const { return OruGraphicTheme::Get(_impl->theme); }
OruCharacterFont* OruVizViewer::GetFont() const { return _impl->font; }

void OruVizViewer::SetFont(OruCharacterFont* font) {
    // Null is ignored, so the viewer keeps the font it has.
    if (!font || font == _impl->font.Get())
        return;
    _impl->font = font;
    Draw();
}

OruDialog* OruVizViewer::GetDialog() const { return _impl->dialog.As<OruDialog>(); }
void OruVizViewer::SetDialog(OruDialog* dialog) { _impl->dialog = dialog; }

// Redraw and pick --------------------------------------------------------------------------------

void OruVizViewer::Draw() {
    // Nothing is painted here. Each call counts and reaches the peer, even when a redraw is
    // already pending.
    _impl->redrawRequested = true;
    ++_impl->redrawCount;
    if (_impl->peer)
        _impl->peer->RedrawRequested();
}

bool OruVizViewer::IsRedrawRequested() const { return _impl->redrawRequested; }
int OruVizViewer::GetRedrawRequestCount() const { return _impl->redrawCount; }

// Serves both painting and picking; the render decides what the drawn primitives mean. Hidden
// viewpoints and representations are skipped for both.
void OruVizViewer::Draw(OruRender& render) {
    OruBaseUnknown_var keep(this);
    // Held for the pass: a primitive may remove its own viewpoint or representation.
    std::vector<OruViewpoint_var> order;
    for (OruViewpoint* v : GetViewpoints())
        order.emplace_back(v);
    render.BeginPass(this);
    for (auto& viewpoint : order) {
        if (!viewpoint->GetVisibility())
            continue;
        render.BeginViewpoint(viewpoint);
        // GetDrawOrder returns a copy, so a representation may change the viewpoint's lists while
        // it draws.
        for (auto& rep : viewpoint->GetDrawOrder()) {
            if (!rep->GetVisibility())
                continue;
            render.BeginRep(rep);
            rep->Draw(render);
            render.EndRep();
        }
    }
    render.EndPass();
    // A pick render leaves the flag alone, so a pick between a request and its painting does not
    // lose the request.
    if (render.AsDrawRender())
        _impl->redrawRequested = false;
}

OruRep* OruVizViewer::Pick(int x, int y, OruViewpoint** viewpoint) {
    // Runs a whole pass for each pick, so its cost grows with the scene. The results are plain
    // pointers, which the router puts into holding variables before it sends anything.
    OruPickRender pick(x, y);
    Draw(pick);
    if (viewpoint)
        *viewpoint = pick.GetHitViewpoint();
    return pick.GetHitRep();
}

// Event listeners --------------------------------------------------------------------------------

HRESULT OruVizViewer::AddEventListener(const OruIVisuEventListener_var& listener, int position) {
    if (!listener)
        return E_INVALIDARG;
    auto& list = _impl->listeners;
    for (auto& l : list)
        if (OruIsSameObject(l.listener, listener))
            return E_INVALIDARG;
    // upper_bound places a listener after those of equal position: in 0, 5, 5 a new 5 goes to the
    // end and a 3 goes second.
    auto at = std::upper_bound(list.begin(), list.end(), position,
                               [](int p, const Impl::Listener& l) { return p < l.position; });
    list.insert(at, Impl::Listener{listener, position});
    return S_OK;
}

HRESULT OruVizViewer::RemoveEventListener(const OruIVisuEventListener_var& listener) {
    auto& list = _impl->listeners;
    auto it = std::find_if(list.begin(), list.end(), [&](const Impl::Listener& l) {
        return OruIsSameObject(l.listener, listener);
    });
    if (!listener || it == list.end())
        return E_FAIL;
    list.erase(it);
    return S_OK;
}

int OruVizViewer::GetEventListenerCount() const {
    return static_cast<int>(_impl->listeners.size());
}

void OruVizViewer::DispatchToListeners(OruDeviceEvent* event, bool key) {
    // The loop walks a copy, so listeners may add or remove others while it runs. One added during
    // the dispatch waits for the next event.
    std::vector<Impl::Listener> snapshot = _impl->listeners;
    for (auto& l : snapshot) {
        // A listener removed by an earlier one during this dispatch is not called.
        auto& list = _impl->listeners;
        if (std::none_of(list.begin(), list.end(),
                         [&](const Impl::Listener& x) { return x.listener == l.listener; }))
            continue;
        // The cast is unchecked: key must be true only when the event really is an OruKeybdEvent,
        // as in the router's Key.
        unsigned result = key ? l.listener->KeyboardAction(static_cast<OruKeybdEvent*>(event))
                              : l.listener->DeviceAction(event);
        // A result of 0 consumes the event, and listeners at later positions do not see it.
        if (result == 0)
            return;
    }
}

// Raw input --------------------------------------------------------------------------------------

void OruVizViewer::InjectMousePress(int x, int y, int button, int modifiers) {
    // The handlers run by the router may release the viewer, and the router lives inside it. This
    // reference, taken in each Inject method, keeps both alive until the call returns.
    OruBaseUnknown_var keep(this);
    OruVidTooltipFrame::Get().UserClicked(false); // a press anywhere may hide it
    _impl->router.ButtonDown(false, x, y, button, modifiers);
}

void OruVizViewer::InjectMouseRelease(int x, int y, int button, int modifiers) {
    OruBaseUnknown_var keep(this);
    _impl->router.Release(x, y, button, modifiers);
}

void OruVizViewer::InjectMouseDoubleClick(int x, int y, int button, int modifiers) {
    OruBaseUnknown_var keep(this);
    OruVidTooltipFrame::Get().UserClicked(false); // a press anywhere may hide it
    _impl->router.ButtonDown(true, x, y, button, modifiers);
}

void OruVizViewer::InjectMouseMove(int x, int y, int modifiers) {
    OruBaseUnknown_var keep(this);
    _impl->router.Move(x, y, modifiers);
}

void OruVizViewer::InjectMouseLeave() {
    OruBaseUnknown_var keep(this);
    _impl->router.Leave();
}

void OruVizViewer::InjectWheel(int x, int y, float delta, int modifiers, float deltaX) {
    OruBaseUnknown_var keep(this);
    _impl->router.Wheel(x, y, delta, modifiers, deltaX);
}

void OruVizViewer::InjectKeyPress(unsigned keyCode, unsigned charCode, int modifiers) {
    OruBaseUnknown_var keep(this);
    _impl->router.Key(true, keyCode, charCode, modifiers);
}

void OruVizViewer::InjectKeyRelease(unsigned keyCode, unsigned charCode, int modifiers) {
    OruBaseUnknown_var keep(this);
    _impl->router.Key(false, keyCode, charCode, modifiers);
}

void OruVizViewer::InjectDragEnter(int x, int y, OruNotification* drag) {
    OruBaseUnknown_var keep(this);
    _impl->router.Drag(OruVizInputRouter::DragPhase::Enter, x, y, drag);
}

void OruVizViewer::InjectDragMove(int x, int y, OruNotification* drag) {
    OruBaseUnknown_var keep(this);
    _impl->router.Drag(OruVizInputRouter::DragPhase::Move, x, y, drag);
}

void OruVizViewer::InjectDragLeave(OruNotification* drag) {
    OruBaseUnknown_var keep(this);
    // -1, -1 marks the pointer as outside; the router takes the event's position from the last one
    // recorded.
    _impl->router.Drag(OruVizInputRouter::DragPhase::Leave, -1, -1, drag);
}

void OruVizViewer::InjectDrop(int x, int y, OruNotification* drag) {
    OruBaseUnknown_var keep(this);
    _impl->router.Drag(OruVizInputRouter::DragPhase::Drop, x, y, drag);
}

OruDeviceEvent* OruVizViewer::GetDeviceEvent() const { return _impl->current; }
// The event is held until the next one replaces it, so GetDeviceEvent still returns it after its
// dispatch is over.
void OruVizViewer::SetCurrentEvent(OruDeviceEvent* event) { _impl->current = event; }

// Backend ----------------------------------------------------------------------------------------

void OruVizViewer::SetPeer(OruVizViewerPeer* peer) { _impl->peer = peer; }
OruVizViewerPeer* OruVizViewer::GetPeer() const { return _impl->peer; }
OruVizViewer* OruVizViewer::GetSelectedViewer() { return SelectedViewer().As<OruVizViewer>(); }
// There is one selection for all viewers; selecting this one replaces the previous one without
// telling it.
void OruVizViewer::Select() { SelectedViewer() = this; }
