#include "OruScrollableViewVPE.h"
#include "OruDrawView.h"
#include "OruScrollableView.h"

#include "Oru2DViewpoint.h"
#include "Oru3DViewpoint.h"
#include "OruEnvironment.h"
#include "OruVizViewer.h"

#include <cmath>

ORU_IMPLEMENT_CLASS(OruScrollableViewVPE, OruDrawViewEditor, ORUVIEW_FRAMEWORK);
ORU_DECLARE_COMPONENT(OruScrollableViewVPE);

OruScrollableViewVPE::OruScrollableViewVPE() = default;

OruDrawView* OruScrollableViewVPE::GetView() const { return _view.As<OruDrawView>(); }

void OruScrollableViewVPE::Attach(OruDrawView* view) {
    _view = view;
    if (!view)
        return;
    _textSize = view->GetTextSize();
    InstallOn(view->GetViewer());
}

void OruScrollableViewVPE::InstallOn(OruVizViewer* viewer) {
    if (!viewer || IsDestroyed())
        return;
    SetFather(viewer);
    if (_on)
        if (OruDrawView* view = GetView())
            viewer->SetMainViewpoint(view->GetViewpoint());
}

HRESULT OruScrollableViewVPE::SwitchOn(int on) {
    OruDrawView* view = GetView();
    OruVizViewer* viewer = view ? view->GetViewer() : nullptr;
    if (!viewer)
        return E_FAIL;
    _on = on ? 1 : 0;
    if (_on)
        viewer->SetMainViewpoint(view->GetViewpoint());
    else
        viewer->SetMainViewpoint(viewer->GetMain3DViewpoint());
    // A tree view would also switch the host's swap-show-space command here; this host has no
    // such command.
    return S_OK;
}

void OruScrollableViewVPE::Pan(float dx, float dy) {
    auto* view = dynamic_cast<OruScrollableView*>(GetView());
    if (!view)
        return;
    // From the position itself: GetScrollX() is shifted past a left bar, and panning from it would
    // move the content by the bar's width at every step.
    view->SetScrollX(view->GetHorizontalScrollPosition() - dx, 0);
    view->SetScrollY(view->GetScrollY() - dy, 0);
}

void OruScrollableViewVPE::Zoom(float dy) {
    OruDrawView* view = GetView();
    if (!view)
        return;
    const float size = _textSize / std::exp(dy * std::log(2.0f) / 100);
    if (!std::isfinite(size) || size <= 0)
        return; // a gesture beyond any font keeps the last size
    _textSize = size;
    view->SetTextSize(_textSize);
}
