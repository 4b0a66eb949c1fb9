// The viewer: a graphic area of a given pixel size (origin top-left, y down) showing viewpoints
// of representations. It redraws them with a render (Draw(render)), picks the topmost
// representation under a pixel, and turns the raw input its window receives into manipulator
// notifications (pointer) and listener calls (wheel, keys). It owns its graphic window (the
// support), a main 3D viewpoint (priority 0) and an overlay 2D viewpoint drawn above all others,
// framed one unit per pixel with y up from the bottom edge.
//
// Events (callbacks on the viewer):
//   VIEWER_DESTROYED           from its destructor; weak references to it already read empty,
//                              compare OruCallbackInfo::publisher
//   VIEWER_BACKGROUND_CHANGED  colour map entry 253 or 254 changed (a theme switch)
//   VIEWER_CONTEXT_REQUESTED   before a right press is routed; VIEWER_CONTEXT_DONE after it
#pragma once

#include "OruCommand.h"
#include "OruGraphicTheme.h"
#include "OruHostExport.h"
#include "OruIVisuEventListener.h"
#include "OruVar.h"

#include <vector>

class Oru2DViewpoint;
class Oru3DViewpoint;
class OruCharacterFont;
class OruDeviceEvent;
class OruDialog;
class OruGraphicWindow;
class OruNotification;
class OruRender;
class OruRep;
class OruViewpoint;
class OruVizViewerPeer;

class ORUHOST_API OruVizViewer : public OruCommand {
    ORU_DECLARE_CLASS(OruVizViewer)
public:
    static constexpr const char* VIEWER_DESTROYED = "OruVizViewerDestroyedEvt";
    static constexpr const char* VIEWER_BACKGROUND_CHANGED = "OruVizViewerBackgroundChangedEvt";
    static constexpr const char* VIEWER_CONTEXT_REQUESTED = "OruVizViewerContextRequestedEvt";
    static constexpr const char* VIEWER_CONTEXT_DONE = "OruVizViewerContextDoneEvt";
    // A left press becomes a drag once the pointer moved more than this many pixels in x or y.
    static constexpr int DragThreshold = 3;
    // A left press held still this many milliseconds is a click that goes on as a drag, so that a
    // held button repeats (the drawn views' repeat timer runs during drags).
    static constexpr int HoldDelay = 400;

    OruVizViewer(OruCommand* father, const char* name, int width = 640, int height = 480);

    // Geometry ---------------------------------------------------------------------------------
    void GetGraphicSize(int& width, int& height) const;
    // The backend calls it when the window is resized: reframes the overlay and dispatches the
    // window's GRAPHICWINDOW_RESIZE. Sizes below 1 give E_INVALIDARG.
    HRESULT SetGraphicSize(int width, int height);
    // The last pointer pixel; (-1, -1) and E_FAIL while the pointer is outside the window.
    HRESULT GetMousePosition(int& x, int& y) const;
    // Moves the pointer (the peer warps the real one); no event is produced.
    void SetMousePosition(int x, int y);
    OruGraphicWindow* GetSupport() const;
    // The length of one millimetre in support units (pixels); 96 dpi by default.
    float GetMMInSupportUnit() const;
    HRESULT SetMMInSupportUnit(float pixelsPerMM);
    int GetAntiAliasingMode() const;
    void SetAntiAliasingMode(int mode);

    // Viewpoints -------------------------------------------------------------------------------
    // The viewer holds one reference on each. E_INVALIDARG for null or one already added.
    HRESULT AddViewpoint(OruViewpoint* viewpoint);
    HRESULT RemoveViewpoint(OruViewpoint* viewpoint);
    // Drawing order: the main 3D viewpoint and the added ones by priority (ties in the order
    // added), the overlay last. Not counted.
    std::vector<OruViewpoint*> GetViewpoints() const;
    Oru3DViewpoint* GetMain3DViewpoint() const;
    Oru2DViewpoint* GetOverlayViewpoint() const;
    // The viewpoint that direct manipulation acts on: the main 3D one unless set.
    OruViewpoint* GetMainViewpoint() const;
    void SetMainViewpoint(OruViewpoint* viewpoint);

    // Look -------------------------------------------------------------------------------------
    // Pointer shape (OruPointerShape). With a dialog object it is set on the dialog (whose
    // backend shows it), else the peer is told.
    void SetCursor(int shape);
    int GetCursor() const;
    void ResetCursor();
    // Colour map entries 253 (foreground) and 254 (background), channels 0..1; E_INVALIDARG for
    // other indexes. Setting one dispatches VIEWER_BACKGROUND_CHANGED and asks for a redraw.
    HRESULT GetColorMapEntry(int index, float& r, float& g, float& b) const;
    HRESULT SetColorMapEntry(int index, float r, float g, float b);
    void GetBackgroundColor(float& r, float& g, float& b) const;
    // Switches the theme: entries 253 and 254 and the attribute colours of the renders.
    void SetTheme(OruGraphicTheme::Kind kind);
    const OruGraphicTheme& GetTheme() const;
    // The font; a fixed-metric font until the backend sets another. Null is refused.
    OruCharacterFont* GetFont() const;
    void SetFont(OruCharacterFont* font);
    // The dialog object that holds the drawing area (the "black box"), or null.
    OruDialog* GetDialog() const;
    void SetDialog(OruDialog* dialog);

    // Redraw and pick --------------------------------------------------------------------------
    // Asks for a redraw: the peer repaints soon; tests read the request.
    void Draw();
    bool IsRedrawRequested() const;
    int GetRedrawRequestCount() const;
    // The pass: every visible representation of every visible viewpoint, in drawing order, calls
    // its primitive with render. A drawing render clears the redraw request.
    void Draw(OruRender& render);
    // The topmost representation whose primitive covers the pixel (not counted), or null; its
    // viewpoint in *viewpoint when asked.
    OruRep* Pick(int x, int y, OruViewpoint** viewpoint = nullptr);

    // Event listeners --------------------------------------------------------------------------
    // Called in ascending position, ties in the order added. E_INVALIDARG for null or a listener
    // already added; RemoveEventListener gives E_FAIL for one not added.
    HRESULT AddEventListener(const OruIVisuEventListener_var& listener, int position);
    HRESULT RemoveEventListener(const OruIVisuEventListener_var& listener);
    int GetEventListenerCount() const;

    // Raw input (the window, or a test) --------------------------------------------------------
    // Pixels of the graphic area; button OruMouseButton; modifiers the pointer bits of
    // OruModifier. Every call makes a device event, dispatches DEVICE_ACTION on the support and
    // is routed as OruManipulator describes (pointer) or to the listeners (wheel, keys).
    void InjectMousePress(int x, int y, int button, int modifiers);
    void InjectMouseRelease(int x, int y, int button, int modifiers);
    void InjectMouseDoubleClick(int x, int y, int button, int modifiers);
    void InjectMouseMove(int x, int y, int modifiers);
    void InjectMouseLeave();
    // delta vertical notches, deltaX sideways ones (a tilted wheel, a touchpad); OruWheelEvent.
    void InjectWheel(int x, int y, float delta, int modifiers, float deltaX = 0);
    // keyCode: a character (type 0) or one of OruKey (type 1; charCode 0 takes 13 for Enter and
    // 9 for Tab). The position is the last pointer position.
    void InjectKeyPress(unsigned keyCode, unsigned charCode, int modifiers);
    void InjectKeyRelease(unsigned keyCode, unsigned charCode, int modifiers);
    // Drag and drop from outside (the backend): drag is its drag notification, handed on with the
    // pre-drop notifications of the representation under the pointer.
    void InjectDragEnter(int x, int y, OruNotification* drag);
    void InjectDragMove(int x, int y, OruNotification* drag);
    void InjectDragLeave(OruNotification* drag);
    void InjectDrop(int x, int y, OruNotification* drag);
    // The event being dispatched, else the last one (null before any).
    OruDeviceEvent* GetDeviceEvent() const;

    // Backend ----------------------------------------------------------------------------------
    void SetPeer(OruVizViewerPeer* peer);
    OruVizViewerPeer* GetPeer() const;
    // The host's selected viewer: the last one selected, null once it is gone.
    static OruVizViewer* GetSelectedViewer();
    void Select();

protected:
    ~OruVizViewer() override;

private:
    friend class OruVizInputRouter;
    void SetCurrentEvent(OruDeviceEvent* event);
    // Records the pointer pixel; (-1, -1) marks it outside.
    void PointerAt(int x, int y);
    // Listeners in order until one consumes the event; key selects KeyboardAction.
    void DispatchToListeners(OruDeviceEvent* event, bool key);
    struct Impl;
    Impl* _impl;
};

using OruVizViewer_var = OruVar<OruVizViewer>;
