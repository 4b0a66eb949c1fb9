/*
 * Adds a key's state and codes to the position, modifier and time that OruDeviceEvent records.
 */
#include "OruKeybdEvent.h"

ORU_IMPLEMENT_CLASS(OruKeybdEvent, OruDeviceEvent, "OruHost");

OruKeybdEvent::OruKeybdEvent(State state, unsigned keyCode, unsigned charCode, int keyCodeType,
                             int x, int y, int modifier)
    : OruDeviceEvent(x, y, modifier), _state(state), _keyCode(keyCode), _charCode(charCode),
      _keyCodeType(keyCodeType) {}
