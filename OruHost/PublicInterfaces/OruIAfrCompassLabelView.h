// How the application frame drives the label view of its compass.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruHostExport.h"
#include "OruListVal.h"
#include "OruVar.h"

// Takes a label view's model, properties, layout and compass through abstract calls; model,
// controller, viewer and compass all arrive as plain OruBaseUnknown, so an implementation must
// query each for the interface it needs.
class ORUHOST_API OruIAfrCompassLabelView : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIAfrCompassLabelView)
public:
    // The model of the labels, taken as OruIViewModel.
    virtual HRESULT SetModel(OruBaseUnknown* model) = 0;
    virtual HRESULT SetProperties(const OruListValOruString& properties) = 0;
    // Fills the caller's list through the reference, leaving the return value free for the status.
    virtual HRESULT GetProperties(OruListValOruString& properties) = 0;
    virtual HRESULT SetMaxDisplay(int maxDisplay) = 0;
    virtual int GetMaxDisplay() = 0;
    virtual HRESULT SetCAfrComponentController(OruBaseUnknown* controller) = 0;
    virtual HRESULT SetCAfrLabelViewType(int type) = 0;
    virtual HRESULT SetLayout(int overlayLayoutLabel) = 0;
    virtual HRESULT SetLayoutModel(OruBaseUnknown* layoutModel) = 0;
    virtual HRESULT UpdateView() = 0;
    virtual HRESULT SetVisibility(int visibility) = 0;
    // The spelling is part of the interface: an override under any other name leaves the class
    // abstract.
    virtual HRESULT RefresFromCompass(OruBaseUnknown* compass) = 0;
    virtual HRESULT SetApplicationViewer(OruBaseUnknown* viewer) = 0;
};

using OruIAfrCompassLabelView_var = OruVar<OruIAfrCompassLabelView>;
