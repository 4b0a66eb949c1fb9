/*
 * Carries a manipulator's displacement together with the device event and drag notification behind
 * it, both null on replay.
 */
#include "OruManipulatorNotification.h"

ORU_IMPLEMENT_CLASS(OruManipulatorNotification, OruNotification, "OruHost");

OruManipulatorNotification::OruManipulatorNotification(const char* name, OruDeviceEvent* event,
                                                       float dx, float dy, OruNotification* drag)
    : OruNotification(name), _event(event), _drag(drag), _dx(dx), _dy(dy) {}
