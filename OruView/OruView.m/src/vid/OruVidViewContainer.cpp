/*
 * Keeps a separate drawn view laid over an area widget, in the same viewer and at the same pixels.
 * CheckPosition does the placing; it runs when a view is set, on updates and when geometry or
 * layout changes. ListenToViewer follows the graphic window behind the view's viewer, so that its
 * resizes reach the container too. The view is visible only while the container is connected, and
 * the container asks for its destruction when it goes itself.
 */
#include "OruVidViewContainer.h"
#include "l_OruVidViewContainer.h"

#include "OruDrawView.h"
#include "OruGraphicWindow.h"
#include "OruIViewContainer.h"
#include "OruVidModelWidget.h"
#include "OruVizViewer.h"

#include <string>

ORU_IMPLEMENT_CLASS(OruVidViewContainer, OruVidCtl, ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruVidViewContainer, OruIViewContainer,
                       OruIViewContainerDelegate<OruVidViewContainer>);

OruVidViewContainer::OruVidViewContainer(OruCommand* father, const char* name)
    : OruVidCtl(father, name), _implementation(std::make_unique<l_OruVidViewContainer>(*this)) {
    auto* area = new OruVidModelWidget(this, (std::string(GetName().c_str()) + "Area").c_str());
    _area = area;
    SetEmbeddedWidget(area);
}

OruVidViewContainer::~OruVidViewContainer() {
    // The callback captures this, so it must not stay registered on a window that outlives the
    // container.
    if (auto* support = _support.As<OruGraphicWindow>())
        RemoveCallback(support, _resizeCallback);
    if (OruDrawView* view = GetView()) {
        view->Reparent(nullptr);
        view->RequestDelayedDestruction();
    }
}

OruDrawView* OruVidViewContainer::GetView() const { return _view.As<OruDrawView>(); }
OruVidModelWidget* OruVidViewContainer::GetArea() const { return _area.As<OruVidModelWidget>(); }

HRESULT OruVidViewContainer::SetView(OruDrawView* view) {
    OruDrawView* held = GetView();
    // A second view is refused until the first is released with SetView(nullptr). Setting the held
    // view again is allowed and refreshes its placement.
    if (held && view && held != view)
        return E_FAIL;
    _view = view;
    CheckPosition();
    // CheckPosition calls this only when it changes the viewer. The call here covers a view that
    // already had the right viewer, and a null view, for which the old window's callback is
    // removed.
    ListenToViewer();
    UpdateVisibility();
    return S_OK;
}

void OruVidViewContainer::ListenToViewer() {
    OruDrawView* view = GetView();
    OruVizViewer* viewer = view ? view->GetViewer() : nullptr;
    OruGraphicWindow* support = viewer ? viewer->GetSupport() : nullptr;
    // Also true when both are null. Without this test each call would remove and register the
    // callback again for the same window.
    if (support == _support.As<OruGraphicWindow>())
        return;
    if (auto* old = _support.As<OruGraphicWindow>())
        RemoveCallback(old, _resizeCallback);
    _support = support;
    _resizeCallback = support ? AddCallback(support, OruGraphicWindow::GRAPHICWINDOW_RESIZE,
                                            [this](const OruCallbackInfo&) { WindowResized(); })
                              : 0;
}

int OruVidViewContainer::GetContainerVisibility() { return IsConnected(); }

void OruVidViewContainer::Update() {
    OruVidCtl::Update();
    CheckPosition();
}

void OruVidViewContainer::TunnelInformation(int type) {
    OruVidCtl::TunnelInformation(type);
    if (type == GeometryInfo || type == LayoutInfo)
        CheckPosition();
    else if (type == ConnectionInfo)
        UpdateVisibility();
}

void OruVidViewContainer::CheckPosition() {
    OruDrawView* view = GetView();
    OruVidModelWidget* area = GetArea();
    OruVizViewer* viewer = area ? area->GetViewer() : nullptr;
    if (!view || !viewer)
        return;
    // The viewer comes first, as the position below is in that viewer's pixels; a new viewer can
    // also mean another window to listen to.
    if (view->GetViewer() != viewer) {
        view->SetViewer(viewer);
        ListenToViewer();
    }
    int viewerWidth = 0, viewerHeight = 0;
    viewer->GetGraphicSize(viewerWidth, viewerHeight);
    float tx = 0, ty = 0, dw = 0, dh = 0;
    area->GetTranslationInViewer(tx, ty);
    area->GetDimension(dw, dh);
    const float d = area->GetDensity();
    // Fractions are cut before and after scaling: a translation of 10.7 at density 1.5 becomes 10,
    // then 15, where scaling first would give 16.
    const int rect[4] = {
        static_cast<int>(static_cast<int>(tx) * d), static_cast<int>(static_cast<int>(ty) * d),
        static_cast<int>(static_cast<int>(dw) * d), static_cast<int>(static_cast<int>(dh) * d)};
    int x = 0, y = 0, w = 0, h = 0;
    view->GetPosition(x, y, w, h);
    const bool moved = rect[0] != x || rect[1] != y || rect[2] != w || rect[3] != h;
    // A change of the viewer's size alone also sets the position again, even with an unchanged
    // rectangle. If nothing changed, the view is left alone, which keeps frequent calls cheap.
    if (moved || viewerWidth != _lastViewerWidth || viewerHeight != _lastViewerHeight) {
        view->SetPosition(rect[0], rect[1], rect[2], rect[3]);
        _lastViewerWidth = static_cast<float>(viewerWidth);
        _lastViewerHeight = static_cast<float>(viewerHeight);
    }
}

void OruVidViewContainer::UpdateVisibility() {
    if (OruDrawView* view = GetView())
        view->SetVisibility(IsConnected() ? 1 : 0);
}
