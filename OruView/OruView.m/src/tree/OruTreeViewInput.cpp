/*
 * Turns clicks, drags and wheel events on a tree view into selection, activation, expansion,
 * panning and zooming. Clicks are first resolved to a node and a zone by AnalysePosition; the
 * request then goes to the controller, and the view does the expanding itself when no tree
 * controller is attached. Select and the Node methods record the action before carrying it out. A
 * drag keeps its scroll origin and zoom anchor here between calls, so its start phase has to
 * arrive before the moves.
 */
#include "OruTreeViewInput.h"

#include "Oru3DViewpoint.h"
#include "OruHostCodes.h"
#include "OruITreeViewController.h"
#include "OruMouseEvent.h"
#include "OruTreeKeyboard.h"
#include "OruTreePanZoom.h"
#include "OruTreeSettings.h"
#include "OruTreeView.h"
#include "OruViewer.h"
#include "OruViz3DViewer.h"
#include "OruWheelEvent.h"

namespace {
// Null when the view has no controller with the tree interface; callers test the result to choose
// their fallback.
OruITreeViewController_var TreeController(OruTreeView& view) {
    OruIViewController_var controller = view.GetController();
    return OruITreeViewController_var(controller.Get());
}
} // namespace

void OruTreeViewInput::Expand(const OruBaseUnknown_var& node) {
    if (OruITreeViewController_var tree = TreeController(_view))
        tree->OnExpand(node);
    else
        _view.Expand(node);
}

void OruTreeViewInput::Collapse(const OruBaseUnknown_var& node) {
    if (OruITreeViewController_var tree = TreeController(_view))
        tree->OnCollapse(node);
    else
        _view.Collapse(node);
}

void OruTreeViewInput::Select(const OruBaseUnknown_var& node) {
    OruIViewController_var controller = _view.GetController();
    if (!controller)
        return;
    // The cursor moves before the controller is told, so code run by OnSelect finds it on the new
    // node. Without a controller the cursor stays put as well.
    _view._keyboard->SetCursor(node);
    _view.Record("OnSelect", node);
    controller->OnSelect(node);
}

void OruTreeViewInput::ActivateNode(const OruBaseUnknown_var& node) {
    OruIViewController_var controller = _view.GetController();
    if (!controller)
        return;
    _view.Record("OnActivate", node);
    controller->OnActivate(node);
}

void OruTreeViewInput::ExpandNode(const OruBaseUnknown_var& node) {
    _view.Record("OnExpand", node);
    Expand(node);
}

void OruTreeViewInput::CollapseNode(const OruBaseUnknown_var& node) {
    _view.Record("OnCollapse", node);
    Collapse(node);
}

void OruTreeViewInput::Click(float x, float y) {
    OruBaseUnknown_var node;
    int onExpander = 0, onIndent = 0;
    if (_view.AnalysePosition(x, y, node, onExpander, onIndent) != S_OK)
        return;
    if (onIndent) {
        // The connector area hands the pointer to the tree's own pan and zoom; a second click
        // gives it back to the 3D scene.
        OruVizViewer* viewer = _view.GetViewer();
        if (viewer && viewer->IsAKindOf(OruViz3DViewer::ClassName()) &&
            OruTreeSettings::ArcSelection() != 0) {
            const bool sceneHasIt = viewer->GetMainViewpoint() ==
                                    static_cast<OruViewpoint*>(viewer->GetMain3DViewpoint());
            _view.SetDirectManipulationMode(sceneHasIt ? 1 : 0);
        }
        // Reached even when nothing was toggled: a click on the indentation neither selects nor
        // expands.
        return;
    }
    if (!onExpander) {
        Select(node);
        return;
    }
    OruITreeViewModel_var model(_view.GetModel().Get());
    const bool partial = model && (model->GetStyle(node) & OruTreeView::NodePartial);
    // A partial node shows only some of its children: its expander always asks for more.
    if (_view.IsExpanded(node) && !partial)
        CollapseNode(node);
    else
        ExpandNode(node);
}

void OruTreeViewInput::DoubleClick(float x, float y) {
    OruBaseUnknown_var node;
    int onExpander = 0, onIndent = 0;
    if (_view.AnalysePosition(x, y, node, onExpander, onIndent) != S_OK || onIndent)
        return;
    // A label activates its node when a tree controller exists; without one, a double click on the
    // label toggles the node just as on the expander. The toggle goes through Expand and Collapse,
    // which record nothing.
    if (!onExpander && TreeController(_view)) {
        ActivateNode(node);
        return;
    }
    if (_view.IsExpanded(node))
        Collapse(node);
    else
        Expand(node);
}

// Phase 1 starts the drag, -1 ends it, other values are moves. dx and dy are measured from the
// start of the drag, not from the previous call, since Pan subtracts them from the origin saved at
// phase 1.
void OruTreeViewInput::Drag(float, float y, float dx, float dy, int phase) {
    if (_view.GetStyle() & OruTreeView::StyleNoDragPanZoom)
        return;
    OruVizViewer* viewer = _view.GetViewer();
    if (phase == -1) {
        // The end carries no displacement: the content stays where the last move left it.
        _zoomAnchor = -1;
        if (viewer)
            viewer->ResetCursor();
        return;
    }
    if (phase == 1) {
        _panOriginX = _view.GetScrollX();
        _panOriginY = _view.GetScrollY();
        _zoomAnchor = -1;
    }
    auto* mouse = OruSysDynamicCast(OruMouseEvent::MetaObject(), _view.GetDeviceEvent());
    if (mouse && (static_cast<OruMouseEvent*>(mouse)->GetModifier() & OruModifier::Range)) {
        if (viewer)
            viewer->SetCursor(OruPointerShape::Zoom);
        Zoom(y + dy);
    } else {
        // Dropping the anchor lets a later press of the modifier in the same drag zoom from the
        // pointer and text size of that moment.
        _zoomAnchor = -1;
        if (viewer)
            viewer->SetCursor(OruPointerShape::Pan);
        Pan(dx, dy);
    }
}

void OruTreeViewInput::Zoom(float pointerY) {
    if (_zoomAnchor < 0) {
        _zoomAnchor = pointerY;
        _zoomBase = _view.GetTextSize();
    }
    // Computed from the saved base rather than the current size, so successive moves do not
    // compound.
    _view.SetTextSize(OruTreePanZoom::ZoomedTextSize(_zoomBase, _zoomAnchor, pointerY));
}

void OruTreeViewInput::Pan(float dx, float dy) {
    OruTreePanZoom::Extent extent;
    extent.width = static_cast<float>(_view.GetWidth());
    extent.height = static_cast<float>(_view.GetHeight());
    extent.virtualWidth = _view.GetVirtualWidth();
    extent.virtualHeight = _view.GetVirtualHeight();
    extent.inAdaptor = _view.GetVIDAdaptorFlag() != 0;
    // The content follows the pointer: an origin of 100 and a drag of 30 to the right give 70,
    // which ClampPan may then adjust.
    float x = _panOriginX - dx, y = _panOriginY - dy;
    OruTreePanZoom::ClampPan(extent, x, y);
    const float currentX = _view.GetScrollX();
    if (x == currentX && y == _view.GetScrollY())
        return;
    // GetScrollX is shifted past a vertical bar at the left; the bar takes the position itself.
    _view.SetScrollX(x + (_view.GetHorizontalScrollPosition() - currentX), 0);
    _view.SetScrollY(y, 0);
}

void OruTreeViewInput::Wheel(OruNotification* notification) {
    auto* wheel =
        static_cast<OruWheelEvent*>(OruSysDynamicCast(OruWheelEvent::MetaObject(), notification));
    if (wheel && _view.GetVisibility())
        _view.ScrollByWheel(*wheel, 1.0f); // the tree's step is not scaled by the density
}

void OruTreeViewInput::DrillSelection(int mode) {
    // The search starts at the viewer itself and climbs its fathers; the first OruViewer takes the
    // mode, and without one the request is dropped.
    for (OruCommand* c = _view.GetViewer(); c; c = c->GetFather()) {
        if (auto* dialog = OruSysDynamicCast(OruViewer::MetaObject(), c)) {
            static_cast<OruViewer*>(dialog)->SetDrillSelection(mode);
            return;
        }
    }
}
