/*
 * Holds a drawn view inside a model widget and shows extra representations beside it.
 * UpdateGeometry hands the widget's viewer and place on to the view, when the view is set and
 * again on updates and on information other than connection. The representations are remembered in
 * _reps and are in the widget only while it is connected; ShowReps adds or removes them as that
 * changes.
 */
#include "OruVidViewInternalContainer.h"
#include "OruViewHosting.h"

#include "OruDrawView.h"
#include "OruIVidViewAdaptor.h"
#include "OruMathPoint2Df.h"
#include "OruMathVectorf.h"
#include "OruVizViewer.h"

ORU_IMPLEMENT_CLASS(OruVidViewInternalContainer, OruVidModelWidget, ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruVidViewInternalContainer, OruIVidViewAdaptor,
                       OruIVidViewAdaptorDelegate<OruVidViewInternalContainer>);

OruVidViewInternalContainer::OruVidViewInternalContainer(OruCommand* father, const char* name)
    : OruVidModelWidget(father, name) {
    SetYUp(OruViewHosting::AdaptorYInverted() ? 1 : 0);
}

OruVidViewInternalContainer::~OruVidViewInternalContainer() { ShowReps(false); }

OruDrawView* OruVidViewInternalContainer::GetView() const { return _view.As<OruDrawView>(); }

HRESULT OruVidViewInternalContainer::SetView(OruDrawView* view) {
    OruDrawView* held = GetView();
    if (!view) {
        _view.Reset();
        // Must come before the list is cleared, since ShowReps finds what to remove by walking
        // _reps.
        ShowReps(false);
        _reps.clear();
        return S_OK;
    }
    // S_FALSE counts as success for the SUCCEEDED macro, so a caller must compare with S_OK to
    // learn that another view is already held.
    if (held && held != view)
        return S_FALSE;
    _view = view;
    UpdateGeometry();
    return S_OK;
}

int OruVidViewInternalContainer::GetAdaptorVisibility() { return IsConnected(); }

HRESULT OruVidViewInternalContainer::AddRep(OruRep* rep) {
    if (!rep)
        return E_INVALIDARG;
    // Remembered even when not connected; ShowReps adds it once the connection comes.
    _reps.emplace_back(rep);
    if (IsConnected())
        AddModelRep(rep);
    return S_OK;
}

HRESULT OruVidViewInternalContainer::SetMinimumDimension(const OruMathPoint2Df& size) {
    // The class name is needed because the overload declared in this class hides the base one.
    return OruVidWidget::SetMinimumDimension(size.x, size.y);
}

HRESULT OruVidViewInternalContainer::GetTranslation(OruMathVectorf& translation) {
    float x = 0, y = 0;
    GetTranslationInViewer(x, y);
    const float density = GetDensity();
    translation = OruMathVectorf(x * density, y * density, 0);
    return S_OK;
}

void OruVidViewInternalContainer::Update() {
    OruVidModelWidget::Update();
    UpdateGeometry();
}

void OruVidViewInternalContainer::TunnelInformation(int type) {
    OruVidModelWidget::TunnelInformation(type);
    if (type == ConnectionInfo)
        ShowReps(IsConnected() != 0);
    else
        UpdateGeometry(); // geometry and layout
}

void OruVidViewInternalContainer::ShowReps(bool shown) {
    for (OruRep_var& rep : _reps) {
        // Asking the widget first lets the same state be announced repeatedly without adding a
        // representation again or removing an absent one.
        if (shown && !HasModelRep(rep))
            AddModelRep(rep);
        else if (!shown && HasModelRep(rep))
            RemoveModelRep(rep);
    }
}

void OruVidViewInternalContainer::UpdateGeometry() {
    OruDrawView* view = GetView();
    if (!view)
        return;
    if (view->GetViewer() != GetViewer())
        view->SetViewer(GetViewer());
    float tx = 0, ty = 0, dw = 0, dh = 0;
    GetTranslationInViewer(tx, ty);
    GetDimension(dw, dh);
    // The size loses its fraction before scaling and again after: a width of 100.6 at density 1.5
    // becomes 100, then 150.
    const float density = GetDensity();
    view->SetPosition(static_cast<int>(tx), static_cast<int>(ty),
                      static_cast<int>(static_cast<int>(dw) * density),
                      static_cast<int>(static_cast<int>(dh) * density));
}
