// The base of event listeners: passes every event on (returns 1); subclasses override what they
// handle.
#pragma once

#include "OruIVisuEventListener.h"

class ORUHOST_API OruVisuEventListenerAdapter : public OruIVisuEventListener {
    ORU_DECLARE_CLASS(OruVisuEventListenerAdapter)
public:
    OruVisuEventListenerAdapter() = default;
    unsigned int KeyboardAction(OruKeybdEvent* event) override;
    unsigned int DeviceAction(OruNotification* event) override;
    unsigned int IMEKeyboardAction(OruKeybdEvent* event) override;

protected:
    ~OruVisuEventListenerAdapter() override = default;
};
