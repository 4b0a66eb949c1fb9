// The widget inside a view adaptor that holds the drawn view: a model widget answering
// OruIVidViewAdaptor. It keeps the first view given, shows the view's representations while it
// is connected, and places the view over its whole rectangle on SetView, on Update and on the
// toolkit's geometry and layout information. Views keep y downwards here unless the environment
// sets "VID_OruViewYInvert".
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruRep.h"
#include "OruVidModelWidget.h"
#include "OruViewExport.h"

#include <vector>

class OruDrawView;
struct OruMathPoint2Df;
struct OruMathVectorf;

class ORUVIEW_API OruVidViewInternalContainer : public OruVidModelWidget {
    ORU_DECLARE_CLASS(OruVidViewInternalContainer)
public:
    OruVidViewInternalContainer(OruCommand* father, const char* name);

    // OruIVidViewAdaptor: a later non-null view is ignored while one is held (the same view
    // again only updates the geometry); null lets the view go.
    HRESULT SetView(OruDrawView* view);
    int GetAdaptorVisibility();
    HRESULT AddRep(OruRep* rep);
    HRESULT SetMinimumDimension(const OruMathPoint2Df& size);
    HRESULT GetTranslation(OruMathVectorf& translation);
    using OruVidWidget::GetTranslation;
    using OruVidWidget::SetMinimumDimension;

    OruDrawView* GetView() const;

    void Update() override;
    void TunnelInformation(int type) override;

protected:
    ~OruVidViewInternalContainer() override;

private:
    void UpdateGeometry();
    // Puts the view's representations in the widget or takes them out (shown while connected).
    void ShowReps(bool shown);

    OruBaseUnknown_WR _view;
    std::vector<OruRep_var> _reps;
};
