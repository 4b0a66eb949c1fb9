// The input side of a drawn view: the manipulator of the view's representation and what its
// notifications become (the view's pointer operations in view-local pixels, the controller's drag
// and drop interfaces), the repeat timer of a held button, the visual listener that brings wheel
// and keys while the pointer acts on the view, and the tooltip handler.
#pragma once

#include "OruVar.h"
#include "OruViewExport.h"

#include <memory>
#include <vector>

class Oru2DCustomRep;
class Oru2DManipulator;
class OruCommand;
class OruDrawView;
class OruKeybdEvent;
class OruNotification;
class OruManipulatorNotification;
class OruViewBase;
class OruViewTooltipHandler;
class OruViewVisuEventListener;

class ORUVIEW_API OruDrawViewInput {
public:
    // Creates the manipulator "Manipulator" under view on rep and listens to it.
    OruDrawViewInput(OruDrawView* view, Oru2DCustomRep* rep);
    ~OruDrawViewInput();
    OruDrawViewInput(const OruDrawViewInput&) = delete;
    OruDrawViewInput& operator=(const OruDrawViewInput&) = delete;

    Oru2DManipulator* GetManipulator() const { return _manipulator; }
    bool IsPointerInside() const { return _pointerInside; }
    bool IsDragging() const { return _drag.active; }
    OruViewVisuEventListener* GetListener() const { return _listener; }
    OruViewTooltipHandler* GetTooltipHandler() const { return _tooltip.get(); }

    // The view leaves its viewer: the listener is detached and the tooltip handler dropped.
    void LeaveViewer();
    // The view is going: the manipulator stops calling it and is destroyed, the timer stops.
    void DestroyManipulator();

    // The visual listener's events. A wheel event goes to the view's OnDeviceAction while the
    // pointer is inside, keys to OnKeyboardAction (OnKey when that does not handle them); both
    // return 0 when the event is consumed, 1 to pass it on.
    unsigned DeviceAction(OruNotification* notification);
    unsigned KeyboardAction(OruKeybdEvent* event);
    // With the pointer inside: the tooltip and the view's OnMoveOver again at the pointer.
    void Reanalyse();

private:
    // A drag with the button held: where it began (view-local pixels) and its repeat timer.
    struct Drag {
        bool active = false;
        float x = 0, y = 0;
        bool skipNextTick = false;
        int timer = 0;
    };

    using Handler = void (OruDrawViewInput::*)(OruManipulatorNotification*);
    // Registers the handler, which must outlive this object (the constructor's table): the
    // callback holds its address and this, small enough to stay inside the std::function.
    void Listen(const char* name, const Handler* handler);
    void OnActivate(OruManipulatorNotification* notification);
    void OnEdit(OruManipulatorNotification* notification);
    void OnContext(OruManipulatorNotification* notification);
    void OnEndContext(OruManipulatorNotification* notification);
    void OnMove(OruManipulatorNotification* notification);
    void OnEndPreactivate(OruManipulatorNotification* notification);
    void OnBeginManipulate(OruManipulatorNotification* notification);
    void OnManipulate(OruManipulatorNotification* notification);
    void OnEndManipulate(OruManipulatorNotification* notification);
    void OnDropPhase(OruManipulatorNotification* notification);

    // The click of a child that missed it (its pointer position failed): this view tries it.
    void Click();
    // Pointer position check shared by the clicks and the move: true inside, listener started.
    bool PointerActs(float& x, float& y);
    // Hides the tooltip and, with the pointer inside, calls the view's operation there.
    void PointerOperation(void (OruViewBase::*operation)(float, float));
    void StartListener();
    void StopListener();
    void HideTooltip();
    void ShowTooltip();
    // The drag's displacement in view-local pixels, y downwards.
    void Displacement(OruManipulatorNotification* notification, float& dx, float& dy) const;
    void TellDragController(int phase);
    void ArmTimer();
    void StopTimer();
    void Tick();

    OruDrawView* _view;
    OruVar<Oru2DManipulator> _manipulator;
    std::vector<int> _callbacks;
    Drag _drag;
    bool _pointerInside = false;
    OruVar<OruViewVisuEventListener> _listener;
    std::unique_ptr<OruViewTooltipHandler> _tooltip;
};
