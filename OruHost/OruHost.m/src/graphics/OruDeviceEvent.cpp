/*
 * Stamps input events with the application's clock at construction, beside position and modifier.
 */
#include "OruDeviceEvent.h"
#include "OruApplication.h"

ORU_IMPLEMENT_CLASS(OruDeviceEvent, OruNotification, "OruHost");

OruDeviceEvent::OruDeviceEvent(int x, int y, int modifier)
    : _x(x), _y(y), _modifier(modifier), _time(OruApplication::Get().Now()) {}
