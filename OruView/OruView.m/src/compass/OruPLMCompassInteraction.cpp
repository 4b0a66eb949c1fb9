// The compass's answers to its widgets and to the pointer: mode clicks, the commands behind the
// quadrants, the ghost, the legend's arrows, combo and delayed repaint, tooltips, the mode change
// notification, and the record ids of widgets.
#include "OruPLMCompass.h"

#include "OruApplication.h"
#include "OruEnvironment.h"
#include "OruExternalObjectFactory.h"
#include "OruIAfrPLMCompassLegendSelector.h"
#include "OruPLMCompassWidgetButton.h"
#include "OruPLMCompassWidgetCombo.h"
#include "OruPLMCompassWidgetGhost.h"
#include "OruPLMCompassWidgetLegend.h"
#include "OruPLMCompassWidgetMode.h"
#include "OruPLMCompassWidgetSlider.h"
#include "OruPLMCompassWidgetTool.h"
#include "OruReplayDispatch.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// The closed-legend arrow goes this long after the last pointer move.
constexpr int kDelayedRepaintMs = 2000;

// What a double click on a quadrant and a click on its tooltip link start in another
// application: (class, library, argument).
struct QuadrantCommand {
    // Compared with the widget's own name, so renaming a quadrant widget means renaming it here as
    // well.
    const char* widget;
    const char* className;
    const char* library;
    const char* editArgument;
    const char* linkArgument;
};
// The rows match the three quadrants whose edit and link notifications ConnectWidgets follows. A
// widget without a row starts nothing.
constexpr QuadrantCommand kQuadrantCommands[] = {
    {"ModeWest", "OruTernOpenCmd", "OruTernUI", "ModeWest", "LinkWest"},
    {"ModeSouth", "OruTernOpenCmd", "OruTernUI", "ModeSouth", "LinkSouth"},
    {"ModeNorth", "OruPlumLoadCmd", "OruPlumCmds", "ModeNorth", "LinkNorth"},
};

// Finds the row by widget name and stops at the first match; link chooses between the two
// arguments, for example LinkWest or ModeWest for the west quadrant.
void StartQuadrantCommand(OruPLMCompassWidget* widget, bool link) {
    for (const QuadrantCommand& c : kQuadrantCommands) {
        if (widget->GetName().Std() != c.widget)
            continue;
        // Creating the object is all that is done here. The adopted reference is released on
        // return, so this function does not keep the command alive.
        OruBaseUnknown_var started = OruAdopt(OruExternalObjectFactory::Create(
            c.className, c.library, OruString(link ? c.linkArgument : c.editArgument)));
        return;
    }
}

OruUnicodeString CatalogText(const OruCommand* widget, const char* suffix) {
    // The widget name is the first half of the catalog key: ModeWest with ".ShortHelp" looks up
    // "ModeWest.ShortHelp".
    std::string key = widget->GetName().Std() + suffix;
    return OruMsgCatalog::BuildMessage("OruPLMCompass", key.c_str());
}

// The record id of a slider drag: the slider's name, '@' and the value it was left at.
constexpr char kValueMark = '@';
} // namespace

// Wiring ------------------------------------------------------------------------------------

void OruPLMCompass::Follow(OruPLMCompassWidget* widget, OruNotification* notification,
                           void (OruPLMCompass::*reaction)(OruPLMCompassWidget*)) {
    // Lets ConnectWidgets list widgets that this compass does not have.
    if (!widget)
        return;
    // The reaction receives the sender, so one method can serve several widgets and tell them
    // apart by pointer.
    AddAnalyseNotificationCB(
        widget, notification,
        [this, reaction](OruCommand*, OruCommand* sender, OruNotification*, void*) {
            if (auto* from = dynamic_cast<OruPLMCompassWidget*>(sender))
                (this->*reaction)(from);
            return 1;
        });
}

// Has to run once the widgets exist: a null one is passed over silently and is not connected
// later. Calling it again on the same widgets would add a second callback to each, and a toggle
// such as OnMode would then undo itself.
void OruPLMCompass::ConnectWidgets() {
    OruNotification* action = OruPLMCompassWidget::GetActionNotification();
    OruNotification* edit = OruPLMCompassWidget::GetEditNotification();
    for (OruPLMCompassWidget* mode :
         {_modeSimulation, _modeEast, _modeSouth, _modeWest, _modeNorth, _modeWestDesign})
        Follow(mode, action, &OruPLMCompass::OnMode);
    for (OruPLMCompassWidget* mode : {_modeWest, _modeSouth, _modeNorth}) {
        Follow(mode, edit, &OruPLMCompass::OnModeEdit);
        if (_newLook)
            Follow(mode, OruPLMCompassWidget::GetToolTipLinkNotification(),
                   &OruPLMCompass::OnToolTipLink);
    }
    for (OruPLMCompassWidget* button :
         {_playerBack, _playerPlay, _playerPause, _playerNext, _playerFirst, _playerLast})
        Follow(button, action, &OruPLMCompass::OnPlayerButton);
    Follow(_ghost, action, &OruPLMCompass::OnGhost);
    Follow(_legendCombo, OruPLMCompassWidgetCombo::GetSelectionNotification(),
           &OruPLMCompass::OnLegendCombo);
    Follow(_arrowLeft, action, &OruPLMCompass::OnLegendArrow);
    Follow(_arrowRight, action, &OruPLMCompass::OnLegendArrow);
}

int OruPLMCompass::AddModeChangeNotificationCB(OruAnalyseMethod method, void* data) {
    // The compass is itself the sender, so subscribers hear of mode changes without knowing its
    // widgets.
    return AddAnalyseNotificationCB(this, GetModeChangeNotification(), std::move(method), data);
}

void OruPLMCompass::RemoveModeChangeNotificationCB(int id) { RemoveAnalyseNotificationCB(id); }

// Modes, quadrant commands and the ghost ------------------------------------------------------

void OruPLMCompass::OnMode(OruPLMCompassWidget* widget) {
    auto* mode = dynamic_cast<OruPLMCompassWidgetMode*>(widget);
    if (!mode)
        return;
    // Taken before any change, because the branches below decide by comparing the click with the
    // mode that was in force.
    const OruPLMCompassMode current = GetMode();
    if (mode == _modeSimulation) {
        // Flips only the simulation flag and keeps the quadrant: west without simulation becomes
        // west with it, and a further click goes back.
        SetMode(OruPLMCompassMode(current.GetMode(), !current.GetSimulationMode()));
    } else if (_newLook && mode == _modeWestDesign) {
        // A second click leaves the design mode.
        SetModeDesign(_designMode.GetMode() == OruPLMCompassMode::WestDesign ? _noMode
                                                                             : mode->GetMode());
    } else {
        // A second click on the current quadrant releases it.
        SetMode(current.GetMode() == mode->GetMode().GetMode() ? _noMode : mode->GetMode());
    }
}

void OruPLMCompass::OnModeEdit(OruPLMCompassWidget* widget) { StartQuadrantCommand(widget, false); }

void OruPLMCompass::OnToolTipLink(OruPLMCompassWidget* widget) {
    StartQuadrantCommand(widget, true);
}

void OruPLMCompass::OnGhost(OruPLMCompassWidget*) {
    // The ghost only leads back to the Standard position; a click when already there does nothing.
    if (_position != Standard)
        EnterPosition(Standard);
}

// Legend ------------------------------------------------------------------------------------

OruPLMCompassWidget* OruPLMCompass::ClosedLegendArrow() const {
    // The arrow for which OnLegendArrow calls SetLegend(1). Both depend on _newLook and have to be
    // changed together, or the arrow shown for a closed legend would close it.
    return _newLook ? _arrowRight : _arrowLeft;
}

void OruPLMCompass::OnLegendArrow(OruPLMCompassWidget* widget) {
    // The new look has the legend on the right: its left arrow closes it.
    if (widget == _arrowLeft)
        SetLegend(_newLook ? 0 : 1);
    else if (widget == _arrowRight)
        SetLegend(_newLook ? 1 : 0);
}

void OruPLMCompass::OnLegendCombo(OruPLMCompassWidget*) {
    // Empty when there is no model or when its filter does not offer the selector interface. The
    // choice then goes nowhere and only the repaint remains.
    OruIAfrPLMCompassLegendSelector_var selector(_model ? _model->GetFilter().Get() : nullptr);
    if (selector && _legendCombo)
        selector->SetSelectedItem(this, _legendCombo->GetSelectedText());
    Invalidate();
}

void OruPLMCompass::FillLegendCombo() {
    OruIAfrPLMCompassLegendSelector_var selector(_model ? _model->GetFilter().Get() : nullptr);
    // Without a selector the combo keeps its earlier content; it is not emptied.
    if (!selector || !_legendCombo)
        return;
    OruListValOruUnicodeString items;
    OruUnicodeString selected;
    selector->GetItems(this, items);
    selector->GetSelectedItem(this, selected);
    // The items go in first, so the list already holds the new entries when the selected text is
    // set.
    _legendCombo->SetItems(items);
    _legendCombo->SetSelectedText(selected);
}

// Restarts the wait instead of adding a second timer. Moves at 0 and 1500 ms lead to one repaint
// at 3500 ms, not to one at 2000 ms and another after it.
void OruPLMCompass::ArmDelayedRepaint() {
    OruApplication& application = OruApplication::Get();
    if (_repaintTimer)
        application.RemoveTimeOut(_repaintTimer);
    OruPLMCompass* compass = this;
    _repaintTimer =
        application.AddTimeOut(kDelayedRepaintMs, this, nullptr, [compass](OruCommand*, void*) {
            // The compass may be gone when the time is up, so the pointer is checked with IsLive
            // before it is used.
            if (IsLive(compass))
                compass->DelayedRepaint();
        });
}

bool OruPLMCompass::IsDelayedRepaintArmed() const {
    // A non-zero id is not enough; the application must still know the timer.
    return _repaintTimer && OruApplication::Get().HasTimeOut(_repaintTimer);
}

void OruPLMCompass::DelayedRepaint() {
    // The timer has fired, so its id is dropped first; otherwise the next ArmDelayedRepaint would
    // try to remove a timer that is over.
    _repaintTimer = 0;
    if (OruPLMCompassWidget* arrow = ClosedLegendArrow())
        arrow->SetVisibility(0);
    Invalidate();
}

// Pointer -----------------------------------------------------------------------------------

void OruPLMCompass::OnMoveOver(float x, float y) {
    OruBaseUnknown_var object;
    const bool onWidget = AnalysePosition(x, y, object) == S_OK;
    OruDrawView::OnMoveOver(x, y);
    if (!onWidget) {
        // Over the background no widget is hovered any more (the last one loses its highlight,
        // an open combo list closes), as when the pointer leaves.
        if (OruIViewController_var controller = GetController()) {
            // Recorded by hand on this path, under the event's usual name, so that leaving a
            // widget is part of the record too.
            Record("OnMoveOver", object);
            controller->OnMoveOver(object);
        }
    }
    OruPLMCompassWidget* arrow = ClosedLegendArrow();
    // The arrow is offered only while the legend is closed, allowed to be visible and has widgets
    // to show. Each such move arms the timer anew, so the arrow stays while the pointer keeps
    // moving and goes once it has rested for the full delay.
    if (arrow && !_legend && _legendVisibility > 0 && !_legendWidgets.empty()) {
        arrow->SetVisibility(1);
        UpdateHightlight(arrow);
        ArmDelayedRepaint();
    }
}

// Tooltips ----------------------------------------------------------------------------------

namespace {
// Analyses the current mouse position afresh and does not use the controller's hovered widget.
// Null means that the position is unknown, that nothing is there, or that the object is not a
// compass widget.
OruPLMCompassWidget* WidgetUnderMouse(OruPLMCompass* compass) {
    float x = 0, y = 0;
    OruBaseUnknown_var object;
    if (compass->GetMousePosition(x, y) != S_OK || compass->AnalysePosition(x, y, object) != S_OK)
        return nullptr;
    return dynamic_cast<OruPLMCompassWidget*>(object.Get());
}
} // namespace

OruCommand* OruPLMCompass::GetCurrentWidget(OruNotification*& notification) {
    OruPLMCompassWidget* widget = WidgetUnderMouse(this);
    // Widget and notification are set or null together, so a caller may test either one.
    notification = widget ? OruPLMCompassWidget::GetToolTipLinkNotification() : nullptr;
    return widget;
}

OruUnicodeString OruPLMCompass::GetTooltip() {
    OruPLMCompassWidget* widget = WidgetUnderMouse(this);
    if (!widget)
        return OruUnicodeString();
    // Tools bring their own help text; the other widgets take theirs from the message catalog by
    // name.
    if (auto* tool = dynamic_cast<OruPLMCompassWidgetTool*>(widget))
        return tool->GetShortHelp();
    return CatalogText(widget, ".ShortHelp");
}

OruString OruPLMCompass::GetTooltipIconName() {
    OruPLMCompassWidget* widget = WidgetUnderMouse(this);
    return widget ? OruString(CatalogText(widget, ".ShortHelpIconName").ToUTF8().c_str())
                  : OruString();
}

OruUnicodeString OruPLMCompass::GetTooltipLink(OruCommand* command) {
    // Works from the command passed in, not from the mouse, which may have left the widget by the
    // time the link is needed.
    auto* widget = dynamic_cast<OruPLMCompassWidget*>(command);
    return widget ? CatalogText(widget, ".ShortHelpLink") : OruUnicodeString();
}

// Record and replay -------------------------------------------------------------------------

OruUnicodeString OruPLMCompass::GetRecordId(const OruBaseUnknown_var& object) {
    auto* widget = dynamic_cast<OruPLMCompassWidget*>(object.Get());
    if (!widget)
        return OruUnicodeString();
    // The value is added only while _recordingSliderValue is set; at other times the slider is
    // recorded by its bare name. A slider left at a quarter gets an id ending in "@0.250000",
    // which GetReplayObject takes apart again.
    if (_recordingSliderValue && widget == _playerSlider)
        return OruUnicodeString(OruString::Format("%s%c%.6f", widget->GetName().c_str(), kValueMark,
                                                  static_cast<double>(_playerSlider->GetValue())));
    return OruUnicodeString(widget->GetName());
}

OruBaseUnknown_var OruPLMCompass::GetReplayObject(const OruUnicodeString& id) {
    std::string text = id.ToUTF8();
    // The first mark splits the id, so a widget name must not contain '@' or it would be cut short
    // and not found.
    const size_t mark = text.find(kValueMark);
    if (mark != std::string::npos) {
        char* end = nullptr;
        const double value = std::strtod(text.c_str() + mark + 1, &end);
        // Side effect of the lookup: the value waits in _replaySliderValue for the OnSliderDrag
        // handler. "@0.250000" stores 0.25, while "@1.5" or text after the number stores -1, which
        // the handler takes as no value. An id without a mark leaves the member as it was.
        _replaySliderValue =
            end && *end == '\0' && value >= 0 && value <= 1 ? static_cast<float>(value) : -1.0f;
        text.resize(mark);
    }
    // The cast is unchecked and relies on _widgets holding nothing but compass widgets. An unknown
    // name should be expected from old records and is for the caller to handle.
    return OruBaseUnknown_var(
        static_cast<OruPLMCompassWidget*>(_widgets.Locate(OruUnicodeString(text.c_str()))));
}

// Adds the slider drag to the standard events, in a dispatch built for this call. GetReplayObject
// has to have resolved the id beforehand, since the drag's value comes from there and not from the
// arguments.
HRESULT OruPLMCompass::Replay(const char* event, const OruBaseUnknown_var& object) {
    OruReplayDispatch dispatch = OruReplayDispatch::Standard(*this);
    dispatch.On("OnSliderDrag", [this](const OruBaseUnknown_var& slider) {
        if (slider.Get() == _playerSlider && _replaySliderValue >= 0)
            ApplySliderValue(_replaySliderValue);
        // Used once: cleared even when the object was not the slider, so that a later drag without
        // a value cannot apply this one again.
        _replaySliderValue = -1;
        Invalidate();
    });
    return dispatch.Run(event, object);
}
