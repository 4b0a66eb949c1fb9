/*
 * Turns what the manipulator, the repeat timer, the wheel and the keyboard report into calls on
 * one view, its controller, its tooltip and its event listener. The constructor registers the
 * handlers, and Listen wraps them so that the view outlives the call. Pointer handlers first ask
 * the view for the mouse position; a hit sets _pointerInside, on which Reanalyse and DeviceAction
 * rely. A drag runs from OnBeginManipulate to OnEndManipulate, with its start point, flag and
 * timer in _drag. During a replay, live pointer, drag and drop input is ignored.
 */
#include "OruDrawViewInput.h"
#include "OruDrawView.h"
#include "OruIDragViewController.h"
#include "OruIDropViewController.h"
#include "OruViewHosting.h"
#include "OruViewRecorder.h"
#include "OruViewTooltipHandler.h"
#include "OruViewVisuEventListener.h"

#include "Oru2DCustomRep.h"
#include "Oru2DManipulator.h"
#include "OruApplication.h"
#include "OruDialog.h"
#include "OruKeybdEvent.h"
#include "OruManipulatorNotification.h"
#include "OruRecord.h"
#include "OruVidFraActivator.h"
#include "OruVizViewer.h"
#include "OruWheelEvent.h"

#include <algorithm>
#include <cstring>
#include <iterator>

OruDrawViewInput::OruDrawViewInput(OruDrawView* view, Oru2DCustomRep* rep) : _view(view) {
    // The command tree holds the creation reference; this handle one more.
    _manipulator = OruVar<Oru2DManipulator>(new Oru2DManipulator(view, "Manipulator", rep, 0, 0));
    // Every view registers these at its construction: the handlers from one table, so that no
    // callback allocates.
    struct Registration {
        const char* (*name)();
        Handler handler;
    };
    static const Registration kHandlers[] = {
        {OruManipulator::GetOruActivate, &OruDrawViewInput::OnActivate},
        {OruManipulator::GetOruEdit, &OruDrawViewInput::OnEdit},
        {OruManipulator::GetOruContext, &OruDrawViewInput::OnContext},
        {OruManipulator::GetOruBeginManipulate, &OruDrawViewInput::OnBeginManipulate},
        {OruManipulator::GetOruManipulate, &OruDrawViewInput::OnManipulate},
        {OruManipulator::GetOruEndManipulate, &OruDrawViewInput::OnEndManipulate},
        {OruManipulator::GetOruMove, &OruDrawViewInput::OnMove},
        {OruManipulator::GetOruEndPreactivate, &OruDrawViewInput::OnEndPreactivate},
        {OruManipulator::GetOruBeginPreDrop, &OruDrawViewInput::OnDropPhase},
        {OruManipulator::GetOruPreDrop, &OruDrawViewInput::OnDropPhase},
        {OruManipulator::GetOruEndPreDrop, &OruDrawViewInput::OnDropPhase},
        {OruManipulator::GetOruDrop, &OruDrawViewInput::OnDropPhase},
        {OruManipulator::GetOruEndContext, &OruDrawViewInput::OnEndContext},
    };
    // A replay brings its own context ends: the last one is left out then.
    const size_t count = std::size(kHandlers) - (view->IsReplay() ? 1 : 0);
    _callbacks.reserve(count);
    // Each callback keeps a pointer into this static table, which stays valid after the
    // constructor returns.
    for (size_t i = 0; i < count; ++i)
        Listen(kHandlers[i].name(), &kHandlers[i].handler);
}

// The manipulator goes first: its callbacks and the timer hold a raw this, and a late one could
// recreate the listener or tooltip that LeaveViewer has just dropped.
OruDrawViewInput::~OruDrawViewInput() {
    DestroyManipulator();
    LeaveViewer();
}

// May run more than once: after the first call _manipulator is null, so a repeat only stops the
// timer.
void OruDrawViewInput::DestroyManipulator() {
    StopTimer();
    if (!_manipulator)
        return;
    for (int id : _callbacks)
        _manipulator->RemoveAnalyseNotificationCB(id);
    _callbacks.clear();
    _manipulator->RequestDelayedDestruction();
    _manipulator = nullptr;
}

void OruDrawViewInput::LeaveViewer() {
    if (_listener)
        _listener->Detach();
    _listener = nullptr;
    _tooltip.reset();
}

void OruDrawViewInput::Listen(const char* name, const Handler* handler) {
    _callbacks.push_back(_manipulator->AddAnalyseNotificationCB(
        _manipulator, name, [this, handler](OruCommand*, OruCommand*, OruNotification* n, void*) {
            auto* notification = dynamic_cast<OruManipulatorNotification*>(n);
            if (!notification)
                return 0;
            OruBaseUnknown_var keep(_view); // a handler may drop the last other reference
            (this->**handler)(notification);
            return 1;
        }));
}

// Clicks and moves -------------------------------------------------------------------------------

void OruDrawViewInput::OnActivate(OruManipulatorNotification*) {
    if (_view->IsReplay())
        return;
    HideTooltip();
    Click();
    OruVidFraActivator::EndActivators(_view->GetViewer());
}

// Climbs the father views until one has the pointer inside, so a click reaches at most one view.
// The climb ends unanswered at a father that is no OruDrawView or has no input.
void OruDrawViewInput::Click() {
    float x = 0, y = 0;
    if (_view->GetMousePosition(x, y) != S_OK) {
        // Outside this view: the view it lies in may take it.
        if (auto* father = dynamic_cast<OruDrawView*>(_view->GetFather()))
            if (OruDrawViewInput* input = father->Input())
                input->Click();
        return;
    }
    _pointerInside = true;
    StartListener();
    // FIXME: a view hosted in the widget toolkit should also raise the window holding its widget
    // and that window's grid window; the toolkit has no window state operation yet.
    _view->OnClick(x, y);
}

// True only with the pointer inside the view, and then x and y are its position. Unlike Click, it
// does not turn to the father view.
bool OruDrawViewInput::PointerActs(float& x, float& y) {
    if (_view->GetMousePosition(x, y) != S_OK)
        return false;
    _pointerInside = true;
    StartListener();
    return true;
}

void OruDrawViewInput::OnEdit(OruManipulatorNotification*) {
    if (!_view->IsReplay())
        PointerOperation(&OruViewBase::OnDoubleClick);
}

void OruDrawViewInput::OnContext(OruManipulatorNotification*) {
    if (_view->IsReplay()) {
        // The recorded view events replay at the pace of the recorded context clicks.
        OruRecord::GetMain()->RestoreState(OruViewRecorder::Get(),
                                           OruOruViewRecorderRecordNotification::Shared());
        return;
    }
    PointerOperation(&OruViewBase::OnRightClick);
}

void OruDrawViewInput::PointerOperation(void (OruViewBase::*operation)(float, float)) {
    HideTooltip();
    float x = 0, y = 0;
    if (PointerActs(x, y))
        (_view->*operation)(x, y);
}

// Needs no replay test of its own, as the constructor leaves this handler out for a replaying
// view.
void OruDrawViewInput::OnEndContext(OruManipulatorNotification*) { _view->OnEndContext(); }

void OruDrawViewInput::OnMove(OruManipulatorNotification*) {
    if (_view->IsReplay())
        return;
    ShowTooltip();
    float x = 0, y = 0;
    if (PointerActs(x, y))
        _view->OnMoveOver(x, y);
}

// Repeats the move-over at an unmoved pointer, for when what lies beneath it may have changed. A
// running drag is left alone.
void OruDrawViewInput::Reanalyse() {
    if (!_pointerInside || _drag.active || _view->IsReplay())
        return;
    float x = 0, y = 0;
    if (_view->GetMousePosition(x, y) != S_OK)
        return;
    // Listen takes such a reference for the handlers; this method takes its own.
    OruBaseUnknown_var keep(_view);
    ShowTooltip(); // a new text, or none: the old one goes
    _view->OnMoveOver(x, y);
}

void OruDrawViewInput::OnEndPreactivate(OruManipulatorNotification*) {
    if (_view->IsReplay())
        return;
    HideTooltip();
    // From here until the next pointer hit, wheel events are refused and Reanalyse does nothing.
    _pointerInside = false;
    StopListener();
    _view->OnLeave();
}

// Drags ------------------------------------------------------------------------------------------

void OruDrawViewInput::Displacement(OruManipulatorNotification* notification, float& dx,
                                    float& dy) const {
    float modelX = 0, modelY = 0;
    notification->GetDisplacement(modelX, modelY);
    // Model x is scale · x; model y points upwards.
    const float scale = _view->GetSpace().scale;
    // With a scale of 2, a displacement of (10, 4) becomes dx 5 and dy -4: only x is scaled. A
    // scale of 0 or less counts as 1, which avoids a division by zero.
    dx = modelX / (scale > 0 ? scale : 1.0f);
    dy = -modelY;
}

void OruDrawViewInput::OnBeginManipulate(OruManipulatorNotification*) {
    if (_view->IsReplay())
        return;
    // The start point is kept for the whole drag; later calls pass it again with a changing
    // displacement.
    _view->GetMousePosition(_drag.x, _drag.y);
    _drag.active = true;
    _view->OnDrag(_drag.x, _drag.y, 0, 0, 1);
    // The first tick only rearms the timer, so OnRepeatClick starts at the second one and a short
    // drag causes none.
    _drag.skipNextTick = true;
    ArmTimer();
    // The signs are opposite: the view gets 1 at the start and -1 at the end, the controller -1
    // and 1. Both get 0 in between.
    TellDragController(-1);
}

void OruDrawViewInput::OnManipulate(OruManipulatorNotification* notification) {
    if (_view->IsReplay() || !_drag.active)
        return;
    float dx = 0, dy = 0;
    Displacement(notification, dx, dy);
    _view->OnDrag(_drag.x, _drag.y, dx, dy, 0);
    TellDragController(0);
}

void OruDrawViewInput::OnEndManipulate(OruManipulatorNotification* notification) {
    if (_view->IsReplay() || !_drag.active)
        return;
    StopTimer();
    float dx = 0, dy = 0;
    // Read before ResetDisplacement, which would lose the distance needed for the last move.
    Displacement(notification, dx, dy);
    if (_manipulator)
        _manipulator->ResetDisplacement();
    // Cleared before the view is called, so that a Reanalyse from within OnDrag is no longer held
    // back.
    _drag.active = false;
    _view->OnDrag(_drag.x, _drag.y, 0, 0, -1);
    // A drag from (100, 50) by (20, -5) ends with a move-over at (120, 45).
    _view->OnMoveOver(_drag.x + dx, _drag.y + dy);
    TellDragController(1);
}

void OruDrawViewInput::TellDragController(int phase) {
    if (_view->TakesDragItself())
        return;
    OruIDragViewController_var controller(_view->GetController().Get());
    if (controller)
        controller->OnDrag(phase);
}

// The timer is treated as firing once per arming, with Tick arming it again; stopping first keeps
// at most one pending.
void OruDrawViewInput::ArmTimer() {
    StopTimer();
    // A period of 0 would fire again at once, forever.
    const int period = std::max(_view->GetRepeatTimer(), 1);
    _drag.timer = OruApplication::Get().AddTimeOut(period, _view, nullptr,
                                                   [this](OruCommand*, void*) { Tick(); });
}

void OruDrawViewInput::StopTimer() {
    if (_drag.timer)
        OruApplication::Get().RemoveTimeOut(_drag.timer);
    _drag.timer = 0;
}

void OruDrawViewInput::Tick() {
    // This id has fired; clearing it keeps StopTimer from removing it again if the view's reaction
    // ends the drag.
    _drag.timer = 0;
    OruBaseUnknown_var keep(_view);
    if (_drag.skipNextTick) {
        _drag.skipNextTick = false;
    } else {
        float x = 0, y = 0;
        _view->GetMousePosition(x, y); // (0, 0) outside the view
        _view->OnRepeatClick(x, y);
    }
    if (_drag.active)
        ArmTimer();
}

// Drops ------------------------------------------------------------------------------------------

void OruDrawViewInput::OnDropPhase(OruManipulatorNotification* notification) {
    if (_view->IsReplay())
        return;
    const char* name = notification->GetName();
    const bool ending = std::strcmp(name, OruManipulator::GetOruEndPreDrop()) == 0;
    // Done before the controller is looked up, so the listener stops even without one.
    if (ending)
        StopListener();
    OruIDropViewController_var controller(_view->GetController().Get());
    if (!controller)
        return;
    OruNotification* drag = notification->GetDragNotification();
    if (std::strcmp(name, OruManipulator::GetOruBeginPreDrop()) == 0)
        controller->OnBeginPreDrop(drag);
    else if (std::strcmp(name, OruManipulator::GetOruPreDrop()) == 0)
        controller->OnPreDrop(drag);
    else if (ending)
        controller->OnEndPreDrop(drag);
    else
        controller->OnDrop(drag);
}

// Listener and tooltip ---------------------------------------------------------------------------

void OruDrawViewInput::StartListener() {
    // Made on first need and kept by StopListener for reuse. Register runs on each pointer hit, so
    // it has to bear repeated calls.
    if (!_listener)
        _listener = OruAdopt(new OruViewVisuEventListener(_view));
    _listener->Register();
}

void OruDrawViewInput::StopListener() {
    if (_listener)
        _listener->Unregister();
}

void OruDrawViewInput::HideTooltip() {
    if (_tooltip)
        _tooltip->Hide();
}

void OruDrawViewInput::ShowTooltip() {
    if (!_tooltip)
        if (OruDialog* area = OruViewHosting::FindTooltipArea(_view))
            _tooltip = std::make_unique<OruViewTooltipHandler>(area);
    if (_tooltip)
        _tooltip->Show(_view);
}

// Wheel and keys
// -----------------------------------------------------------------------------------

unsigned OruDrawViewInput::DeviceAction(OruNotification* notification) {
    // The wheel counts only while the pointer is known to be inside. The result 1 is also given
    // for refused events, so it does not prove that the view used one.
    if (!_view->GetVisibility() || !dynamic_cast<OruWheelEvent*>(notification) || !_pointerInside)
        return 1;
    OruBaseUnknown_var keep(_view);
    unsigned handled = 1;
    if (_view->OnDeviceAction(notification, handled) == E_NOTIMPL)
        return 1;
    return handled;
}

unsigned OruDrawViewInput::KeyboardAction(OruKeybdEvent* event) {
    if (!event || !_view->GetVisibility())
        return 1;
    OruBaseUnknown_var keep(_view);
    unsigned handled = 1;
    // OnKey is the fallback for a view without OnKeyboardAction; keys, unlike the wheel, do not
    // depend on the pointer.
    if (_view->OnKeyboardAction(*event, handled) == E_NOTIMPL)
        _view->OnKey(*event);
    return handled;
}
