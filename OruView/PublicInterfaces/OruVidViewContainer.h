// A control of the widget toolkit that places one drawn view over its rectangle. Its embedded
// widget is a model widget (name + "Area") whose own viewer the view is shown in; the container
// keeps the view placed over that area, hides it while the container is disconnected, and owns
// it: the view is destroyed with the container. Views created below it find it among their
// fathers by class name and ask it, as OruIViewContainer, whether to paint.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruVidCtl.h"
#include "OruViewExport.h"

#include <memory>

class OruDrawView;
struct OruMathPoint2Df;
struct OruMathVectorf;
class OruRep;
class OruVidModelWidget;
class l_OruVidViewContainer;

class ORUVIEW_API OruVidViewContainer : public OruVidCtl {
    ORU_DECLARE_CLASS(OruVidViewContainer)
public:
    OruVidViewContainer(OruCommand* father, const char* name);

    // E_FAIL when a view is held and another one is given; the held view stays.
    HRESULT SetView(OruDrawView* view);
    OruDrawView* GetView() const;
    OruVidModelWidget* GetArea() const;
    l_OruVidViewContainer& GetImplementation() const { return *_implementation; }

    // OruIViewContainer: the connected flag; the other three have no effect.
    int GetContainerVisibility();
    HRESULT AddRep(OruRep*) { return S_OK; }
    HRESULT SetEffectiveDimensions(const OruMathPoint2Df&) { return S_OK; }
    HRESULT GetTranslation(OruMathVectorf&) { return S_OK; }
    using OruVidWidget::GetTranslation;

    void Update() override;
    void TunnelInformation(int type) override;
    void WindowResized() { CheckPosition(); }
    // Places the view over the area when the area or its viewer changed size.
    void CheckPosition();
    void UpdateVisibility();

protected:
    ~OruVidViewContainer() override;

private:
    void ListenToViewer();

    OruBaseUnknown_WR _view, _area, _support;
    int _resizeCallback = 0;
    float _lastViewerWidth = 0, _lastViewerHeight = 0;
    std::unique_ptr<l_OruVidViewContainer> _implementation;
};
