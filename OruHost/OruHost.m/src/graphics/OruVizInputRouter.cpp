/*
 * Turns raw input into notifications for manipulators, window callbacks and listeners. A pointer
 * call records the position in the viewer, announces its event, and only then picks or sends to a
 * manipulator. The left-button gesture decides what a later move, release or hold time-out means,
 * and the representation pressed stays the target until the release, wherever the pointer goes.
 * Hover, context and drop each remember their own representation, so that the matching end
 * notification reaches the one that got the beginning.
 */
#include "OruVizInputRouter.h"
#include "OruApplication.h"
#include "OruGraphicWindow.h"
#include "OruHostCodes.h"
#include "OruKeybdEvent.h"
#include "OruManipulator.h"
#include "OruMouseEvent.h"
#include "OruRep.h"
#include "OruViewpoint.h"
#include "OruVizViewer.h"
#include "OruWheelEvent.h"

#include <cstdlib>

namespace {
// Pointer events and key events use different modifier bits. Range with Alt, for example, becomes
// KeyShift with KeyAlt; a bit not listed here is dropped.
int KeyboardModifier(int pointerBits) {
    int m = 0;
    if (pointerBits & OruModifier::Range)
        m |= OruModifier::KeyShift;
    if (pointerBits & OruModifier::Toggle)
        m |= OruModifier::KeyControl;
    if (pointerBits & OruModifier::Alt)
        m |= OruModifier::KeyAlt;
    return m;
}
} // namespace

// The time-out's callback captures this, so it must be removed before the router is gone.
OruVizInputRouter::~OruVizInputRouter() { CancelHold(); }

void OruVizInputRouter::Announce(OruDeviceEvent* event) {
    // Made current first, so that a window callback can already read the event through
    // GetDeviceEvent.
    _viewer->SetCurrentEvent(event);
    _viewer->GetSupport()->DispatchCallbacks(OruGraphicWindow::DEVICE_ACTION, event);
}

void OruVizInputRouter::Send(OruRep* rep, const char* name, OruDeviceEvent* event,
                             OruNotification* drag) {
    if (!rep)
        return;
    // Held in a variable while it emits, because a handler may change what the representation
    // refers to. A representation without a manipulator gets nothing.
    OruVar<OruManipulator> manipulator(rep->GetManipulator());
    if (manipulator)
        manipulator->Emit(name, event, drag);
}

void OruVizInputRouter::Hover(OruRep* rep, OruDeviceEvent* event) {
    OruRep_var previous(_hoverRep.As<OruRep>());
    if (previous.Get() == rep)
        return;
    // Updated before the notification, so a handler that causes another hover change starts from
    // the new state. The representation entered is not told here.
    _hoverRep = rep;
    Send(previous, OruManipulator::GetOruEndPreactivate(), event);
}

void OruVizInputRouter::StartContext(OruRep* rep, OruDeviceEvent* event) {
    if (!rep)
        return;
    _viewer->DispatchCallbacks(OruVizViewer::VIEWER_CONTEXT_REQUESTED, event);
    // Remembered before the notification goes out, so the next press or right release can end this
    // context. The viewer callbacks on either side bracket it.
    _contextRep = rep;
    Send(rep, OruManipulator::GetOruContext(), event);
    _viewer->DispatchCallbacks(OruVizViewer::VIEWER_CONTEXT_DONE, event);
}

void OruVizInputRouter::FinishContext(OruDeviceEvent* event) {
    OruRep_var rep(_contextRep.As<OruRep>());
    // Cleared before sending, so a context ends only once. With no context open, rep is null and
    // Send does nothing.
    _contextRep.Reset();
    Send(rep, OruManipulator::GetOruEndContext(), event);
}

// The displacement is the total since the press, not the step since the last move. Without a
// viewpoint, a press at (100, 100) and a pointer at (110, 90) give (10, 10).
void OruVizInputRouter::UpdateDisplacement(int x, int y) {
    auto* rep = _pressRep.As<OruRep>();
    auto* viewpoint = _pressViewpoint.As<OruViewpoint>();
    OruManipulator* manipulator = rep ? rep->GetManipulator() : nullptr;
    if (!manipulator)
        return;
    float x0 = static_cast<float>(_pressX), y0 = static_cast<float>(_pressY);
    float x1 = static_cast<float>(x), y1 = static_cast<float>(y);
    if (viewpoint && viewpoint->PixelToModel(x0, y0, x0, y0) &&
        viewpoint->PixelToModel(x1, y1, x1, y1))
        manipulator->SetDisplacement(x1 - x0, y1 - y0);
    else // pixels with y upwards when the viewpoint cannot say
        manipulator->SetDisplacement(x1 - x0, y0 - y1);
}

void OruVizInputRouter::ButtonDown(bool doubleClick, int x, int y, int button, int modifiers) {
    _viewer->PointerAt(x, y);
    auto event = OruAdopt(
        new OruMouseEvent(doubleClick ? OruMouseEvent::DoubleClick : OruMouseEvent::ButtonPress, x,
                          y, button, modifiers));
    Announce(event);
    // Comes before the gesture test, so a press of any button ends an open context, even during a
    // drag.
    FinishContext(event);
    if (_gesture != Gesture::Idle)
        return; // a second button during a gesture changes nothing
    OruViewpoint* viewpoint = nullptr;
    OruRep_var rep(_viewer->Pick(x, y, &viewpoint));
    Hover(rep, event);
    if (button == OruMouseButton::Right) {
        StartContext(rep, event);
    } else if (button == OruMouseButton::Left) {
        // After a double click the release of the second click must not activate again.
        _gesture = doubleClick ? Gesture::DoubleClicked : Gesture::Pressed;
        // The press position and target are stored before anything is sent, since the hold, the
        // drag and the release all work from them.
        _pressX = x;
        _pressY = y;
        _pressRep = rep.Get();
        _pressViewpoint = viewpoint;
        if (doubleClick)
            Send(rep, OruManipulator::GetOruEdit(), event);
        else
            StartHold(modifiers);
    }
}

void OruVizInputRouter::StartHold(int modifiers) {
    // At most one time-out is pending at a time. The callback keeps the modifiers of the press, so
    // the hold reports those and not the ones down when it fires.
    CancelHold();
    _holdTimeOut = OruApplication::Get().AddTimeOut(
        OruVizViewer::HoldDelay, _viewer, nullptr,
        [this, modifiers](OruCommand*, void*) { Hold(modifiers); });
}

void OruVizInputRouter::CancelHold() {
    if (_holdTimeOut)
        OruApplication::Get().RemoveTimeOut(_holdTimeOut);
    _holdTimeOut = 0;
}

void OruVizInputRouter::Hold(int modifiers) {
    // This time-out has fired, so its id is forgotten; otherwise CancelHold in BeginDrag would
    // remove an id that is already spent.
    _holdTimeOut = 0;
    if (_gesture != Gesture::Pressed)
        return;
    // The click a release would have given, now; then the drag that repeats while held. The
    // press was announced to the listeners when it came: this event is only made current.
    auto event = OruAdopt(new OruMouseEvent(OruMouseEvent::ButtonPress, _pressX, _pressY,
                                            OruMouseButton::Left, modifiers));
    _viewer->PointerAt(_pressX, _pressY);
    _viewer->SetCurrentEvent(event);
    OruRep_var rep(_pressRep.As<OruRep>());
    Send(rep, OruManipulator::GetOruActivate(), event);
    if (_gesture == Gesture::Pressed) // the click may have ended the press (a modal step, say)
        BeginDrag(_pressX, _pressY, modifiers, event);
}

void OruVizInputRouter::BeginDrag(int x, int y, int modifiers, OruDeviceEvent* event) {
    // A drag can start from a move while the hold is still pending; left alone, the time-out would
    // fire in the middle of the drag.
    CancelHold();
    _gesture = Gesture::Dragging;
    OruRep_var rep(_pressRep.As<OruRep>());
    // The drag begins where the button went down: position and event say so.
    _viewer->PointerAt(_pressX, _pressY);
    auto begin = OruAdopt(new OruMouseEvent(OruMouseEvent::Motion, _pressX, _pressY,
                                            OruMouseButton::Left, modifiers));
    _viewer->SetCurrentEvent(begin);
    UpdateDisplacement(_pressX, _pressY);
    Send(rep, OruManipulator::GetOruBeginManipulate(), begin);
    // A hold passes the press position itself, so it stops here after the begin. A move from (100,
    // 100) to (120, 100) sends the begin with zero displacement, then a manipulate at (120, 100).
    if (x == _pressX && y == _pressY)
        return;
    _viewer->PointerAt(x, y);
    _viewer->SetCurrentEvent(event);
    UpdateDisplacement(x, y);
    Send(rep, OruManipulator::GetOruManipulate(), event);
}

void OruVizInputRouter::Release(int x, int y, int button, int modifiers) {
    _viewer->PointerAt(x, y);
    auto event = OruAdopt(new OruMouseEvent(OruMouseEvent::ButtonRelease, x, y, button, modifiers));
    Announce(event);
    if (button == OruMouseButton::Right) {
        // A right release ends the context only; a left press or drag in progress goes on.
        FinishContext(event);
        return;
    }
    if (button != OruMouseButton::Left || _gesture == Gesture::Idle)
        return;
    CancelHold();
    Gesture gesture = _gesture;
    // Set before the notifications below, so their handlers run with no press in progress.
    _gesture = Gesture::Idle;
    OruRep_var rep(_pressRep.As<OruRep>());
    // A press released without dragging is the click. After a hold the gesture is Dragging, so the
    // release ends the drag and does not activate a second time. DoubleClicked sends nothing.
    if (gesture == Gesture::Pressed) {
        Send(rep, OruManipulator::GetOruActivate(), event);
    } else if (gesture == Gesture::Dragging) {
        UpdateDisplacement(x, y);
        Send(rep, OruManipulator::GetOruEndManipulate(), event);
    }
    _pressRep.Reset();
    _pressViewpoint.Reset();
}

void OruVizInputRouter::Move(int x, int y, int modifiers) {
    _viewer->PointerAt(x, y);
    // A motion event names the left button for as long as a gesture is under way.
    int button = _gesture == Gesture::Idle ? OruMouseButton::None : OruMouseButton::Left;
    auto event = OruAdopt(new OruMouseEvent(OruMouseEvent::Motion, x, y, button, modifiers));
    Announce(event);
    switch (_gesture) {
    case Gesture::Idle: {
        OruRep_var rep(_viewer->Pick(x, y));
        Hover(rep, event);
        Send(rep, OruManipulator::GetOruMove(), event);
        return;
    }
    case Gesture::Pressed: {
        // Each axis is tested alone and the limit itself still counts as still: with a threshold
        // of T, an offset of (T, T) stays a press and (T + 1, 0) starts the drag.
        if (std::abs(x - _pressX) <= OruVizViewer::DragThreshold &&
            std::abs(y - _pressY) <= OruVizViewer::DragThreshold)
            return;
        BeginDrag(x, y, modifiers, event);
        return;
    }
    case Gesture::Dragging: {
        // No pick during a drag: the representation pressed keeps getting the moves even when the
        // pointer is over another one.
        OruRep_var rep(_pressRep.As<OruRep>());
        UpdateDisplacement(x, y);
        Send(rep, OruManipulator::GetOruManipulate(), event);
        return;
    }
    case Gesture::DoubleClicked:
        return;
    }
}

void OruVizInputRouter::Leave() {
    int x = 0, y = 0;
    // Read before PointerAt(-1, -1) wipes it, so the event carries the last position inside. The
    // gesture is left as it is, and a drag can go on after the pointer returns.
    _viewer->GetMousePosition(x, y);
    _viewer->PointerAt(-1, -1);
    auto event = OruAdopt(new OruMouseEvent(OruMouseEvent::Leave, x, y, OruMouseButton::None, 0));
    Announce(event);
    Hover(nullptr, event);
}

void OruVizInputRouter::Wheel(int x, int y, float delta, int modifiers, float deltaX) {
    _viewer->PointerAt(x, y);
    auto event = OruAdopt(new OruWheelEvent(x, y, delta, modifiers, deltaX));
    Announce(event);
    // No pick here: the listeners get the wheel whatever lies under the pointer.
    _viewer->DispatchToListeners(event, false);
}

void OruVizInputRouter::Key(bool press, unsigned keyCode, unsigned charCode, int modifiers) {
    int type =
        keyCode >= OruKey::FirstSpecial ? OruKeyCodeType::Special : OruKeyCodeType::Character;
    // Without a character code, an ordinary key stands for itself; among special keys Enter gives
    // 13, Tab gives 9 and the others stay 0.
    if (charCode == 0)
        charCode = type == OruKeyCodeType::Character ? keyCode
                   : keyCode == OruKey::Enter        ? 13u
                   : keyCode == OruKey::Tab          ? 9u
                                                     : 0u;
    // The key event carries the last pointer position, or -1, -1 when the pointer is outside.
    int x = 0, y = 0;
    _viewer->GetMousePosition(x, y);
    auto event =
        OruAdopt(new OruKeybdEvent(press ? OruKeybdEvent::KeyPress : OruKeybdEvent::KeyRelease,
                                   keyCode, charCode, type, x, y, KeyboardModifier(modifiers)));
    Announce(event);
    _viewer->DispatchToListeners(event, true);
}

void OruVizInputRouter::Drag(DragPhase phase, int x, int y, OruNotification* drag) {
    int px = x, py = y;
    // InjectDragLeave passes -1, -1, so the event takes the last known position, read before
    // PointerAt clears it.
    if (phase == DragPhase::Leave)
        _viewer->GetMousePosition(px, py);
    _viewer->PointerAt(x, y);
    auto event =
        OruAdopt(new OruMouseEvent(OruMouseEvent::Motion, px, py, OruMouseButton::None, 0));
    Announce(event);
    OruRep_var previous(_dropRep.As<OruRep>());
    if (phase == DragPhase::Leave) {
        _dropRep.Reset();
        Send(previous, OruManipulator::GetOruEndPreDrop(), event, drag);
        return;
    }
    OruRep_var rep(_viewer->Pick(x, y));
    if (phase == DragPhase::Drop) {
        // The pre-drop ends, then the representation under the pointer takes the drop.
        _dropRep.Reset();
        Send(previous, OruManipulator::GetOruEndPreDrop(), event, drag);
        Send(rep, OruManipulator::GetOruDrop(), event, drag);
        return;
    }
    // Crossing a border ends the old pre-drop before the new one begins. A Move that crosses sends
    // the new representation its begin and then its pre-drop; an Enter sends the begin only.
    if (rep.Get() != previous.Get()) {
        Send(previous, OruManipulator::GetOruEndPreDrop(), event, drag);
        Send(rep, OruManipulator::GetOruBeginPreDrop(), event, drag);
    }
    _dropRep = rep.Get();
    if (phase == DragPhase::Move)
        Send(rep, OruManipulator::GetOruPreDrop(), event, drag);
}
