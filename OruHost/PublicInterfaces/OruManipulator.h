// A manipulator: the command that turns the pointer events routed to one representation into
// notifications. The viewer's input routing emits them; each is an OruManipulatorNotification,
// sent from the manipulator to itself, so that callbacks registered on it
// (AddAnalyseNotificationCB with the names below) run first and unhandled ones go on to its
// fathers. The names:
//   GetOruActivate        press and release of the left button without moving
//   GetOruEdit            double click of the left button
//   GetOruContext         press of the right button; GetOruEndContext at its release
//   GetOruBeginManipulate left press moved beyond the drag threshold (at the press position)
//   GetOruManipulate      each move of that drag;  GetOruEndManipulate at the release
//   GetOruMove            pointer moving over the representation without a button
//   GetOruEndPreactivate  pointer leaving the representation or the window
//   GetOruBeginPreDrop    a drag from outside enters the representation; GetOruPreDrop as it
//                         moves over it; GetOruEndPreDrop when it leaves; GetOruDrop on the drop
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruCommand.h"
#include "OruHostExport.h"

class OruDeviceEvent;
class OruNotification;
class OruRep;

class ORUHOST_API OruManipulator : public OruCommand {
    ORU_DECLARE_CLASS(OruManipulator)
public:
    static const char* GetOruActivate() { return "OruActivate"; }
    static const char* GetOruEdit() { return "OruEdit"; }
    static const char* GetOruContext() { return "OruContext"; }
    static const char* GetOruEndContext() { return "OruEndContext"; }
    static const char* GetOruBeginManipulate() { return "OruBeginManipulate"; }
    static const char* GetOruManipulate() { return "OruManipulate"; }
    static const char* GetOruEndManipulate() { return "OruEndManipulate"; }
    static const char* GetOruMove() { return "OruMove"; }
    static const char* GetOruEndPreactivate() { return "OruEndPreactivate"; }
    static const char* GetOruBeginPreDrop() { return "OruBeginPreDrop"; }
    static const char* GetOruPreDrop() { return "OruPreDrop"; }
    static const char* GetOruEndPreDrop() { return "OruEndPreDrop"; }
    static const char* GetOruDrop() { return "OruDrop"; }

    // Attaches the manipulator to rep (a representation has one manipulator: the last attached).
    OruManipulator(OruCommand* father, const char* name, OruRep* rep);

    // The representation (not counted), null once it is gone.
    OruRep* GetRep() const;

    // Displacement of the current drag since it began, in model units of the representation's
    // viewpoint (y upwards); 0, 0 outside a drag and after ResetDisplacement.
    void GetDisplacement(float& dx, float& dy) const {
        dx = _dx;
        dy = _dy;
    }
    void ResetDisplacement() { _dx = _dy = 0; }

    // At replay: sends the context notification again, with no device event.
    void PlayReplayTrigger() override;

    // Sends the notification name with the event, the current displacement and, for drops, the
    // drag notification. The viewer's input routing calls it.
    void Emit(const char* name, OruDeviceEvent* event, OruNotification* drag = nullptr);
    // Sets the displacement the next notifications carry (the viewer, during a drag).
    void SetDisplacement(float dx, float dy) {
        _dx = dx;
        _dy = dy;
    }

protected:
    ~OruManipulator() override;

private:
    OruBaseUnknown_WR _rep;
    float _dx = 0, _dy = 0;
};
