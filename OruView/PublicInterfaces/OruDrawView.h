// The drawn view: the base of every visible view. It attaches the view to a 2D viewer (or to a
// widget adaptor), owns the representation through which the host asks it to draw, turns the
// manipulator's notifications into the pointer operations of the view base, runs the paint, pick
// and highlight passes, and offers its subclasses drawing primitives in view-local pixels.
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

#include "OruBaseUnknown_WR.h"
#include "OruDynHashTable.h"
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
#include <vector>

class Oru2DCustomRep;
class Oru2DViewpoint;
class Oru2DViewport;
class OruCharacterFont;
class OruDeviceEvent;
class OruDlgContextualMenu;
class OruDrawViewEditor;
class OruDrawViewInput;
class OruDrawViewPrimitive;
class OruGraphicWindow;
class OruKeybdEvent;
class OruPixelImage;
class OruRender;
class OruVizViewer;

ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruDrawViewUpdateHighlightNotification)

class ORUVIEW_API OruDrawView : public OruViewBase {
    ORU_DECLARE_CLASS(OruDrawView)
public:
    // Style bit: the view's viewpoint gets the high priority 14 (drawn above ordinary views).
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
    OruCharacterFont* GetFont() const;
    OruDlgContextualMenu* GetMenu() const;
    OruDeviceEvent* GetDeviceEvent() const;
    void SetHighlightManagement(HighlightManagement mode) { _highlightManagement = mode; }
    HighlightManagement GetHighlightManagement() const { return _highlightManagement; }
    // The widget adaptor or container found among the fathers; empty without one.
    OruIVidViewAdaptor_var GetVidViewAdaptor() const;
    OruIViewContainer_var GetViewContainer() const;
    int GetVIDAdaptorFlag() const { return _hostedInAdaptor; }
    // Switches the direct-manipulation editor on or off, making it on first use. E_FAIL without a
    // viewer, when switching off without an editor, or when no editor can be made.
    HRESULT SetDirectManipulationMode(int on);
    int IsDarkBackground() const;
    static OruNotification* GetUpdateHighlightNotification();

    // Images: both convert the image to RGBA first; alpha is kept.
    // Each colour byte becomes byte · attribute colour / 255 (truncated).
    static void ColorizeImage(OruPixelImage* image, const OruGraphicAttributeSet& attributes);
    // Each colour byte becomes 255 − byte.
    static void InvertImage(OruPixelImage* image);

    // Clipping (view-local pixels) ----------------------------------------------------------------
    // Pushes a rectangle; drawing is clipped to the intersection of the stack and the view.
    void SetClipping(float xmin, float ymin, float xmax, float ymax);
    // Pops the last rectangle pushed; the view's own rectangle stays.
    void UnsetClipping();
    void GetEffectiveClipping(float& xmin, float& ymin, float& xmax, float& ymax) const;

    // Drawing primitives (view-local pixels; nothing outside a pass) -----------------------------
    // The render of the pass in progress, or null.
    OruRender* GetRender() const { return _render; }
    bool IsPickPass() const;
    int IsHighlightPass() const { return _highlightPass; }
    void SetGAS(const OruGraphicAttributeSet& attributes);
    const OruGraphicAttributeSet& GetGAS() const { return _currentGas; }
    // Outline through (x, y) and (x + w − 1, y + h − 1); four 2-pixel bands with anti-aliasing.
    void DrawRect(float x, float y, float w, float h);
    // Filled quad over x .. x + w − 1, y .. y + h − 1.
    void FillRect(float x, float y, float w, float h);
    // points are n (x, y) pairs; n must be 2 .. 511, otherwise nothing is drawn.
    void DrawLines(const float* points, int n);
    void FillPolygon(const float* points, int n);
    // Text with its upper-left corner at (x, y); size 0 takes the current text size.
    void DrawTextW(float x, float y, const OruUnicodeString& text, float size = 0);
    // Image whose upper-left corner lands at (x − offset, y − offset).
    void DrawImage(float x, float y, OruPixelImage* image, float offset = 0);
    // A filled triangle in a square of side size − 1; direction 0 left, 1 right, 2 up, 3 down.
    void DrawArrow(float x, float y, float size, int direction);
    void DrawButton(float x, float y, float w, float h, const OruGraphicAttributeSet& face,
                    const OruGraphicAttributeSet& light, const OruGraphicAttributeSet& shadow);
    // A label: background (selection fill, pressed button or plain), icon, cropped text, frame.
    // On a pick render only the rectangle is filled.
    void DrawLabel(const OruUnicodeString& text, const OruUnicodeString& iconName, int framed,
                   int selected, int pressed, float x, float y, float w, float h);

    // Texts --------------------------------------------------------------------------------------
    // Takes the font entry that fits size best (the largest not above it) and invalidates.
    void SetTextSize(float size);
    // Ascent + descent of the current entry, in pixels; 1 without a font.
    float GetTextSize() const;
    float GetDefaultTextSize() const;
    // The best entry for size (entry 1 when none fits, the current one for 0).
    int GetTextFontIndex(float size) const;
    int GetTextFontIndex() const { return _fontIndex; }
    float GetTextWidth(const OruUnicodeString& text, float size = 0) const;
    // At most maxChars characters: head, "..." and tail (a plain prefix below 5).
    static OruUnicodeString CropString(const OruUnicodeString& text, int maxChars);
    // At most width pixels at the font entry: head, "..." and tail; empty when "..." does not fit.
    OruUnicodeString CropString(const OruUnicodeString& text, int fontIndex, float width) const;

    // Visual listener entry points: wheel and keyboard events of the viewer while the pointer acts
    // on the view. They return 0 when the event is consumed.
    unsigned DeviceAction(OruNotification* notification);
    unsigned KeyboardAction(OruKeybdEvent* event);

protected:
    ~OruDrawView() override;

    // The editor SetDirectManipulationMode makes: a component "OruScrollableViewVPE" of the
    // factory; null when there is none. One reference for the caller.
    virtual OruDrawViewEditor* CreateDirectManipulationEditor();
    // True while the view uses the drag itself (a list resizing a column): the controller's
    // drag interface is then not told.
    virtual bool TakesDragItself() { return false; }

    // The attribute sets of the background and frame, text, selection and a spare one.
    OruGraphicAttributeSet& BackgroundGas() { return _backgroundGas; }
    OruGraphicAttributeSet& TextGas() { return _textGas; }
    OruGraphicAttributeSet& SelectionGas() { return _selectionGas; }
    OruGraphicAttributeSet& SpareGas() { return _spareGas; }

    // View-local pixels to model units of the viewpoint and back.
    void ToModel(float x, float y, float& modelX, float& modelY) const;
    void FromModel(float modelX, float modelY, float& x, float& y) const;
    bool HasPointerInside() const;

private:
    friend class OruDrawViewPrimitive;
    friend class OruDrawViewInput;

    struct PassScope;
    struct ClipRect {
        float xmin, ymin, xmax, ymax;
    };

    // Passes, called by the two primitives.
    void RunPaintPass(OruRender& render);
    void RunHighlightPass(OruRender& render);
    bool IsShown();
    // The pointer pixel of the viewer to view-local pixels; false without a viewer.
    bool PixelToView(float px, float py, float& x, float& y) const;
    void DetachFromViewer();
    void WindowResized();
    void ApplyClipping();
    std::vector<float> ToModelPoints(const float* points, int n, float offsetX,
                                     float offsetY) const;
    bool IsYFlipped() const;
    void EndDirectManipulation();

    OruGraphicAttributeSet _backgroundGas, _textGas, _selectionGas, _spareGas;
    OruGraphicAttributeSet _currentGas;
    OruRender* _render = nullptr;
    int _backgroundChanged = 0;
    ClipRect _baseClip{0, 0, 0, 0};
    std::vector<ClipRect> _clipStack;
    OruVar<Oru2DViewport> _viewport;
    OruVar<Oru2DViewpoint> _viewpoint;
    OruVar<OruDrawViewEditor> _directManipulationEditor;
    int _destroyedCallback = 0, _backgroundCallback = 0, _resizeCallback = 0;
    // Identities of the objects to draw in the next highlight pass.
    OruDynHashTable _highlightSet;
    int _highlightPass = 0;
    OruBaseUnknown_WR _viewerRef;
    OruVizViewer* _viewerSeen = nullptr; // identity only: compared with a dying publisher
    OruVar<OruGraphicWindow> _support;   // the viewer's window while attached
    OruVar<OruDrawViewPrimitive> _mainPrimitive, _highlightPrimitive;
    float _scale = 1.0f;
    float _top = 0.0f;
    int _fontIndex = 0;
    HighlightManagement _highlightManagement = LocalHighlight;
    OruVar<Oru2DCustomRep> _mainRep, _highlightRep;
    int _hostedInAdaptor = 0;
    OruBaseUnknown_WR _adaptorRef;   // the adaptor's inner object answering OruIVidViewAdaptor
    OruBaseUnknown_WR _containerRef; // the father answering OruIViewContainer
    OruBaseUnknown_WR _hostWidget;   // the adaptor or container control, for its palette
    std::unique_ptr<OruDrawViewInput> _input;
};

using OruDrawView_var = OruVar<OruDrawView>;
