// A model widget: a widget that shows representations in a drawing area of its own. It owns a
// viewer (its child named name + "Viewer") whose graphic area is the widget's rectangle, and one
// viewpoint of it in pixels from the widget's top-left corner, y down (y up from the bottom edge
// once SetYUp(1)). The backend shows that viewer as the widget: it paints the representations
// and routes the pointer, wheel and keys to them. The widget's dimension follows the viewer's
// graphic size, and the viewer takes the theme and density of the window the widget lies in
// when the widget connects. The viewer's dialog object is the widget's drawing area (its child
// dialog named name + "Area"): popups of the dialog toolkit are placed from its screen origin.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruVar.h"
#include "OruVidWidget.h"

class OruDialog;
class OruRep;
class OruViewpoint;

class ORUHOST_API OruVidModelWidget : public OruVidWidget {
    ORU_DECLARE_CLASS(OruVidModelWidget)
public:
    OruVidModelWidget(OruCommand* father, const char* name);

    // As OruViewpoint's: E_INVALIDARG for null or one already shown, E_FAIL to remove one that
    // is not. Adding or removing asks for a redraw.
    HRESULT AddModelRep(OruRep* rep);
    HRESULT RemoveModelRep(OruRep* rep);
    bool HasModelRep(OruRep* rep) const;
    void SetYUp(int on);
    int GetYUp() const { return _yUp ? 1 : 0; }

    // Its own viewer (not counted); null once it is gone.
    OruVizViewer* GetViewer() const override;
    OruViewpoint* GetViewpoint() const;
    // The drawing area's dialog (not counted); null once it is gone.
    OruDialog* GetDrawingArea() const;
    // The widget's origin in its own viewer: its top-left corner, (0, 0).
    void GetTranslationInViewer(float& x, float& y) const;

    void TunnelInformation(int type) override;

protected:
    ~OruVidModelWidget() override;

private:
    // The window's viewer above the widget, whose look the own viewer copies; null without one.
    OruVizViewer* GetWindowViewer() const;
    void FollowGraphicSize();

    OruBaseUnknown_WR _viewer, _area;
    OruVar<OruViewpoint> _viewpoint;
    int _resizeCallback = 0;
    bool _yUp = false;
};
