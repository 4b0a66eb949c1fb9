/*
 * Turns pointer events on the compass into widget states and notifications. A click or double
 * click sends the widget's action or edit notification, and the compass's own callbacks do the
 * work. Pointer moves keep one hovered widget and switch it between Normal and Highlighted,
 * leaving other states alone. A context click adds the legend items to the compass's menu and pops
 * it up.
 */
#include "OruPLMCompassController.h"

#include "OruBaseUnknown_WR.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgPushItem.h"
#include "OruEnvironment.h"
#include "OruPLMCompass.h"
#include "OruPLMCompassWidgetCombo.h"
#include "OruPLMCompassWidgetTool.h"

ORU_IMPLEMENT_CLASS(OruPLMCompassController, OruBaseUnknown, ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruPLMCompassController, OruIViewController,
                       OruIViewControllerDelegate<OruPLMCompassController>);

namespace {
// Null both for an empty object and for one that is not a compass widget; the handlers treat the
// two alike.
OruPLMCompassWidget* WidgetOf(const OruBaseUnknown_var& object) {
    return dynamic_cast<OruPLMCompassWidget*>(object.Get());
}

// A push item of the legend menu: chosen, it opens (1) or closes (0) the compass's legend.
void AddLegendItem(OruDlgContextualMenu* menu, OruPLMCompass* compass, const char* name,
                   const char* titleKey, int open, bool enabled) {
    auto* item = new OruDlgPushItem(menu, name);
    item->SetTitle(OruMsgCatalog::BuildMessage("OruPLMCompass", titleKey));
    item->SetSensitivity(enabled ? 1 : 0);
    // The callback resolves this reference when the item is chosen and tests the result, so it
    // does not rely on a raw compass pointer captured when the menu was built.
    OruBaseUnknown_WR target(compass);
    item->AddAnalyseNotificationCB(
        item, OruDlgPushItem::GetMenuActivateNotification(),
        [target, open](OruCommand*, OruCommand*, OruNotification*, void*) {
            if (auto* c = target.As<OruPLMCompass>())
                c->SetLegend(open);
            return 1;
        });
}
} // namespace

OruPLMCompassController::OruPLMCompassController(OruPLMCompass* compass) : _compass(compass) {}

void OruPLMCompassController::CloseComboList() {
    if (!_compass)
        return;
    // Looked up by name at each call; a compass without a legend combo gives null and nothing
    // happens.
    if (auto* combo = dynamic_cast<OruPLMCompassWidgetCombo*>(_compass->FindWidget("LegendCombo")))
        combo->CloseList();
}

HRESULT OruPLMCompassController::OnSelect(const OruBaseUnknown_var& obj) {
    OruPLMCompassWidget* widget = WidgetOf(obj);
    // A click on the combo toggles its list: closed first, the list would always open again.
    if (!_compass || widget != _compass->FindWidget("LegendCombo"))
        CloseComboList();
    if (!_compass || !widget)
        return S_OK;
    if (auto* tool = dynamic_cast<OruPLMCompassWidgetTool*>(widget)) {
        // The state decides whether the click counts. An Unavailable tool returns before the
        // notification is sent, so its command does not run. A Normal or Highlighted one gets the
        // geometry first, because the notification below is what sets the command off. Any other
        // state is set to Active again.
        const int state = tool->GetState();
        if (state == OruPLMCompassWidget::Normal || state == OruPLMCompassWidget::Highlighted) {
            // The tool's command is told where the compass and the bar are.
            float cx = 0, cy = 0, r = 0, x = 0, y = 0, w = 0, h = 0;
            _compass->GetGeometry(cx, cy, r);
            tool->SetCompassGeometry(cx, cy, r);
            _compass->GetWestToolbarGeometry(x, y, w, h);
            tool->SetWestToolbarGeometry(x, y, w, h);
        } else if (state == OruPLMCompassWidget::Unavailable) {
            return S_OK;
        } else {
            tool->SetState(OruPLMCompassWidget::Active, false);
        }
    }
    OruBaseUnknown_var keep(widget); // the action may destroy the widget (a menu item)
    widget->SendNotification(widget, OruPLMCompassWidget::GetActionNotification());
    // Tested again because the callbacks run by the notification can change what this controller
    // holds.
    if (_compass)
        _compass->UpdateHightlight(widget);
    return S_OK;
}

HRESULT OruPLMCompassController::OnActivate(const OruBaseUnknown_var& obj) {
    // Done before the widget is examined, so a double click on the background closes an open list
    // too.
    CloseComboList();
    if (OruPLMCompassWidget* widget = WidgetOf(obj); widget && _compass) {
        // Holds the widget through its own notification, as in OnSelect.
        OruBaseUnknown_var keep(widget);
        widget->SendNotification(widget, OruPLMCompassWidget::GetEditNotification());
    }
    return S_OK;
}

HRESULT OruPLMCompassController::OnContext(const OruBaseUnknown_var&) {
    if (!_compass || _compass->GetPlayerOnlyDesign())
        return S_OK;
    OruDlgContextualMenu* menu = _compass->GetMenu();
    if (!menu)
        return S_OK;
    OruPLMCompassModel* model = _compass->GetBoundModel();
    // Both items are added whatever the state, and at most one can be chosen. With entries, a
    // visible legend and the legend closed, Show is enabled and Hide is not; without a model or
    // entries both are disabled.
    const bool entries = model && !model->GetLegend().IsEmpty();
    const bool visible = _compass->GetLegendVisibility() > 0;
    const bool open = _compass->GetLegend() != 0;
    AddLegendItem(menu, _compass, "OruPLMCompassShowLegend", "Menu.ShowLegend.Title", 1,
                  entries && visible && !open);
    AddLegendItem(menu, _compass, "OruPLMCompassHideLegend", "Menu.HideLegend.Title", 0,
                  entries && visible && open);
    menu->Popup();
    return S_OK;
}

HRESULT OruPLMCompassController::OnMoveOver(const OruBaseUnknown_var& obj) {
    if (!_compass)
        return S_OK;
    // The old widget is restored before _hovered is overwritten, the last moment it is still
    // known. Only Highlighted goes back to Normal, so a widget that a click has made Active
    // meanwhile keeps that state. A move within one widget takes it to Normal and straight back to
    // Highlighted.
    if (OruPLMCompassWidget* previous = WidgetOf(_hovered);
        previous && previous->GetState() == OruPLMCompassWidget::Highlighted) {
        previous->SetState(OruPLMCompassWidget::Normal, false);
        _compass->UpdateHightlight(previous);
    }
    _hovered = obj;
    OruPLMCompassWidget* widget = WidgetOf(obj);
    if (widget && widget->GetState() == OruPLMCompassWidget::Normal) {
        widget->SetState(OruPLMCompassWidget::Highlighted, false);
        _compass->UpdateHightlight(widget);
    }
    // Reached when the pointer is on no compass widget, which is also how the compass reports a
    // move over its background.
    if (!widget) {
        CloseComboList();
        _compass->Invalidate();
    }
    return S_OK;
}

int OruPLMCompassController::IsSelected(const OruBaseUnknown_var& obj) {
    OruPLMCompassWidget* widget = WidgetOf(obj);
    return widget && widget->GetState() == OruPLMCompassWidget::Active ? 1 : 0;
}

int OruPLMCompassController::IsPreSelected(const OruBaseUnknown_var& obj) {
    // The test of obj comes first, since an empty object would otherwise equal an empty _hovered
    // and count as preselected.
    return obj && obj.Get() == _hovered.Get() ? 1 : 0;
}

int OruPLMCompassController::IsActive(const OruBaseUnknown_var&) { return 0; }
