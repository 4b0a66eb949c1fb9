// A wheel step: delta is in notches, positive when the wheel turns away from the user (scroll up);
// deltaX, the sideways part of a tilted wheel or a touchpad, positive to the left (scroll left).
#pragma once

#include "OruDeviceEvent.h"

class ORUHOST_API OruWheelEvent : public OruDeviceEvent {
    ORU_DECLARE_CLASS(OruWheelEvent)
public:
    OruWheelEvent(int x, int y, float delta, int modifier, float deltaX = 0);
    float GetDelta() const { return _delta; }
    float GetDeltaX() const { return _deltaX; }

protected:
    ~OruWheelEvent() override = default;

private:
    float _delta;
    float _deltaX;
};
