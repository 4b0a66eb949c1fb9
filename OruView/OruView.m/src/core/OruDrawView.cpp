#include "OruDrawView.h"
#include "OruDrawViewEditor.h"
#include "OruDrawViewInput.h"
#include "OruDrawViewPrimitive.h"
#include "OruGetStaticIcon.h"
#include "OruPixelTint.h"
#include "OruTextCrop.h"
#include "OruTextMetrics.h"
#include "OruViewHosting.h"

#include "Oru2DCustomRep.h"
#include "Oru2DViewpoint.h"
#include "Oru2DViewport.h"
#include "OruCharacterFont.h"
#include "OruDlgContextualMenu.h"
#include "OruDrawRender.h"
#include "OruEnvironment.h"
#include "OruGraphicWindow.h"
#include "OruHostCodes.h"
#include "OruIAfrViewTooltipModel.h"
#include "OruMathVectorf.h"
#include "OruPickRender.h"
#include "OruPixelImage.h"
#include "OruRender.h"
#include "OruVidWidget.h"
#include "OruVizViewer.h"

#include <algorithm>
#include <cstdio>

ORU_IMPLEMENT_CLASS(OruDrawView, OruViewBase, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruDrawViewUpdateHighlightNotification, ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruDrawView, OruIAfrViewTooltipModel,
                       OruIAfrViewTooltipModelDelegate<OruDrawView>);

namespace {
// Views in a widget adaptor keep y downwards in model units unless this is set; read at load.
const bool kAdaptorYInvert = OruGetEnv("VID_OruViewYInvert") != nullptr;

} // namespace

// Construction and destruction -------------------------------------------------------------------

OruDrawView::OruDrawView(OruCommand* father, const char* name, int style)
    : OruViewBase(father, name, style) {
    _viewpoint = OruAdopt(new Oru2DViewpoint);
    _mainPrimitive = OruAdopt(new OruDrawViewPrimitive(this, OruDrawViewPrimitive::Main));
    _highlightPrimitive = OruAdopt(new OruDrawViewPrimitive(this, OruDrawViewPrimitive::Highlight));
    _mainRep = OruAdopt(Oru2DCustomRep::CreateRep(_mainPrimitive));
    _highlightRep = OruAdopt(Oru2DCustomRep::CreateRep(_highlightPrimitive));

    if (OruCommand* adaptorControl = OruViewHosting::FindFatherOfClass(this, "OruVidViewAdaptor")) {
        if (OruBaseUnknown* inner = OruViewHosting::FindAdaptorInterface(adaptorControl)) {
            _adaptorRef = inner;
            _hostWidget = adaptorControl;
            _hostedInAdaptor = 1;
            GetVidViewAdaptor()->SetView(this);
        }
    }
    if (OruCommand* container = OruViewHosting::FindFatherOfClass(this, "OruVidViewContainer")) {
        if (OruIViewContainer_var(container)) {
            _containerRef = container;
            if (!_hostedInAdaptor)
                _hostWidget = container;
        }
    }

    OruVizViewer* viewer = OruViewHosting::FindViewerAbove(father);
    if (!viewer)
        viewer = OruViewHosting::FindFrameViewer(father, this);

    if (HasStyle(StyleHighPriority) || GetName().Search("PLMCompass") >= 0)
        _viewpoint->SetPriority(HighPriority);

    // The representations are placed before the viewer is taken, so that its first resize frames
    // the viewpoint on them. The highlight one lies on top and draws only a pending highlight.
    if (_hostedInAdaptor) {
        OruIVidViewAdaptor_var adaptor = GetVidViewAdaptor();
        adaptor->AddRep(_mainRep);
        adaptor->AddRep(_highlightRep);
    } else {
        _viewpoint->AddRep(_mainRep);
        _viewpoint->AddOnTopRep(_highlightRep);
    }
    SetViewer(viewer);

    _input = std::make_unique<OruDrawViewInput>(this, _mainRep);
    AddAnalyseNotificationCB(this, GetUpdateHighlightNotification(),
                             [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                                 DrawHighlight();
                                 return 1;
                             });
    if (GetViewer())
        SetTextSize(GetDefaultTextSize());
}

OruDrawView::~OruDrawView() {
    EndDirectManipulation();
    _clipStack.clear();
    _viewport = nullptr;
    if (_input)
        _input->DestroyManipulator();
    if (OruIVidViewAdaptor_var adaptor = GetVidViewAdaptor())
        adaptor->SetView(nullptr);
    _viewpoint->RemoveRep(_mainRep);
    _viewpoint->RemoveOnTopRep(_highlightRep);
    // A late draw or pick through a representation somebody still holds does nothing.
    _mainPrimitive->Detach();
    _highlightPrimitive->Detach();
    _mainRep = nullptr;
    _highlightRep = nullptr;
    DetachFromViewer();
    _viewpoint = nullptr;
    _input.reset();
}

// Viewer -----------------------------------------------------------------------------------------

OruVizViewer* OruDrawView::GetViewer() const { return _viewerRef.As<OruVizViewer>(); }

void OruDrawView::SetViewer(OruVizViewer* viewer) {
    if (viewer == _viewerSeen)
        return;
    const bool hadViewer = _viewerSeen != nullptr;
    DetachFromViewer();
    if (viewer) {
        _viewerRef = viewer;
        _viewerSeen = viewer;
        _support = viewer->GetSupport();
        viewer->AddViewpoint(_viewpoint);
        _destroyedCallback = AddCallback(
            viewer, OruVizViewer::VIEWER_DESTROYED, [this](const OruCallbackInfo& info) {
                // The weak reference reads empty already: compare the publisher.
                if (info.publisher == static_cast<OruCallbackManager*>(_viewerSeen))
                    SetViewer(nullptr);
            });
        _backgroundCallback =
            AddCallback(viewer, OruVizViewer::VIEWER_BACKGROUND_CHANGED,
                        [this](const OruCallbackInfo&) { _backgroundChanged = 1; });
        _resizeCallback = AddCallback(_support, OruGraphicWindow::GRAPHICWINDOW_RESIZE,
                                      [this](const OruCallbackInfo&) { WindowResized(); });
        WindowResized();
    }
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = dynamic_cast<OruDrawView*>(GetChild(i)))
            child->SetViewer(viewer);
    if (!viewer)
        return;
    if (!hadViewer)
        SetTextSize(GetDefaultTextSize());
    if (_directManipulationEditor) {
        _directManipulationEditor->InstallOn(viewer);
        SetTextSize(_directManipulationEditor->GetTextSize());
    }
}

void OruDrawView::DetachFromViewer() {
    if (_input)
        _input->LeaveViewer();
    // While the viewer is being destroyed only this pointer still reaches it.
    if (_viewerSeen) {
        _viewerSeen->RemoveViewpoint(_viewpoint);
        RemoveCallback(_viewerSeen, _destroyedCallback);
        RemoveCallback(_viewerSeen, _backgroundCallback);
    }
    if (_support)
        RemoveCallback(_support, _resizeCallback);
    _destroyedCallback = _backgroundCallback = _resizeCallback = 0;
    _support = nullptr;
    _viewerRef.Reset();
    _viewerSeen = nullptr;
}

void OruDrawView::Reparent(OruCommand* newFather) {
    SetFather(newFather);
    MoveToChildrenOf(dynamic_cast<OruViewBase*>(newFather));
    if (IsAKindOf("OruPLMCompass"))
        std::printf("WWW Warning: OruDrawView::Reparent for OruPLMCompass\n");
    std::vector<OruDrawView*> children;
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = dynamic_cast<OruDrawView*>(GetChild(i)))
            children.push_back(child);
    for (OruDrawView* child : children)
        child->Reparent(this);
    SetViewer(OruViewHosting::FindViewerAbove(newFather));
}

void OruDrawView::WindowResized() {
    OruVizViewer* viewer = GetViewer();
    if (!viewer || dynamic_cast<OruViewBase*>(GetFather()) || _hostedInAdaptor || !!_containerRef)
        return;
    int width = 0, height = 0;
    viewer->GetGraphicSize(width, height);
    SetPosition(0, 0, width, height); // a top-level drawn view fills its viewer
}

void OruDrawView::OnResized() {
    int x = 0, y = 0, width = 0, height = 0;
    GetPosition(x, y, width, height);
    _baseClip = ClipRect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    if (OruVizViewer* viewer = GetViewer()) {
        int viewerWidth = 0, viewerHeight = 0;
        viewer->GetGraphicSize(viewerWidth, viewerHeight);
        _scale = viewer->GetSupport()->GetScaleFactor();
        if (_hostedInAdaptor && !kAdaptorYInvert)
            _mainRep->SetBoundingElement(Oru2DBoundingBox(0, width * _scale, 0, height));
        else
            _mainRep->SetBoundingElement(Oru2DBoundingBox(-x * _scale, (viewerWidth - x) * _scale,
                                                          0, static_cast<float>(viewerHeight)));
        _top = static_cast<float>(viewerHeight - y);
        _viewpoint->Reframe(); // one model unit per scaled pixel
        ApplyClipping();
    }
    OnAfterResized();
}

void OruDrawView::OnAfterResized() { Invalidate(); }

int OruDrawView::Invalidate() {
    const int marked = OruViewBase::Invalidate();
    if (marked)
        if (OruVizViewer* viewer = GetViewer())
            viewer->Draw();
    return marked;
}

void OruDrawView::SetVisibility(int visibility) {
    const int before = GetVisibility();
    OruViewBase::SetVisibility(visibility);
    if (GetVisibility() != before)
        if (OruVizViewer* viewer = GetViewer())
            viewer->Draw();
}

// Coordinates ------------------------------------------------------------------------------------

bool OruDrawView::IsYFlipped() const { return !_hostedInAdaptor || kAdaptorYInvert; }

void OruDrawView::ToModel(float x, float y, float& modelX, float& modelY) const {
    modelX = _scale * x;
    modelY = IsYFlipped() ? _top - y : y;
}

void OruDrawView::FromModel(float modelX, float modelY, float& x, float& y) const {
    x = modelX / (_scale > 0 ? _scale : 1.0f);
    y = IsYFlipped() ? _top - modelY : modelY;
}

bool OruDrawView::PixelToView(float px, float py, float& x, float& y) const {
    OruVizViewer* viewer = GetViewer();
    if (!viewer)
        return false;
    if (_hostedInAdaptor) {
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
    _viewpoint->ComputeModelFromPixel(px, py, modelX, modelY, width, height,
                                      viewer->GetMMInSupportUnit(), _scale);
    FromModel(modelX, modelY, x, y);
    return true;
}

HRESULT OruDrawView::GetMousePosition(float& x, float& y) {
    x = y = 0;
    OruVizViewer* viewer = GetViewer();
    int px = 0, py = 0;
    float vx = 0, vy = 0;
    if (!viewer || viewer->GetMousePosition(px, py) != S_OK ||
        !PixelToView(static_cast<float>(px), static_cast<float>(py), vx, vy) || vx < 0 || vy < 0)
        return E_FAIL;
    x = vx;
    y = vy;
    return S_OK;
}

Oru2DViewpoint* OruDrawView::GetViewpoint() const { return _viewpoint; }
bool OruDrawView::HasPointerInside() const { return _input && _input->IsPointerInside(); }

// Clipping ---------------------------------------------------------------------------------------

void OruDrawView::SetClipping(float xmin, float ymin, float xmax, float ymax) {
    _clipStack.push_back(ClipRect{xmin, ymin, xmax, ymax});
    ApplyClipping();
}

void OruDrawView::UnsetClipping() {
    if (_clipStack.empty())
        return;
    _clipStack.pop_back();
    ApplyClipping();
}

void OruDrawView::GetEffectiveClipping(float& xmin, float& ymin, float& xmax, float& ymax) const {
    ClipRect clip = _baseClip;
    for (const ClipRect& c : _clipStack) {
        clip.xmin = std::max(clip.xmin, c.xmin);
        clip.ymin = std::max(clip.ymin, c.ymin);
        clip.xmax = std::min(clip.xmax, c.xmax);
        clip.ymax = std::min(clip.ymax, c.ymax);
    }
    xmin = clip.xmin;
    ymin = clip.ymin;
    xmax = clip.xmax;
    ymax = clip.ymax;
}

void OruDrawView::ApplyClipping() {
    float xmin, ymin, xmax, ymax;
    GetEffectiveClipping(xmin, ymin, xmax, ymax);
    float y0 = 0, y1 = 0, unused = 0;
    ToModel(0, ymax, unused, y0);
    ToModel(0, ymin, unused, y1);
    _viewport = OruAdopt(_viewpoint->CreateClippedViewport(
        OruMathPoint2Df(xmin * _scale - 0.5f, y0), OruMathPoint2Df(xmax * _scale + 0.5f, y1), 1));
    if (_render)
        _render->SetViewport(_viewport);
}

// Passes -----------------------------------------------------------------------------------------

bool OruDrawView::IsShown() {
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

bool OruDrawView::IsPickPass() const { return _render && _render->AsPickRender(); }

// The view's state while a pass runs: the render, its clip, the attributes it started with.
struct OruDrawView::PassScope {
    PassScope(OruDrawView& view, OruRender& render, int highlight)
        : _view(view), _render(render), _attributes(render.GetCurrentAttributes()),
          _viewport(render.GetViewport()) {
        _view._render = &render;
        _view._currentGas = _attributes;
        _view._highlightPass = highlight;
        _view.ApplyClipping();
    }
    ~PassScope() {
        _view._render = nullptr;
        _view._highlightPass = 0;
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
    Update();
    PassScope pass(*this, render, 0);
    if (OruDrawRender* draw = render.AsDrawRender()) {
        GetColor(0, 0.25f, _backgroundGas);
        _textGas.SetAttributeByte(OruGraphicAttributeSet::Text);
        _selectionGas.SetAttributeByte(OruGraphicAttributeSet::Selection);
        _spareGas.SetAttributeByte(OruGraphicAttributeSet::Light);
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
    if (!draw || _highlightSet.Size() == 0 || !IsShown())
        return;
    Update();
    {
        PassScope pass(*this, render, 1);
        draw->SetDimensionAsPixel(1);
        PaintForHighlight();
        draw->SetDimensionAsPixel(0);
    }
    // Drawn once: the next redraw paints the view plainly again.
    _highlightSet.RemoveAll();
}

void OruDrawView::Paint() {}
void OruDrawView::PaintForPick() {}
void OruDrawView::PaintForHighlight() {}

// Highlight --------------------------------------------------------------------------------------

void OruDrawView::UpdateHightlight(OruBaseUnknown* object) {
    if (_highlightManagement != LocalHighlight) {
        if (OruVizViewer* viewer = GetViewer())
            viewer->Draw();
        return;
    }
    if (OruBaseUnknown* identity = GetStablePointer(object))
        _highlightSet.Insert(identity);
    PostNotification(this, GetUpdateHighlightNotification());
}

int OruDrawView::IsDrawHighlight(const OruBaseUnknown_var& object) {
    OruBaseUnknown* identity = GetStablePointer(object.Get());
    return identity && _highlightSet.Locate(identity) ? 1 : 0;
}

// The host redraws later, so the set stays until the highlight pass has drawn it (the pass empties
// it); drawing it right here and emptying it at once would show nothing.
void OruDrawView::DrawHighlight() {
    if (_highlightSet.Size() == 0)
        return;
    OruVizViewer* viewer = GetViewer();
    if (!viewer) {
        _highlightSet.RemoveAll();
        return;
    }
    viewer->Draw();
}

OruNotification* OruDrawView::GetUpdateHighlightNotification() {
    return OruOruDrawViewUpdateHighlightNotification::Shared();
}

// Listener entry points --------------------------------------------------------------------------

unsigned OruDrawView::DeviceAction(OruNotification* notification) {
    return _input ? _input->DeviceAction(notification) : 1;
}

unsigned OruDrawView::KeyboardAction(OruKeybdEvent* event) {
    return _input ? _input->KeyboardAction(event) : 1;
}

// Host services ----------------------------------------------------------------------------------

float OruDrawView::GetViewerDensity() const {
    OruVizViewer* viewer = GetViewer();
    return viewer ? viewer->GetSupport()->GetDensity() : 1.0f;
}

OruCharacterFont* OruDrawView::GetFont() const {
    OruVizViewer* viewer = GetViewer();
    return viewer ? viewer->GetFont() : nullptr;
}

OruDlgContextualMenu* OruDrawView::GetMenu() const { return OruViewHosting::FindMenu(GetViewer()); }

OruDeviceEvent* OruDrawView::GetDeviceEvent() const {
    OruVizViewer* viewer = GetViewer();
    return viewer ? viewer->GetDeviceEvent() : nullptr;
}

OruIVidViewAdaptor_var OruDrawView::GetVidViewAdaptor() const {
    return OruIVidViewAdaptor_var(_adaptorRef.Get());
}

OruIViewContainer_var OruDrawView::GetViewContainer() const {
    return OruIViewContainer_var(_containerRef.Get());
}

void OruDrawView::GetColor(float mix, float transparency, OruGraphicAttributeSet& out) {
    float c1[3] = {0, 0, 0}, c2[3] = {0, 0, 0};
    auto* widget = _hostWidget.As<OruVidWidget>();
    if (!widget || widget->GetPaletteColor(1, c1[0], c1[1], c1[2]) != S_OK ||
        widget->GetPaletteColor(2, c2[0], c2[1], c2[2]) != S_OK) {
        OruVizViewer* viewer = GetViewer();
        if (!viewer)
            return;
        viewer->GetColorMapEntry(254, c1[0], c1[1], c1[2]);
        viewer->GetColorMapEntry(253, c2[0], c2[1], c2[2]);
    }
    int channel[3];
    for (int i = 0; i < 3; ++i)
        channel[i] = static_cast<int>(((1 - mix) * c1[i] + mix * c2[i]) * 255);
    const int alpha = 255 - static_cast<int>(transparency * 255);
    out.SetColor(channel[0], channel[1], channel[2], alpha);
    out.SetAttributeByte(OruGraphicAttributeSet::OwnColor);
    out.SetTransparencyFlag(alpha < 255 ? 1 : 0);
}

int OruDrawView::IsDarkBackground() const {
    int r = 0, g = 0, b = 0, a = 0;
    _backgroundGas.GetColor(r, g, b, a);
    return r + g + b < 385 ? 1 : 0;
}

OruUnicodeString OruDrawView::GetTooltip() { return OruUnicodeString(); }
OruString OruDrawView::GetTooltipIconName() { return OruString(); }
OruUnicodeString OruDrawView::GetTooltipLink(OruCommand*) { return OruUnicodeString(); }
OruCommand* OruDrawView::GetCurrentWidget(OruNotification*&) { return nullptr; }

// Direct manipulation ----------------------------------------------------------------------------

OruDrawViewEditor* OruDrawView::CreateDirectManipulationEditor() {
    OruBaseUnknown* made = OruComponentFactory::CreateInstance("OruScrollableViewVPE");
    auto* editor = dynamic_cast<OruDrawViewEditor*>(made);
    if (!editor && made)
        made->Release();
    return editor;
}

HRESULT OruDrawView::SetDirectManipulationMode(int on) {
    if (!GetViewer() || (!on && !_directManipulationEditor))
        return E_FAIL;
    if (!_directManipulationEditor) {
        OruDrawViewEditor* editor = CreateDirectManipulationEditor();
        if (!editor)
            return E_FAIL;
        // The editor's creation reference goes with its delayed destruction; this handle is ours.
        _directManipulationEditor = editor;
        editor->Attach(this);
    }
    return _directManipulationEditor->SwitchOn(on);
}

void OruDrawView::EndDirectManipulation() {
    if (!_directManipulationEditor)
        return;
    OruDrawViewEditor_var editor = _directManipulationEditor;
    _directManipulationEditor = nullptr;
    if (GetViewer()) // not while the viewer itself is going
        editor->SwitchOn(0);
    editor->Attach(nullptr);
    editor->RequestDelayedDestruction();
}

// Drawing primitives -----------------------------------------------------------------------------

namespace {
// Lines and outlines fall on pixel centres; fills cover whole pixels.
constexpr float kPixelCentre = 0.5f;
constexpr int kMaxPoints = 511;
} // namespace

void OruDrawView::SetGAS(const OruGraphicAttributeSet& attributes) {
    _currentGas = attributes;
    if (_render)
        _render->SetCurrentAttributes(attributes);
}

std::vector<float> OruDrawView::ToModelPoints(const float* points, int n, float offsetX,
                                              float offsetY) const {
    std::vector<float> model(static_cast<size_t>(2 * n));
    for (int i = 0; i < n; ++i)
        ToModel(points[2 * i] + offsetX, points[2 * i + 1] + offsetY, model[2 * i],
                model[2 * i + 1]);
    return model;
}

void OruDrawView::DrawRect(float x, float y, float w, float h) {
    if (!_render)
        return;
    OruVizViewer* viewer = GetViewer();
    if (viewer && viewer->GetAntiAliasingMode()) {
        // Smoothed one-pixel lines would blur: two-pixel bands in the colour, fully opaque.
        const OruGraphicAttributeSet previous = _render->GetCurrentAttributes();
        OruGraphicAttributeSet opaque = previous;
        int r = 0, g = 0, b = 0, a = 0;
        opaque.GetColor(r, g, b, a);
        opaque.SetColor(r, g, b, 255);
        opaque.SetTransparencyFlag(0);
        SetGAS(opaque);
        FillRect(x, y, w + 1, 2);
        FillRect(x, y + h - 1, w + 1, 2);
        FillRect(x, y + 1, 2, h - 1);
        FillRect(x + w - 1, y + 1, 2, h - 1);
        SetGAS(previous);
        return;
    }
    const float corners[] = {x, y, x + w - 1, y, x + w - 1, y + h - 1, x, y + h - 1};
    std::vector<float> model = ToModelPoints(corners, 4, kPixelCentre, kPixelCentre);
    _render->DrawPolyline(model.data(), 4, 1);
}

void OruDrawView::FillRect(float x, float y, float w, float h) {
    if (!_render)
        return;
    const float corners[] = {x, y, x + w - 1, y, x + w - 1, y + h - 1, x, y + h - 1};
    std::vector<float> model = ToModelPoints(corners, 4, 0, 0);
    _render->FillPolygon(model.data(), 4);
}

void OruDrawView::DrawLines(const float* points, int n) {
    if (!_render || !points || n < 2 || n > kMaxPoints)
        return;
    std::vector<float> model = ToModelPoints(points, n, 0, kPixelCentre);
    _render->DrawPolyline(model.data(), n, 0);
}

void OruDrawView::FillPolygon(const float* points, int n) {
    if (!_render || !points || n < 2 || n > kMaxPoints)
        return;
    std::vector<float> model = ToModelPoints(points, n, 0, 0);
    _render->FillPolygon(model.data(), n);
}

void OruDrawView::DrawTextW(float x, float y, const OruUnicodeString& text, float size) {
    OruCharacterFont* font = GetFont();
    float ascent = 0, descent = 0;
    if (!_render || !font || text.IsEmpty() ||
        font->GetEntry(GetTextFontIndex(size), ascent, descent) != S_OK)
        return;
    float modelX = 0, modelY = 0;
    ToModel(x, y, modelX, modelY);
    float ratio = _render->GetPixelFromModelRatio();
    if (ratio == 0)
        ratio = _render->GetPixelFromModelRatio(modelX, modelY);
    _render->DrawText(modelX, modelY, text, OruAnchor::UpperLeft, (ascent + descent) * ratio);
}

void OruDrawView::DrawImage(float x, float y, OruPixelImage* image, float offset) {
    if (!_render || !image)
        return;
    float modelX = 0, modelY = 0;
    ToModel(x - offset, y + image->GetHeight() - offset, modelX, modelY);
    _render->DrawImage(modelX, modelY, image, OruAnchor::LowerLeft);
}

void OruDrawView::DrawArrow(float x, float y, float size, int direction) {
    const float s = size - 1;
    const float a = 0.2f * s, b = 0.8f * s, c = 0.5f * s;
    const float triangles[4][6] = {
        {x + a, y + c, x + b, y + a, x + b, y + b}, // left
        {x + a, y + a, x + a, y + b, x + b, y + c}, // right
        {x + c, y + a, x + a, y + b, x + b, y + b}, // up
        {x + a, y + a, x + b, y + a, x + c, y + b}, // down
    };
    if (direction >= 0 && direction < 4)
        FillPolygon(triangles[direction], 3);
}

void OruDrawView::DrawButton(float x, float y, float w, float h, const OruGraphicAttributeSet& face,
                             const OruGraphicAttributeSet& light,
                             const OruGraphicAttributeSet& shadow) {
    SetGAS(face);
    FillRect(x, y, w, h);
    const float left = x, top = y, right = x + w - 1, bottom = y + h - 1;
    const float lit[] = {left, bottom, left, top, right, top};
    SetGAS(light);
    DrawLines(lit, 3);
    const float shaded[] = {left + 1, bottom, right, bottom, right, top + 1};
    SetGAS(shadow);
    DrawLines(shaded, 3);
}

void OruDrawView::DrawLabel(const OruUnicodeString& text, const OruUnicodeString& iconName,
                            int framed, int selected, int pressed, float x, float y, float w,
                            float h) {
    if (!_render)
        return;
    if (IsPickPass()) {
        FillRect(x, y, w, h);
        return;
    }
    if (!_highlightPass || selected) {
        const float textHeight = GetTextSize();
        OruPixelImage* icon = iconName.IsEmpty()
                                  ? nullptr
                                  : OruGetStaticIcon(iconName, static_cast<int>(textHeight), 1.0f);
        const float iconSpace = icon ? icon->GetWidth() + 4.0f : 2.0f;
        if (selected) {
            SetGAS(_selectionGas);
            FillRect(x, y, w, h);
        } else if (pressed) {
            const uint32_t word = OruGraphicAttributeSet::DefaultAttributeWord & 0x00FFFFFFu;
            const OruGraphicAttributeSet face(word | 0xF8000000u, 255);
            const OruGraphicAttributeSet shadow(word | 0xF9000000u, 255);
            DrawButton(x, y, w, h, face, _spareGas, shadow);
        } else {
            SetGAS(_backgroundGas);
            FillRect(x, y, w, h);
        }
        SetGAS(_textGas);
        DrawTextW(x + iconSpace, y + (h - textHeight) / 2,
                  CropString(text, _fontIndex, w - iconSpace - 6));
        if (icon)
            DrawImage(x + 2, y + (h - icon->GetHeight()) / 2, icon, 0.5f);
    }
    SetGAS(framed ? _selectionGas : _backgroundGas);
    DrawRect(x, y, w, h);
}

// Texts ------------------------------------------------------------------------------------------

void OruDrawView::SetTextSize(float size) {
    _fontIndex = OruTextMetrics(GetFont()).BestEntry(size);
    Invalidate();
}

int OruDrawView::GetTextFontIndex(float size) const {
    return size == 0 ? _fontIndex : OruTextMetrics(GetFont()).BestEntry(size);
}

float OruDrawView::GetTextSize() const { return OruTextMetrics(GetFont()).EntrySize(_fontIndex); }

float OruDrawView::GetDefaultTextSize() const {
    OruCharacterFont* font = GetFont();
    const OruTextMetrics metrics(font);
    if (!font)
        return 1.0f;
    // Records replay on other machines: they use the smallest entry, whatever the font.
    if (IsCapture() || IsReplay())
        return metrics.EntrySize(0);
    return metrics.EntrySize(font->GetFontIndex(font->GetDefaultHeight()));
}

float OruDrawView::GetTextWidth(const OruUnicodeString& text, float size) const {
    return OruTextMetrics(GetFont()).Width(text, GetTextFontIndex(size));
}

OruUnicodeString OruDrawView::CropString(const OruUnicodeString& text, int maxChars) {
    return OruTextCrop::ToChars(text, maxChars);
}

OruUnicodeString OruDrawView::CropString(const OruUnicodeString& text, int fontIndex,
                                         float width) const {
    return OruTextMetrics(GetFont()).Crop(text, fontIndex, width);
}

// Images -----------------------------------------------------------------------------------------

void OruDrawView::ColorizeImage(OruPixelImage* image, const OruGraphicAttributeSet& attributes) {
    int r = 0, g = 0, b = 0, a = 0;
    attributes.GetColor(r, g, b, a);
    OruPixelTint::Multiply(image, r, g, b);
}

void OruDrawView::InvertImage(OruPixelImage* image) { OruPixelTint::Invert(image); }
