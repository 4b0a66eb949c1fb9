// A notification of a manipulator (its name is one of OruManipulator's), with the device event
// that caused it and the drag displacement in model units at that moment.
#pragma once

#include "OruDeviceEvent.h"
#include "OruNotification.h"

class ORUHOST_API OruManipulatorNotification : public OruNotification {
    ORU_DECLARE_CLASS(OruManipulatorNotification)
public:
    // event and drag may be null; drag is the backend's drag notification of a drop.
    OruManipulatorNotification(const char* name, OruDeviceEvent* event, float dx = 0, float dy = 0,
                               OruNotification* drag = nullptr);

    OruDeviceEvent* GetDeviceEvent() const { return _event; }
    void GetDisplacement(float& dx, float& dy) const {
        dx = _dx;
        dy = _dy;
    }
    OruNotification* GetDragNotification() const { return _drag; }

protected:
    ~OruManipulatorNotification() override = default;

private:
    OruDeviceEvent_var _event;
    OruVar<OruNotification> _drag;
    float _dx, _dy;
};
