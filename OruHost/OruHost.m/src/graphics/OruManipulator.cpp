/*
 * Ties a command to a representation and sends notifications carrying the current _dx and _dy,
 * either for a device event or on replay.
 */
#include "OruManipulator.h"
#include "OruManipulatorNotification.h"
#include "OruRecord.h"
#include "OruRep.h"

ORU_IMPLEMENT_CLASS(OruManipulator, OruCommand, "OruHost");

OruManipulator::OruManipulator(OruCommand* father, const char* name, OruRep* rep)
    : OruCommand(father, name), _rep(rep) {
    // The link runs both ways; a later manipulator built on the same rep replaces this one there.
    if (rep)
        rep->_manipulator = this;
}

OruManipulator::~OruManipulator() = default;

OruRep* OruManipulator::GetRep() const { return _rep.As<OruRep>(); }

void OruManipulator::Emit(const char* name, OruDeviceEvent* event, OruNotification* drag) {
    if (!name || IsDestroyed())
        return;
    auto notification = OruAdopt(new OruManipulatorNotification(name, event, _dx, _dy, drag));
    // What is recorded while the user's event is dispatched is replayed through this manipulator.
    OruRecordTriggerScope trigger(this);
    SendNotification(this, notification);
}

// The context string becomes the notification name; Emit ignores a null one.
void OruManipulator::PlayReplayTrigger() { Emit(GetOruContext(), nullptr, nullptr); }
