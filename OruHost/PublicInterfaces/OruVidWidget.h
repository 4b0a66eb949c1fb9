// A widget of the declarative toolkit: a command with a translation relative to its widget father
// and a dimension (toolkit units; pixels are units × density), a minimum dimension, a grid cell,
// a visibility, a tooltip and a sensitivity. A widget is connected while it and every widget
// father are visible up to a connected root (a shown window). Information travels down the tree
// through TunnelInformation: GeometryInfo after a move or resize, LayoutInfo after Update,
// ConnectionInfo when the connection changes.
#pragma once

#include "OruCommand.h"
#include "OruHostExport.h"
#include "OruUnicodeString.h"
#include "OruVar.h"
#include "OruVidBackend.h"

class OruDeviceEvent;
class OruNotification;
class OruVizViewer;

class ORUHOST_API OruVidWidget : public OruCommand {
    ORU_DECLARE_CLASS(OruVidWidget)
public:
    enum Information { GeometryInfo = 0, LayoutInfo = 2, ConnectionInfo = 4 };

    OruVidWidget(OruCommand* father, const char* name);

    // The first father that is a widget, or null.
    OruVidWidget* GetWidgetFather() const;

    void SetTranslation(float x, float y);
    void GetTranslation(float& x, float& y) const;
    // Relative to the top widget of the tree.
    void GetAbsoluteTranslation(float& x, float& y) const;
    // Negative sizes give E_INVALIDARG.
    HRESULT SetDimension(float width, float height);
    void GetDimension(float& width, float& height) const;
    HRESULT SetMinimumDimension(float width, float height);
    void GetMinimumDimension(float& width, float& height) const;
    void SetGridPosition(int column, int row, int columnSpan = 1, int rowSpan = 1);
    void GetGridPosition(int& column, int& row, int& columnSpan, int& rowSpan) const;
    void SetStretch(int horizontal, int vertical);
    void GetStretch(int& horizontal, int& vertical) const;

    void SetVisibility(int visible);
    int GetVisibility() const { return _visible ? 1 : 0; }
    int IsConnected() const;
    void SetTooltip(const OruUnicodeString& text);
    const OruUnicodeString& GetTooltip() const { return _tooltip; }
    void SetSensitivity(int sensitive);
    int GetSensitivity() const { return _sensitive ? 1 : 0; }

    // Palette roles: 1 background, 2 foreground, from the theme of the widget's viewer (the light
    // theme without one); E_INVALIDARG for other roles.
    HRESULT GetPaletteColor(int role, float& r, float& g, float& b) const;
    // The viewer the widget is shown in (its window's), or null; not counted.
    virtual OruVizViewer* GetViewer() const;
    // The viewer window's density, 1 without a viewer.
    float GetDensity() const;

    // Passes the information to every widget child.
    virtual void TunnelInformation(int type);
    // Recomputes the widget's state; here: tunnels LayoutInfo.
    virtual void Update();

    // The shared notification "OruVidWidgetActivateNotification" that clicked buttons, check boxes
    // and rectangles send to themselves.
    static OruNotification* GetActivateNotification();
    // The device event of the click being delivered (its modifiers are the user's), else the last.
    static OruDeviceEvent* GetCurrentEvent();

protected:
    ~OruVidWidget() override;
    void Changed(OruVidBackend::Change change);
    // A root's own connection (windows: shown); false here.
    virtual bool IsRootConnected() const { return false; }
    // Tunnels ConnectionInfo when the connection changed since before.
    void ConnectionMayHaveChanged(bool before);
    // The user clicked the widget: the activate notification with a click event.
    void SendActivate(int modifiers);

private:
    OruUnicodeString _tooltip;
    float _x = 0, _y = 0, _width = 0, _height = 0, _minWidth = 0, _minHeight = 0;
    int _grid[4] = {0, 0, 1, 1};
    int _stretch[2] = {0, 0};
    bool _visible = true;
    bool _sensitive = true;
};
