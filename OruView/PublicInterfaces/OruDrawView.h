// The drawn view: the base of every visible view. It attaches the view to a 2D viewer (or to a
// widget adaptor), owns the representation through which the host asks it to draw, turns the
// manipulator's notifications into the pointer operations of the view base, runs the paint, pick
// and highlight passes and keeps the highlight. Its subclasses draw with the primitives and the
// text functions it inherits (OruDrawPrimitives, OruDrawText), in view-local pixels.
//
// Coordinate spaces:
// - view-local pixels: origin at the view's top-left corner, x to the right, y downwards. Every
//   primitive and every pointer operation takes them.
// - model units of the view's 2D viewpoint (y upwards): X = scale·x, Y = top − y, where scale is
//   the viewer support's x scale and top the model y of the view's top edge. A view hosted in a
//   widget adaptor keeps y downwards (Y = y) unless "VID_OruViewYInvert" is set.
//
// A subclass lays itself out in UpdateState(), draws in Paint() with the primitives below, draws
// the parts under the pick pixel in PaintForPick() (filled shapes are enough) and finds objects
// with AnalysePosition().
#pragma once

#include "OruDrawText.h"
#include "OruGraphicAttributeSet.h"
#include "OruIVidViewAdaptor.h"
#include "OruIViewContainer.h"
#include "OruNotification.h"
#include "OruString.h"
#include "OruUnicodeString.h"
#include "OruVar.h"
#include "OruViewBase.h"
#include "OruViewExport.h"

#include <memory>

class Oru2DViewpoint;
class OruCharacterFont;
class OruDeviceEvent;
class OruDlgContextualMenu;
class OruDrawViewEditor;
class OruDrawViewInput;
class OruDrawViewPrimitive;
class OruKeybdEvent;
class OruRender;
class OruViewVisuEventListener;
class OruVizViewer;

ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruDrawViewUpdateHighlightNotification)

class ORUVIEW_API OruDrawView : public OruViewBase, public OruDrawText {
    ORU_DECLARE_CLASS(OruDrawView)
public:
    // Style bit: the view's viewpoint gets HighPriority (drawn above ordinary views).
    static constexpr int StyleHighPriority = 0x800000;
    static constexpr int HighPriority = 14;

    // 0: UpdateHightlight collects objects in the view's highlight set and draws them later in
    // PaintForHighlight(); 1: it only asks the viewer to redraw (the overlay on a list).
    enum HighlightManagement { LocalHighlight = 0, RedrawOnly = 1 };

    OruDrawView(OruCommand* father, const char* name, int style = 0);

    // Overrides of the view base -----------------------------------------------------------------
    int Invalidate() override;
    // Also asks for a redraw: a view shown again is still dirty from while it was hidden, so its
    // Invalidate() alone would not.
    void SetVisibility(int visibility) override;
    void UpdateHightlight(OruBaseUnknown* object) override;
    void OnResized() override;
    // The pointer in view-local pixels; (0, 0) and E_FAIL outside the view's left or top edge,
    // outside the viewer or without one.
    HRESULT GetMousePosition(float& x, float& y) override;
    void DrawHighlight() override;
    int IsDrawHighlight(const OruBaseUnknown_var& object) override;

    // Virtual operations added, in slot order ---------------------------------------------------
    // Mixes the two base colours (background at mix 0, foreground at 1) into out with alpha
    // 255 − transparency·255; out is left unchanged without a viewer.
    virtual void GetColor(float mix, float transparency, OruGraphicAttributeSet& out);
    virtual OruUnicodeString GetTooltip();
    virtual OruString GetTooltipIconName();
    virtual OruUnicodeString GetTooltipLink(OruCommand* command);
    virtual OruCommand* GetCurrentWidget(OruNotification*& notification);
    virtual void SetViewer(OruVizViewer* viewer);
    virtual void PaintForHighlight();
    virtual void Paint();
    virtual void PaintForPick();
    // After every resize; here: Invalidate().
    virtual void OnAfterResized();

    // Viewer and host services -------------------------------------------------------------------
    // Changes the command father, reparents the child drawn views and takes the first viewer among
    // the new fathers (none for null).
    void Reparent(OruCommand* newFather);
    // Not counted; null without a viewer.
    OruVizViewer* GetViewer() const;
    // The view's own 2D viewpoint (not counted).
    Oru2DViewpoint* GetViewpoint() const;
    float GetViewerDensity() const;
    OruDlgContextualMenu* GetMenu() const;
    OruDeviceEvent* GetDeviceEvent() const;
    void SetHighlightManagement(HighlightManagement mode);
    HighlightManagement GetHighlightManagement() const;
    // The widget adaptor or container found among the fathers; empty without one.
    OruIVidViewAdaptor_var GetVidViewAdaptor() const;
    OruIViewContainer_var GetViewContainer() const;
    int GetVIDAdaptorFlag() const;
    // Switches the direct-manipulation editor on or off, making it on first use. E_FAIL without a
    // viewer, when switching off without an editor, or when no editor can be made.
    HRESULT SetDirectManipulationMode(int on);
    // What lies under a still pointer changed (a scroll, a model update): the hover and the
    // tooltip are analysed again there, so that they show what is under it now or go away.
    void ReanalysePointer();

protected:
    ~OruDrawView() override;
    // A model update while the pointer is over the view analyses it again once the loop runs.
    void OnModelUpdate() override;

    // The editor SetDirectManipulationMode makes: a component "OruScrollableViewVPE" of the
    // factory; null when there is none. One reference for the caller.
    virtual OruDrawViewEditor* CreateDirectManipulationEditor();
    // True while the view uses the drag itself (a list resizing a column): the controller's
    // drag interface is then not told.
    virtual bool TakesDragItself() { return false; }

    // View-local pixels to model units of the viewpoint and back.
    void ToModel(float x, float y, float& modelX, float& modelY) const;
    void FromModel(float modelX, float modelY, float& x, float& y) const;
    bool HasPointerInside() const;

private:
    friend class OruDrawViewPrimitive;
    friend class OruDrawViewInput;
    friend class OruViewVisuEventListener;

    // Everything the view keeps: its viewer or adaptor and the callbacks on them, its viewpoint,
    // representations and input, its editor and its highlight set (OruDrawView.cpp).
    struct State;
    struct PassScope;

    // The visual listener's entry points: wheel and keyboard events of the viewer while the
    // pointer acts on the view. They return 0 when the event is consumed.
    unsigned DeviceAction(OruNotification* notification);
    unsigned KeyboardAction(OruKeybdEvent* event);
    static OruNotification* GetUpdateHighlightNotification();
    // The pointer handling, null while the view is built or destroyed.
    OruDrawViewInput* Input() const;

    // Passes, called by the two primitives.
    void RunPaintPass(OruRender& render);
    void RunHighlightPass(OruRender& render);
    bool IsShown();
    // The pointer pixel of the viewer to view-local pixels; false without a viewer.
    bool PixelToView(float px, float py, float& x, float& y) const;
    void DetachFromViewer();
    void WindowResized();
    void EndDirectManipulation();

    // The primitives' and texts' hooks.
    void OnClippingChanged() override;
    OruCharacterFont* TextFont() const override;
    bool TextsFollowARecord() const override;
    void OnTextSizeChanged() override;

    std::unique_ptr<State> _state;
};

using OruDrawView_var = OruVar<OruDrawView>;
