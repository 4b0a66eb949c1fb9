/*
 * Supplies a compass label view on request, building one text overlay view and handing the same
 * one out again for as long as _labelView still resolves to it. The destructor does not delete
 * that view but asks it to destroy itself later, then drops the reference.
 */
#include "OruViewCompassLabelViewFactory.h"

#include "OruEnvironment.h"
#include "OruIAfrCompassLabelViewFactory.h"
#include "OruTextOverlayView.h"

ORU_IMPLEMENT_CLASS(OruViewCompassLabelViewFactory, OruBaseUnknown, ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruViewCompassLabelViewFactory, OruIAfrCompassLabelViewFactory,
                       OruIAfrCompassLabelViewFactoryDelegate<OruViewCompassLabelViewFactory>);
ORU_DECLARE_COMPONENT(OruViewCompassLabelViewFactory);

OruViewCompassLabelViewFactory::~OruViewCompassLabelViewFactory() {
    if (OruTextOverlayView* view = GetLabelView())
        view->RequestDelayedDestruction();
    _labelView = nullptr;
}

OruTextOverlayView* OruViewCompassLabelViewFactory::GetLabelView() const {
    return _labelView.As<OruTextOverlayView>();
}

HRESULT OruViewCompassLabelViewFactory::CreateLabelView(OruCommand* father, const OruString& name,
                                                        OruIAfrCompassLabelView** view) {
    if (!father || !view)
        return E_FAIL;
    *view = nullptr;
    OruTextOverlayView* labels = GetLabelView();
    // On later calls father and name go unused while the view lives; a new one is built only once
    // _labelView no longer resolves.
    if (!labels) {
        labels = new OruTextOverlayView(father, name.c_str());
        labels->SetDefaultCrop(640.0f);
        labels->SetProperties(OruListValOruString());
        _labelView = labels;
    }
    // Starts null so that a query that sets nothing gives the caller null together with its
    // HRESULT.
    OruBaseUnknown* answer = nullptr;
    HRESULT result = labels->QueryInterface(OruIAfrCompassLabelView::ClassId(), &answer);
    *view = static_cast<OruIAfrCompassLabelView*>(answer);
    return result;
}
