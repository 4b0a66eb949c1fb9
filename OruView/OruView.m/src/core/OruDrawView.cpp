/*
 * Ties a drawn view to the viewer that displays it: it owns the viewpoint and two representations,
 * follows the viewer's life and size, and runs the paint, pick and highlight passes. SetViewer and
 * DetachFromViewer make and undo the whole connection, and the constructor, Reparent and the
 * viewer's own destruction go through them. OnResized derives the coordinate space and clip that
 * the passes and pointer conversions rely on. Requests to redraw or highlight only mark state and
 * ask the viewer to draw; the painting happens later, when a pass is run. Input and direct
 * manipulation are left to helper objects that are absent for part of the view's life.
 */
#include "OruDrawView.h"
#include "OruDrawViewEditor.h"
#include "OruDrawViewInput.h"
#include "OruDrawViewPrimitive.h"
#include "OruTextMetrics.h"
#include "OruViewHosting.h"

#include "Oru2DCustomRep.h"
#include "Oru2DViewpoint.h"
#include "Oru2DViewport.h"
#include "OruApplication.h"
#include "OruCharacterFont.h"
#include "OruDlgContextualMenu.h"
#include "OruDrawRender.h"
#include "OruEnvironment.h"
#include "OruGraphicWindow.h"
#include "OruHostCodes.h"
#include "OruIAfrViewTooltipModel.h"
#include "OruMathVectorf.h"
#include "OruPickRender.h"
#include "OruRender.h"
#include "OruVidWidget.h"
#include "OruVizViewer.h"

#include "OruBaseUnknown_WR.h"
#include "OruDynHashTable.h"

#include <cstdio>

ORU_IMPLEMENT_CLASS(OruDrawView, OruViewBase, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruDrawViewUpdateHighlightNotification, ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruDrawView, OruIAfrViewTooltipModel,
                       OruIAfrViewTooltipModelDelegate<OruDrawView>);

// Everything the view keeps besides what it draws with.
struct OruDrawView::State {
    // The viewer, held weakly; viewerSeen is its identity only, compared with a dying publisher.
    OruBaseUnknown_WR viewerRef;
    // Set and cleared together with viewerRef. Code that must work while the viewer dies uses this
    // pointer; the rest goes through GetViewer.
    OruVizViewer* viewerSeen = nullptr;
    // Held strongly, so that the resize callback can still be removed from the window in
    // DetachFromViewer.
    OruVar<OruGraphicWindow> support; // the viewer's window while attached
    int destroyedCallback = 0, backgroundCallback = 0, resizeCallback = 0;
    int backgroundChanged = 0; // set by the viewer's background-change event
    // Hosting in a widget: the adaptor's inner object answering OruIVidViewAdaptor, the father
    // answering OruIViewContainer, and the adaptor or container control, for its palette.
    int hostedInAdaptor = 0;
    OruBaseUnknown_WR adaptorRef, containerRef, hostWidget;
    // The viewpoint, its clipped viewport and the two representations with their primitives.
    OruVar<Oru2DViewpoint> viewpoint;
    // Replaced by a new one each time OnClippingChanged runs.
    OruVar<Oru2DViewport> viewport;
    OruVar<OruDrawViewPrimitive> mainPrimitive, highlightPrimitive;
    OruVar<Oru2DCustomRep> mainRep, highlightRep;
    // Created near the end of the constructor, after the first SetViewer, and reset at the end of
    // the destructor. That is why its users test it first.
    std::unique_ptr<OruDrawViewInput> input;
    OruVar<OruDrawViewEditor> directManipulationEditor;
    // Identities of the objects to draw in the next highlight pass, and whether its update is
    // posted already (one update serves every object that joins the set meanwhile).
    OruDynHashTable highlightSet;
    bool highlightPosted = false;
    HighlightManagement highlightManagement = LocalHighlight;
    // A pointer analysis after a model update is posted, or running (the controller it calls may
    // update the model again: that one is not followed, or it would never end).
    bool reanalysePosted = false, reanalysing = false;
};

// Construction and destruction -------------------------------------------------------------------

OruDrawView::OruDrawView(OruCommand* father, const char* name, int style)
    : OruViewBase(father, name, style), _state(std::make_unique<State>()) {
    _state->viewpoint = OruAdopt(new Oru2DViewpoint);
    _state->mainPrimitive = OruAdopt(new OruDrawViewPrimitive(this, OruDrawViewPrimitive::Main));
    _state->highlightPrimitive =
        OruAdopt(new OruDrawViewPrimitive(this, OruDrawViewPrimitive::Highlight));
    _state->mainRep = OruAdopt(Oru2DCustomRep::CreateRep(_state->mainPrimitive));
    _state->highlightRep = OruAdopt(Oru2DCustomRep::CreateRep(_state->highlightPrimitive));

    if (OruCommand* adaptorControl = OruViewHosting::FindFatherOfClass(this, "OruVidViewAdaptor")) {
        // The view counts as hosted only if the adaptor's inner object is found; an adaptor
        // control without one is treated as no adaptor at all.
        if (OruBaseUnknown* inner = OruViewHosting::FindAdaptorInterface(adaptorControl)) {
            _state->adaptorRef = inner;
            _state->hostWidget = adaptorControl;
            _state->hostedInAdaptor = 1;
            // Fixed for the view's life: its y direction in model units.
            Space space = GetSpace();
            space.yFlipped = OruViewHosting::AdaptorYInverted();
            SetSpace(space);
        }
    }
    if (OruCommand* container = OruViewHosting::FindFatherOfClass(this, "OruVidViewContainer")) {
        if (OruIViewContainer_var(container)) {
            _state->containerRef = container;
            // The adaptor has precedence: a container around it does not replace it as the source
            // of the palette.
            if (!_state->hostedInAdaptor)
                _state->hostWidget = container;
        }
    }

    // The viewer above the father is preferred, and the frame's viewer is the fallback. Both may
    // be missing, and the view then lives without a viewer until SetViewer gives it one.
    OruVizViewer* viewer = OruViewHosting::FindViewerAbove(father);
    if (!viewer)
        viewer = OruViewHosting::FindFrameViewer(father, this);

    if (HasStyle(StyleHighPriority) || GetName().Search("PLMCompass") >= 0)
        _state->viewpoint->SetPriority(HighPriority);

    // The representations are placed before the viewer is taken, so that its first resize frames
    // the viewpoint on them. The highlight one lies on top and draws only a pending highlight.
    if (_state->hostedInAdaptor) {
        OruIVidViewAdaptor_var adaptor = GetVidViewAdaptor();
        adaptor->AddRep(_state->mainRep);
        adaptor->AddRep(_state->highlightRep);
    } else {
        _state->viewpoint->AddRep(_state->mainRep);
        _state->viewpoint->AddOnTopRep(_state->highlightRep);
    }
    SetViewer(viewer);
    // Last: the adaptor places the view and may give it the viewer of its own widget.
    if (_state->hostedInAdaptor)
        GetVidViewAdaptor()->SetView(this);

    // The input helper works on the main representation, which therefore has to exist by now.
    _state->input = std::make_unique<OruDrawViewInput>(this, _state->mainRep);
    AddAnalyseNotificationCB(this, GetUpdateHighlightNotification(),
                             [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                                 // Cleared before drawing, so that an object highlighted from here
                                 // on posts an update of its own.
                                 _state->highlightPosted = false;
                                 DrawHighlight();
                                 return 1;
                             });
    if (GetViewer())
        SetTextSize(GetDefaultTextSize());
}

OruDrawView::~OruDrawView() {
    // Goes first, while the viewer is still attached and the editor can be switched off properly.
    EndDirectManipulation();
    _state->viewport = nullptr;
    if (_state->input)
        _state->input->DestroyManipulator();
    // The adaptor is told to forget the view before the parts it could reach through it are taken
    // down.
    if (OruIVidViewAdaptor_var adaptor = GetVidViewAdaptor())
        adaptor->SetView(nullptr);
    _state->viewpoint->RemoveRep(_state->mainRep);
    _state->viewpoint->RemoveOnTopRep(_state->highlightRep);
    // A late draw or pick through a representation somebody still holds does nothing.
    _state->mainPrimitive->Detach();
    _state->highlightPrimitive->Detach();
    _state->mainRep = nullptr;
    _state->highlightRep = nullptr;
    // Needs both the viewpoint, to remove it from the viewer, and the input helper, to leave the
    // viewer. Hence both are released only afterwards.
    DetachFromViewer();
    _state->viewpoint = nullptr;
    _state->input.reset();
}

// Viewer -----------------------------------------------------------------------------------------

// Asked for every text and icon drawn: the weak reference says whether the viewer lives, and
// viewerSeen, set with it, is that viewer already cast.
OruVizViewer* OruDrawView::GetViewer() const {
    return _state->viewerRef.Get() ? _state->viewerSeen : nullptr;
}

void OruDrawView::SetViewer(OruVizViewer* viewer) {
    // Compares with viewerSeen and not with GetViewer, which already answers null for a dying
    // viewer: SetViewer(nullptr) would then return here and leave the callbacks and viewpoint
    // attached.
    if (viewer == _state->viewerSeen)
        return;
    // Read before DetachFromViewer, which clears the pointer.
    const bool hadViewer = _state->viewerSeen != nullptr;
    DetachFromViewer();
    if (viewer) {
        _state->viewerRef = viewer;
        _state->viewerSeen = viewer;
        _state->support = viewer->GetSupport();
        viewer->AddViewpoint(_state->viewpoint);
        _state->destroyedCallback = AddCallback(
            viewer, OruVizViewer::VIEWER_DESTROYED, [this](const OruCallbackInfo& info) {
                // The weak reference reads empty already: compare the publisher.
                if (info.publisher == static_cast<OruCallbackManager*>(_state->viewerSeen))
                    SetViewer(nullptr);
            });
        _state->backgroundCallback =
            AddCallback(viewer, OruVizViewer::VIEWER_BACKGROUND_CHANGED,
                        [this](const OruCallbackInfo&) { _state->backgroundChanged = 1; });
        // Resizing is reported by the graphic window, not by the viewer, so this callback has
        // another publisher and is removed from it separately.
        _state->resizeCallback =
            AddCallback(_state->support, OruGraphicWindow::GRAPHICWINDOW_RESIZE,
                        [this](const OruCallbackInfo&) { WindowResized(); });
        // Takes the current size at once instead of waiting for the first resize event.
        WindowResized();
    }
    // Child drawn views share their parent's viewer, and each passes it on to its own children. A
    // null viewer travels down the same way and detaches the whole branch.
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = dynamic_cast<OruDrawView*>(GetChild(i)))
            child->SetViewer(viewer);
    if (!viewer)
        return;
    // Only a view that had no viewer gets the default size; a move from one viewer to another
    // keeps the size in use.
    if (!hadViewer)
        SetTextSize(GetDefaultTextSize());
    // An editor that is already there moves along to the new viewer, and its text size then
    // replaces the one chosen above.
    if (_state->directManipulationEditor) {
        _state->directManipulationEditor->InstallOn(viewer);
        SetTextSize(_state->directManipulationEditor->GetTextSize());
    }
}

void OruDrawView::DetachFromViewer() {
    // The helper leaves while viewerSeen and viewerRef are still set. A second call of this method
    // finds the pointers null and has nothing left to remove.
    if (_state->input)
        _state->input->LeaveViewer();
    // While the viewer is being destroyed only this pointer still reaches it.
    if (_state->viewerSeen) {
        _state->viewerSeen->RemoveViewpoint(_state->viewpoint);
        RemoveCallback(_state->viewerSeen, _state->destroyedCallback);
        RemoveCallback(_state->viewerSeen, _state->backgroundCallback);
    }
    if (_state->support)
        RemoveCallback(_state->support, _state->resizeCallback);
    _state->destroyedCallback = _state->backgroundCallback = _state->resizeCallback = 0;
    _state->support = nullptr;
    _state->viewerRef.Reset();
    _state->viewerSeen = nullptr;
}

void OruDrawView::Reparent(OruCommand* newFather) {
    SetFather(newFather);
    // A father that is not a view gives null here, and the view then has no parent view.
    MoveToChildrenOf(dynamic_cast<OruViewBase*>(newFather));
    if (IsAKindOf("OruPLMCompass"))
        std::printf("WWW Warning: OruDrawView::Reparent for OruPLMCompass\n");
    // Collected first, because each child's own Reparent calls MoveToChildrenOf and may change the
    // list being walked.
    std::vector<OruDrawView*> children;
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = dynamic_cast<OruDrawView*>(GetChild(i)))
            children.push_back(child);
    for (OruDrawView* child : children)
        child->Reparent(this);
    // Looks only above the new father, without the constructor's fallback to the frame. If nothing
    // is found, the view and its children are detached.
    SetViewer(OruViewHosting::FindViewerAbove(newFather));
}

void OruDrawView::WindowResized() {
    OruVizViewer* viewer = GetViewer();
    // Only a top-level view follows the window. One inside another view, an adaptor or a container
    // is placed by its host.
    if (!viewer || dynamic_cast<OruViewBase*>(GetFather()) || _state->hostedInAdaptor ||
        !!_state->containerRef)
        return;
    int width = 0, height = 0;
    viewer->GetGraphicSize(width, height);
    SetPosition(0, 0, width, height); // a top-level drawn view fills its viewer
}

void OruDrawView::OnResized() {
    int x = 0, y = 0, width = 0, height = 0;
    GetPosition(x, y, width, height);
    // Set even without a viewer; the rest of the space is worked out only when there is one to
    // measure.
    SetBaseClip(static_cast<float>(width), static_cast<float>(height));
    if (OruVizViewer* viewer = GetViewer()) {
        int viewerWidth = 0, viewerHeight = 0;
        viewer->GetGraphicSize(viewerWidth, viewerHeight);
        Space space = GetSpace();
        space.scale = viewer->GetSupport()->GetScaleFactor();
        // Model height of the view's upper edge. With a viewer 600 high and the view at y = 40
        // this is 560.
        space.top = static_cast<float>(viewerHeight - y);
        SetSpace(space);
        const float scale = space.scale;
        // Without the flip the bounding box is the view itself. With it, the box is the whole
        // viewer seen from the view: x = 100, a viewer 800 wide and scale 2 give -200 to 1400.
        if (!space.yFlipped)
            _state->mainRep->SetBoundingElement(Oru2DBoundingBox(0, width * scale, 0, height));
        else
            _state->mainRep->SetBoundingElement(Oru2DBoundingBox(
                -x * scale, (viewerWidth - x) * scale, 0, static_cast<float>(viewerHeight)));
        _state->viewpoint->Reframe(); // one model unit per scaled pixel
        // Has to follow SetSpace, since the clip is converted with the new scale and top.
        OnClippingChanged();
    }
    OnAfterResized();
}

void OruDrawView::OnAfterResized() { Invalidate(); }

int OruDrawView::Invalidate() {
    const int marked = OruViewBase::Invalidate();
    // The viewer is asked to draw only when the base class reports that it marked something; its
    // answer goes back to the caller unchanged.
    if (marked)
        if (OruVizViewer* viewer = GetViewer())
            viewer->Draw();
    return marked;
}

void OruDrawView::SetVisibility(int visibility) {
    const int before = GetVisibility();
    OruViewBase::SetVisibility(visibility);
    // Reads the visibility back instead of trusting the argument, so a call that changes nothing
    // costs no redraw.
    if (GetVisibility() != before)
        if (OruVizViewer* viewer = GetViewer())
            viewer->Draw();
}

// Coordinates ------------------------------------------------------------------------------------

void OruDrawView::ToModel(float x, float y, float& modelX, float& modelY) const {
    GetSpace().ToModel(x, y, modelX, modelY);
}

void OruDrawView::FromModel(float modelX, float modelY, float& x, float& y) const {
    GetSpace().FromModel(modelX, modelY, x, y);
}

bool OruDrawView::PixelToView(float px, float py, float& x, float& y) const {
    OruVizViewer* viewer = GetViewer();
    if (!viewer)
        return false;
    // Under an adaptor the pixel is only shifted by the adaptor's translation: pixel 130 with an
    // origin of 100 is view x 30. Otherwise it passes through the viewpoint's model coordinates
    // and back through the space.
    if (_state->hostedInAdaptor) {
        OruMathVectorf origin;
        if (OruIVidViewAdaptor_var adaptor = GetVidViewAdaptor())
            adaptor->GetTranslation(origin);
        x = px - origin.x;
        y = py - origin.y;
        return true;
    }
    int width = 0, height = 0;
    viewer->GetGraphicSize(width, height);
    float modelX = 0, modelY = 0;
    _state->viewpoint->ComputeModelFromPixel(px, py, modelX, modelY, width, height,
                                             viewer->GetMMInSupportUnit(), GetSpace().scale);
    FromModel(modelX, modelY, x, y);
    return true;
}

HRESULT OruDrawView::GetMousePosition(float& x, float& y) {
    x = y = 0;
    OruVizViewer* viewer = GetViewer();
    int px = 0, py = 0;
    float vx = 0, vy = 0;
    // Fails left of and above the view, but sets no limit on the right or at the bottom. The
    // outputs are 0 on failure, never a half-converted position.
    if (!viewer || viewer->GetMousePosition(px, py) != S_OK ||
        !PixelToView(static_cast<float>(px), static_cast<float>(py), vx, vy) || vx < 0 || vy < 0)
        return E_FAIL;
    x = vx;
    y = vy;
    return S_OK;
}

Oru2DViewpoint* OruDrawView::GetViewpoint() const { return _state->viewpoint; }
OruDrawViewInput* OruDrawView::Input() const { return _state->input.get(); }
bool OruDrawView::HasPointerInside() const {
    return _state->input && _state->input->IsPointerInside();
}

void OruDrawView::ReanalysePointer() {
    if (_state->input)
        _state->input->Reanalyse();
}

void OruDrawView::OnModelUpdate() {
    // One analysis serves all the updates that arrive before it runs, and none is needed while the
    // pointer is elsewhere.
    if (!HasPointerInside() || _state->reanalysePosted || _state->reanalysing)
        return;
    // After the update's other listeners: the view's state is rebuilt from the new model first.
    _state->reanalysePosted = true;
    // The view may be destroyed before the posted call runs; the weak reference then yields null
    // and nothing happens.
    OruBaseUnknown_WR view(this);
    OruApplication::Get().Post([view] {
        if (auto* drawn = view.As<OruDrawView>()) {
            // Keeps the view alive through the analysis, whose controller could release it,
            // because the flag is written afterwards.
            OruBaseUnknown_var keep(drawn);
            // Cleared before the analysis starts; reanalysing takes over as the guard against
            // updates raised from inside it.
            drawn->_state->reanalysePosted = false;
            drawn->_state->reanalysing = true;
            drawn->ReanalysePointer();
            drawn->_state->reanalysing = false;
        }
    });
}

// Clipping ---------------------------------------------------------------------------------------

void OruDrawView::OnClippingChanged() {
    float xmin, ymin, xmax, ymax;
    GetEffectiveClipping(xmin, ymin, xmax, ymax);
    const float scale = GetSpace().scale;
    float y0 = 0, y1 = 0, unused = 0;
    // When y is flipped, the larger view y is the smaller model y, so ymax supplies the first
    // corner and ymin the second.
    ToModel(0, ymax, unused, y0);
    ToModel(0, ymin, unused, y1);
    // The area is widened by half a unit on either side in x: at scale 1 a clip from 10 to 50
    // becomes 9.5 to 50.5.
    _state->viewport = OruAdopt(_state->viewpoint->CreateClippedViewport(
        OruMathPoint2Df(xmin * scale - 0.5f, y0), OruMathPoint2Df(xmax * scale + 0.5f, y1), 1));
    // During a pass the new clip takes effect at once. Between passes it is only kept, and
    // PassScope applies it again when the next one starts.
    if (OruRender* render = GetRender())
        render->SetViewport(_state->viewport);
}

// Passes -----------------------------------------------------------------------------------------

bool OruDrawView::IsShown() {
    // The view's own flag, the adaptor's and the container's must all allow it. A host that is
    // absent has no say.
    if (!GetVisibility())
        return false;
    if (OruIVidViewAdaptor_var adaptor = GetVidViewAdaptor())
        if (!adaptor->GetAdaptorVisibility())
            return false;
    if (OruIViewContainer_var container = GetViewContainer())
        if (!container->GetContainerVisibility())
            return false;
    return true;
}

// The view's state while a pass runs: the render, its clip, the attributes it started with.
struct OruDrawView::PassScope {
    // The attributes and viewport are saved by the initialisers, before the body changes either of
    // them.
    PassScope(OruDrawView& view, OruRender& render, int highlight)
        : _view(view), _render(render), _attributes(render.GetCurrentAttributes()),
          _viewport(render.GetViewport()) {
        OruVizViewer* viewer = view.GetViewer();
        _view.BeginPass(render, highlight, viewer && viewer->GetAntiAliasingMode());
        // Must follow BeginPass: only then is there a current render that can receive the
        // viewport.
        _view.OnClippingChanged();
    }
    ~PassScope() {
        // The view lets go of the render before the old state is put back. As a destructor this
        // also runs when painting leaves early.
        _view.EndPass();
        _render.SetCurrentAttributes(_attributes);
        _render.SetViewport(_viewport);
    }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    OruDrawView& _view;
    OruRender& _render;
    const OruGraphicAttributeSet _attributes;
    OruVar<Oru2DViewport> _viewport;
};

void OruDrawView::RunPaintPass(OruRender& render) {
    if (!IsShown())
        return;
    // Runs before the scope is opened, so that painting works on refreshed content.
    Update();
    PassScope pass(*this, render, 0);
    if (OruDrawRender* draw = render.AsDrawRender()) {
        // Recomputed for each paint, so a changed palette shows at the next redraw. A transparency
        // of 0.25 gives alpha 255 - 63 = 192.
        GetColor(0, 0.25f, BackgroundGas());
        TextGas().SetAttributeByte(OruGraphicAttributeSet::Text);
        SelectionGas().SetAttributeByte(OruGraphicAttributeSet::Selection);
        SpareGas().SetAttributeByte(OruGraphicAttributeSet::Light);
        draw->SetDimensionAsPixel(1);
        Paint();
        draw->SetDimensionAsPixel(0);
    } else if (OruPickRender* pick = render.AsPickRender()) {
        int px = 0, py = 0;
        pick->GetPickPixel(px, py);
        float x = 0, y = 0;
        // The right and bottom edges belong to the view: a pick there still asks it.
        if (PixelToView(static_cast<float>(px), static_cast<float>(py), x, y) && x >= 0 &&
            x <= GetWidth() && y >= 0 && y <= GetHeight())
            PaintForPick();
    }
}

void OruDrawView::RunHighlightPass(OruRender& render) {
    OruDrawRender* draw = render.AsDrawRender();
    // A hidden view returns without emptying the set, so its highlight is still pending when it is
    // shown again.
    if (!draw || _state->highlightSet.Size() == 0 || !IsShown())
        return;
    Update();
    {
        // The inner block closes the scope, and so restores the render, before the set is emptied.
        // IsDrawHighlight needs the set intact while PaintForHighlight runs.
        PassScope pass(*this, render, 1);
        draw->SetDimensionAsPixel(1);
        PaintForHighlight();
        draw->SetDimensionAsPixel(0);
    }
    // Drawn once: the next redraw paints the view plainly again.
    _state->highlightSet.RemoveAll();
}

// Empty by default: a derived view overrides the passes it wants to draw in or answer.
void OruDrawView::Paint() {}
void OruDrawView::PaintForPick() {}
void OruDrawView::PaintForHighlight() {}

// Highlight --------------------------------------------------------------------------------------

void OruDrawView::UpdateHightlight(OruBaseUnknown* object) {
    // In the other modes no single object is recorded and the whole viewer is redrawn.
    if (_state->highlightManagement != LocalHighlight) {
        if (OruVizViewer* viewer = GetViewer())
            viewer->Draw();
        return;
    }
    // The set stores stable pointers, and IsDrawHighlight looks up the same kind. An object
    // without one adds nothing, though the update is still posted.
    if (OruBaseUnknown* identity = GetStablePointer(object))
        _state->highlightSet.Insert(identity);
    // A range of thousands of rows selected at once posts one update, not one per row.
    if (!_state->highlightPosted) {
        _state->highlightPosted = true;
        PostNotification(this, GetUpdateHighlightNotification());
    }
}

int OruDrawView::IsDrawHighlight(const OruBaseUnknown_var& object) {
    OruBaseUnknown* identity = GetStablePointer(object.Get());
    return identity && _state->highlightSet.Locate(identity) ? 1 : 0;
}

// The host redraws later, so the set stays until the highlight pass has drawn it (the pass empties
// it); drawing it right here and emptying it at once would show nothing.
void OruDrawView::DrawHighlight() {
    if (_state->highlightSet.Size() == 0)
        return;
    OruVizViewer* viewer = GetViewer();
    // Without a viewer no pass will come to empty the set, so it is dropped here.
    if (!viewer) {
        _state->highlightSet.RemoveAll();
        return;
    }
    viewer->Draw();
}

OruNotification* OruDrawView::GetUpdateHighlightNotification() {
    return OruOruDrawViewUpdateHighlightNotification::Shared();
}

// Listener entry points --------------------------------------------------------------------------

unsigned OruDrawView::DeviceAction(OruNotification* notification) {
    // Until the input helper exists the event is answered with 1, as KeyboardAction does.
    return _state->input ? _state->input->DeviceAction(notification) : 1;
}

unsigned OruDrawView::KeyboardAction(OruKeybdEvent* event) {
    return _state->input ? _state->input->KeyboardAction(event) : 1;
}

// Host services ----------------------------------------------------------------------------------

float OruDrawView::GetViewerDensity() const {
    OruVizViewer* viewer = GetViewer();
    // 1.0 stands in for the density while there is no window to ask.
    return viewer ? viewer->GetSupport()->GetDensity() : 1.0f;
}

OruCharacterFont* OruDrawView::TextFont() const {
    OruVizViewer* viewer = GetViewer();
    return viewer ? viewer->GetFont() : nullptr;
}

OruDlgContextualMenu* OruDrawView::GetMenu() const { return OruViewHosting::FindMenu(GetViewer()); }

OruDeviceEvent* OruDrawView::GetDeviceEvent() const {
    OruVizViewer* viewer = GetViewer();
    return viewer ? viewer->GetDeviceEvent() : nullptr;
}

OruIVidViewAdaptor_var OruDrawView::GetVidViewAdaptor() const {
    // Asked again through the weak reference on each call, so the result is null both for a view
    // that is not hosted and for one whose adaptor has gone. Callers test it.
    return OruIVidViewAdaptor_var(_state->adaptorRef.Get());
}

OruIViewContainer_var OruDrawView::GetViewContainer() const {
    return OruIViewContainer_var(_state->containerRef.Get());
}

int OruDrawView::GetVIDAdaptorFlag() const { return _state->hostedInAdaptor; }

void OruDrawView::SetHighlightManagement(HighlightManagement mode) {
    _state->highlightManagement = mode;
}

OruDrawView::HighlightManagement OruDrawView::GetHighlightManagement() const {
    return _state->highlightManagement;
}

void OruDrawView::GetColor(float mix, float transparency, OruGraphicAttributeSet& out) {
    float c1[3] = {0, 0, 0}, c2[3] = {0, 0, 0};
    auto* widget = _state->hostWidget.As<OruVidWidget>();
    // Both palette entries must be read; if either fails, both colours come from the viewer's
    // colour map. With no viewer either, out keeps its previous value.
    if (!widget || widget->GetPaletteColor(1, c1[0], c1[1], c1[2]) != S_OK ||
        widget->GetPaletteColor(2, c2[0], c2[1], c2[2]) != S_OK) {
        OruVizViewer* viewer = GetViewer();
        if (!viewer)
            return;
        viewer->GetColorMapEntry(254, c1[0], c1[1], c1[2]);
        viewer->GetColorMapEntry(253, c2[0], c2[1], c2[2]);
    }
    int channel[3];
    // A mix of 0 gives the first colour alone and 1 the second. Halfway between 0 and 1 the
    // product is 127.5, which is cut to 127.
    for (int i = 0; i < 3; ++i)
        channel[i] = static_cast<int>(((1 - mix) * c1[i] + mix * c2[i]) * 255);
    const int alpha = 255 - static_cast<int>(transparency * 255);
    out.SetColor(channel[0], channel[1], channel[2], alpha);
    out.SetAttributeByte(OruGraphicAttributeSet::OwnColor);
    out.SetTransparencyFlag(alpha < 255 ? 1 : 0);
}

OruUnicodeString OruDrawView::GetTooltip() { return OruUnicodeString(); }
OruString OruDrawView::GetTooltipIconName() { return OruString(); }
OruUnicodeString OruDrawView::GetTooltipLink(OruCommand*) { return OruUnicodeString(); }
OruCommand* OruDrawView::GetCurrentWidget(OruNotification*&) { return nullptr; }

// Texts ------------------------------------------------------------------------------------------

// Records replay on other machines: they use the smallest entry, whatever the font.
bool OruDrawView::TextsFollowARecord() const { return IsCapture() || IsReplay(); }

void OruDrawView::OnTextSizeChanged() { Invalidate(); }

// Direct manipulation ----------------------------------------------------------------------------

OruDrawViewEditor* OruDrawView::CreateDirectManipulationEditor() {
    OruBaseUnknown* made = OruComponentFactory::CreateInstance("OruScrollableViewVPE");
    auto* editor = dynamic_cast<OruDrawViewEditor*>(made);
    // An object of another type is released here, since nobody else would hold it. On success the
    // creation reference stays with the editor returned.
    if (!editor && made)
        made->Release();
    return editor;
}

HRESULT OruDrawView::SetDirectManipulationMode(int on) {
    // Switching off an editor that was never made fails instead of creating one for nothing.
    if (!GetViewer() || (!on && !_state->directManipulationEditor))
        return E_FAIL;
    if (!_state->directManipulationEditor) {
        OruDrawViewEditor* editor = CreateDirectManipulationEditor();
        if (!editor)
            return E_FAIL;
        // The editor's creation reference goes with its delayed destruction; this handle is ours.
        _state->directManipulationEditor = editor;
        editor->Attach(this);
    }
    // Switching off keeps the editor for the next time; only EndDirectManipulation gives it up.
    return _state->directManipulationEditor->SwitchOn(on);
}

void OruDrawView::EndDirectManipulation() {
    if (!_state->directManipulationEditor)
        return;
    // The local handle keeps the editor alive to the end of this method. The member is cleared
    // first, so a call that comes back here during the shutdown finds nothing to do.
    OruDrawViewEditor_var editor = _state->directManipulationEditor;
    _state->directManipulationEditor = nullptr;
    if (GetViewer()) // not while the viewer itself is going
        editor->SwitchOn(0);
    // The editor loses its link to the view before its destruction is requested, because that
    // destruction is delayed and may come after the view has gone.
    editor->Attach(nullptr);
    editor->RequestDelayedDestruction();
}
