// A listener of a viewer's wheel and keyboard events (OruVizViewer::AddEventListener). Listeners
// are called in position order; a listener returns 0 when it consumed the event, which the later
// ones then do not see, and 1 to pass it on.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruVar.h"

class OruKeybdEvent;
class OruNotification;

class ORUHOST_API OruIVisuEventListener : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIVisuEventListener)
public:
    virtual unsigned int KeyboardAction(OruKeybdEvent* event) = 0;
    // event is an OruDeviceEvent (an OruWheelEvent for wheel steps).
    virtual unsigned int DeviceAction(OruNotification* event) = 0;
    // Input-method text; not produced by this host.
    virtual unsigned int IMEKeyboardAction(OruKeybdEvent* event) = 0;

protected:
    ~OruIVisuEventListener() override = default;
};

using OruIVisuEventListener_var = OruVar<OruIVisuEventListener>;
