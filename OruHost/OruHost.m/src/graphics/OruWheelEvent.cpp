/*
 * Builds a wheel event: position and modifier go to the base, both deltas stay here.
 */
#include "OruWheelEvent.h"

ORU_IMPLEMENT_CLASS(OruWheelEvent, OruDeviceEvent, "OruHost");

OruWheelEvent::OruWheelEvent(int x, int y, float delta, int modifier, float deltaX)
    : OruDeviceEvent(x, y, modifier), _delta(delta), _deltaX(deltaX) {}
