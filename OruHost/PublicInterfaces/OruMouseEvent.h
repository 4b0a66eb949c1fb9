// A pointer button or motion event.
#pragma once

#include "OruDeviceEvent.h"

class ORUHOST_API OruMouseEvent : public OruDeviceEvent {
    ORU_DECLARE_CLASS(OruMouseEvent)
public:
    enum Action { ButtonPress, ButtonRelease, DoubleClick, Motion, Leave };

    // button: OruMouseButton (None for moves and leaves).
    OruMouseEvent(Action action, int x, int y, int button, int modifier);

    Action GetAction() const { return _action; }
    int GetButton() const { return _button; }

protected:
    ~OruMouseEvent() override = default;

private:
    Action _action;
    int _button;
};
