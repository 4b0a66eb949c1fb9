// The viewer's input routing: raw pointer input becomes a pick, then notifications of the
// manipulator of the topmost representation; wheel and keys go to the event listeners. The press
// in progress is explicit state: Idle, Pressed (left button down, not moved beyond the
// threshold), Dragging, DoubleClicked (until the release that ends a double click). A press held
// still for the hold delay activates, then drags from where it went down without moving.
#pragma once

#include "OruBaseUnknown_WR.h"

class OruDeviceEvent;
class OruNotification;
class OruRep;
class OruViewpoint;
class OruVizViewer;

class OruVizInputRouter {
public:
    explicit OruVizInputRouter(OruVizViewer* viewer) : _viewer(viewer) {}
    ~OruVizInputRouter();
    OruVizInputRouter(const OruVizInputRouter&) = delete;
    OruVizInputRouter& operator=(const OruVizInputRouter&) = delete;

    // A press, or the second press of a double click.
    void ButtonDown(bool doubleClick, int x, int y, int button, int modifiers);
    void Release(int x, int y, int button, int modifiers);
    void Move(int x, int y, int modifiers);
    void Leave();
    void Wheel(int x, int y, float delta, int modifiers, float deltaX);
    void Key(bool press, unsigned keyCode, unsigned charCode, int modifiers);
    enum class DragPhase { Enter, Move, Leave, Drop };
    void Drag(DragPhase phase, int x, int y, OruNotification* drag);

private:
    enum class Gesture { Idle, Pressed, Dragging, DoubleClicked };

    // Makes the event current and dispatches it as the support's DEVICE_ACTION.
    void Announce(OruDeviceEvent* event);
    void Send(OruRep* rep, const char* name, OruDeviceEvent* event,
              OruNotification* drag = nullptr);
    // The pointer is over rep (may be null): the representation left gets its end preactivate.
    void Hover(OruRep* rep, OruDeviceEvent* event);
    void StartContext(OruRep* rep, OruDeviceEvent* event);
    void FinishContext(OruDeviceEvent* event);
    void UpdateDisplacement(int x, int y);
    // The press turns into a drag: begin at the press position, then a move to (x, y) if elsewhere.
    void BeginDrag(int x, int y, int modifiers, OruDeviceEvent* event);
    void StartHold(int modifiers);
    void CancelHold();
    void Hold(int modifiers);

    OruVizViewer* _viewer;
    Gesture _gesture = Gesture::Idle;
    int _pressX = 0, _pressY = 0;
    int _holdTimeOut = 0;
    OruBaseUnknown_WR _pressRep, _pressViewpoint, _hoverRep, _contextRep, _dropRep;
};
