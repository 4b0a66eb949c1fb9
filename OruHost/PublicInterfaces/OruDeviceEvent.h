// An input event of a viewer: where (viewer pixels, origin top-left, y down), with which
// modifiers and when (the application clock, ms). Mouse, wheel and keyboard events derive from it;
// it is the notification of the graphic window's DEVICE_ACTION event.
#pragma once

#include "OruHostExport.h"
#include "OruNotification.h"
#include "OruVar.h"

class ORUHOST_API OruDeviceEvent : public OruNotification {
    ORU_DECLARE_CLASS(OruDeviceEvent)
public:
    OruDeviceEvent(int x, int y, int modifier);

    int GetX() const { return _x; }
    int GetY() const { return _y; }
    void GetPosition(int& x, int& y) const {
        x = _x;
        y = _y;
    }
    // The modifier bits (OruModifier): pointer bits on mouse and wheel events, keyboard values on
    // keyboard events.
    int GetModifier() const { return _modifier; }
    double GetTime() const { return _time; }

protected:
    ~OruDeviceEvent() override = default;

private:
    int _x, _y, _modifier;
    double _time;
};

using OruDeviceEvent_var = OruVar<OruDeviceEvent>;
