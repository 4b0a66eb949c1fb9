/*
 * Divides its area between two child views, side by side or one above the other, with a draggable
 * splitter between them. The style gives the orientation, and the geometry helper turns it and
 * _splitterPosition into child rectangles, grips and a pick handle. A drag only stores a new
 * position and invalidates the view; Layout, run from UpdateState, clamps that position and places
 * the children.
 */
#include "OruSplitterView.h"
#include "OruSplitterGeometry.h"

#include "OruEnvironment.h"
#include "OruViz3DViewer.h"

ORU_IMPLEMENT_CLASS(OruSplitterView, OruDrawView, ORUVIEW_FRAMEWORK);

using Geometry = OruSplitterGeometry;

OruSplitterView::OruSplitterView(OruCommand* father, const char* name, int style)
    : OruDrawView(father, name, style) {}

void OruSplitterView::UpdateState() { Layout(); }

void OruSplitterView::Layout() {
    OruViewBase* first = GetChild(0);
    if (!first)
        return;
    int x = 0, y = 0, w = 0, h = 0;
    GetPosition(x, y, w, h);
    const Geometry::Orientation orientation = Geometry::FromStyle(GetStyle());
    // A drag stores raw pointer coordinates, so the position is brought into range here and kept,
    // before the rectangles are computed from it.
    _splitterPosition = Geometry::Clamp(orientation, _splitterPosition, w, h);
    OruViewBase* second = GetChild(1);
    // With one child, or in Single orientation, the first child takes the whole area; a second
    // child, if there is one, keeps the position it had.
    if (!second || orientation == Geometry::Single) {
        first->SetPosition(x, y, w, h);
        return;
    }
    Geometry::IntRect a, b;
    Geometry::Children(orientation, _splitterPosition, x, y, w, h, a, b);
    first->SetPosition(a.x, a.y, a.width, a.height);
    second->SetPosition(b.x, b.y, b.width, b.height);
}

HRESULT OruSplitterView::AnalysePosition(float, float, OruBaseUnknown_var& object) {
    object = this;
    return S_OK;
}

void OruSplitterView::OnDrag(float x, float y, float dx, float dy, int phase) {
    auto* viewer = dynamic_cast<OruViz3DViewer*>(GetViewer());
    // Phases 1 and -1 only switch the viewer's sprites, and do nothing when the viewer is not an
    // OruViz3DViewer. Phase 0 moves the splitter along its own axis: y = 100 with dy = 5 gives 105
    // for TopBottom.
    if (phase == 1 && viewer)
        viewer->ActivateSprites(2);
    else if (phase == -1 && viewer)
        viewer->ActivateSprites(0);
    else if (phase == 0) {
        const Geometry::Orientation orientation = Geometry::FromStyle(GetStyle());
        if (orientation == Geometry::TopBottom)
            _splitterPosition = y + dy;
        else if (orientation == Geometry::LeftRight)
            _splitterPosition = x + dx;
    }
    Invalidate();
}

void OruSplitterView::Paint() {
    const Geometry::Orientation orientation = Geometry::FromStyle(GetStyle());
    if (orientation == Geometry::Single)
        return;
    OruIViewController_var controller = GetController();
    const bool hovered = controller && controller->IsPreSelected(OruBaseUnknown_var(this));
    SetGAS(hovered ? SelectionGas() : TextGas());
    Geometry::Rect a, b;
    Geometry::Grips(orientation, _splitterPosition, GetWidth(), 2 * GetTextSize(), a, b);
    FillRect(a.x, a.y, a.width, a.height);
    FillRect(b.x, b.y, b.width, b.height);
}

void OruSplitterView::PaintForPick() {
    const Geometry::Orientation orientation = Geometry::FromStyle(GetStyle());
    if (orientation == Geometry::Single)
        return;
    // Picking uses one handle rectangle, while Paint fills two separate grips.
    const Geometry::Rect handle = Geometry::Handle(orientation, _splitterPosition, GetWidth());
    FillRect(handle.x, handle.y, handle.width, handle.height);
}

OruUnicodeString OruSplitterView::GetTooltip() {
    float x = 0, y = 0;
    OruBaseUnknown_var object;
    if (GetMousePosition(x, y) != S_OK || AnalysePosition(x, y, object) != S_OK)
        return OruUnicodeString();
    return OruMsgCatalog::BuildMessage("OruSplitterView", "Splitter.ShortHelp", nullptr, 0, "");
}
