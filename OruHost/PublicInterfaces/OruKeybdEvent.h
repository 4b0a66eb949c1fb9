// A key press or release. Character keys have key-code type 0 and their character as key code;
// the keys of OruKey have type 1 (Enter carries character code 13 and Tab 9). The modifier is the
// keyboard value (OruModifier::KeyShift, KeyControl, KeyAlt).
#pragma once

#include "OruDeviceEvent.h"

class ORUHOST_API OruKeybdEvent : public OruDeviceEvent {
    ORU_DECLARE_CLASS(OruKeybdEvent)
public:
    enum State { KeyPress, KeyRelease };

    OruKeybdEvent(State state, unsigned keyCode, unsigned charCode, int keyCodeType, int x, int y,
                  int modifier);

    State GetState() const { return _state; }
    bool IsPress() const { return _state == KeyPress; }
    unsigned GetKeyCode() const { return _keyCode; }
    unsigned GetCharCode() const { return _charCode; }
    int GetKeyCodeType() const { return _keyCodeType; }

protected:
    ~OruKeybdEvent() override = default;

private:
    State _state;
    unsigned _keyCode, _charCode;
    int _keyCodeType;
};
