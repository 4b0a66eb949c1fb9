// A wheel step: delta is in notches, positive when the wheel turns away from the user (scroll up).
#pragma once

#include "OruDeviceEvent.h"

class ORUHOST_API OruWheelEvent : public OruDeviceEvent {
    ORU_DECLARE_CLASS(OruWheelEvent)
public:
    OruWheelEvent(int x, int y, float delta, int modifier);
    float GetDelta() const { return _delta; }

protected:
    ~OruWheelEvent() override = default;

private:
    float _delta;
};
