/*
 * Embeds a viewer of its own in the widget tree, so that model representations can be drawn inside
 * a window. The constructor creates the viewer, its drawing area and a viewpoint that maps one
 * model unit to one pixel. Resizes of the viewer's support flow back into the widget's dimension,
 * while theme and density come down from the window's viewer when the widget is connected.
 */
#include "OruVidModelWidget.h"
#include "OruDialog.h"
#include "OruGraphicWindow.h"
#include "OruViewpoint.h"
#include "OruVizViewer.h"

ORU_IMPLEMENT_CLASS(OruVidModelWidget, OruVidWidget, "OruHost");

namespace {
// Pixels of the widget's own viewer, one model unit each, y down from the top edge or up from
// the bottom edge.
class OruVidModelViewpoint : public OruViewpoint {
public:
    explicit OruVidModelViewpoint(const bool& yUp) : _yUp(yUp) {}
    bool ModelToPixel(float x, float y, float& px, float& py) const override {
        px = x;
        // The flip undoes itself, so PixelToModel uses the same formula: at height 100, y 30
        // becomes 70 and 70 becomes 30 again.
        py = _yUp ? Height() - y : y;
        return true;
    }
    bool PixelToModel(float px, float py, float& x, float& y) const override {
        x = px;
        y = _yUp ? Height() - py : py;
        return true;
    }
    float GetModelPerPixel() const override { return 1.0f; }

private:
    float Height() const {
        // Stays 0 when the viewpoint has no viewer, in which case a flipped y is simply negated.
        int width = 0, height = 0;
        if (OruVizViewer* viewer = GetViewer())
            viewer->GetGraphicSize(width, height);
        return static_cast<float>(height);
    }
    // A reference to the widget's own flag, so SetYUp takes effect without touching the viewpoint.
    // The viewpoint must therefore not be used once the widget is gone.
    const bool& _yUp;
};
} // namespace

OruVidModelWidget::OruVidModelWidget(OruCommand* father, const char* name)
    : OruVidWidget(father, name) {
    std::string viewerName = GetName().c_str();
    viewerName += "Viewer";
    auto* viewer = new OruVizViewer(this, viewerName.c_str(), 1, 1);
    _viewer = viewer;
    auto* area = new OruDialog(this, (std::string(GetName().c_str()) + "Area").c_str());
    _area = area;
    viewer->SetDialog(area);
    _viewpoint = OruAdopt<OruViewpoint>(new OruVidModelViewpoint(_yUp));
    viewer->AddViewpoint(_viewpoint);
    // The lambda captures this, so the destructor has to remove the callback.
    _resizeCallback = AddCallback(viewer->GetSupport(), OruGraphicWindow::GRAPHICWINDOW_RESIZE,
                                  [this](const OruCallbackInfo&) { FollowGraphicSize(); });
}

OruVidModelWidget::~OruVidModelWidget() {
    // The viewer may already be gone, and then there is nothing to detach from.
    if (OruVizViewer* viewer = GetViewer()) {
        RemoveCallback(viewer->GetSupport(), _resizeCallback);
        viewer->RemoveViewpoint(_viewpoint);
    }
}

OruVizViewer* OruVidModelWidget::GetViewer() const { return _viewer.As<OruVizViewer>(); }
OruViewpoint* OruVidModelWidget::GetViewpoint() const { return _viewpoint; }
OruDialog* OruVidModelWidget::GetDrawingArea() const { return _area.As<OruDialog>(); }

// The widget is the origin of its own viewer, wherever it lies in the window.
void OruVidModelWidget::GetTranslationInViewer(float& x, float& y) const { x = y = 0; }

// Starts at the father because GetViewer() on this widget gives the embedded viewer, not the one
// around it.
OruVizViewer* OruVidModelWidget::GetWindowViewer() const {
    OruVidWidget* father = GetWidgetFather();
    return father ? father->GetViewer() : nullptr;
}

HRESULT OruVidModelWidget::AddModelRep(OruRep* rep) {
    const HRESULT hr = _viewpoint->AddRep(rep);
    // Redraws only on S_OK; other results, successes included, are returned without a draw.
    if (OruVizViewer* viewer = GetViewer(); viewer && hr == S_OK)
        viewer->Draw();
    return hr;
}

HRESULT OruVidModelWidget::RemoveModelRep(OruRep* rep) {
    const HRESULT hr = _viewpoint->RemoveRep(rep);
    if (OruVizViewer* viewer = GetViewer(); viewer && hr == S_OK)
        viewer->Draw();
    return hr;
}

bool OruVidModelWidget::HasModelRep(OruRep* rep) const { return _viewpoint->HasRep(rep); }

void OruVidModelWidget::SetYUp(int on) {
    _yUp = on != 0;
    if (OruVizViewer* viewer = GetViewer())
        viewer->Draw();
}

void OruVidModelWidget::FollowGraphicSize() {
    OruVizViewer* viewer = GetViewer();
    if (!viewer)
        return;
    int width = 0, height = 0;
    viewer->GetGraphicSize(width, height);
    const float density = GetDensity();
    // Pixels to widget units: 800 pixels at density 2 give a width of 400. SetDimension ignores an
    // unchanged size, so a repeated resize tunnels nothing.
    SetDimension(width / density, height / density);
}

void OruVidModelWidget::TunnelInformation(int type) {
    OruVizViewer* viewer = GetViewer();
    OruVizViewer* window = GetWindowViewer();
    // Copies theme and density before the information goes further down, so children that react to
    // the connection already see the window's values.
    if (type == ConnectionInfo && viewer && window && IsConnected()) {
        viewer->SetTheme(window->GetTheme().GetKind());
        viewer->GetSupport()->SetDensity(window->GetSupport()->GetDensity());
    }
    OruVidWidget::TunnelInformation(type);
}
