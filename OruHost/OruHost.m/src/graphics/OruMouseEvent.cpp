/*
 * Adds an action and a button to the data of OruDeviceEvent.
 */
#include "OruMouseEvent.h"

ORU_IMPLEMENT_CLASS(OruMouseEvent, OruDeviceEvent, "OruHost");

OruMouseEvent::OruMouseEvent(Action action, int x, int y, int button, int modifier)
    : OruDeviceEvent(x, y, modifier), _action(action), _button(button) {}
