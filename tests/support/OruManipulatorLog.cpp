/*
 * Subscribes one callback per notification name to a manipulator and turns what arrives into lines
 * of text. The constructor registers and keeps the ids, the callbacks append in order of arrival,
 * and the destructor unregisters by those ids.
 */
#include "OruManipulatorLog.h"
#include "OruManipulatorNotification.h"

#include <cmath>

OruManipulatorLog::OruManipulatorLog(OruManipulator* manipulator) : _manipulator(manipulator) {
    const char* names[] = {OruManipulator::GetOruActivate(),
                           OruManipulator::GetOruEdit(),
                           OruManipulator::GetOruContext(),
                           OruManipulator::GetOruEndContext(),
                           OruManipulator::GetOruBeginManipulate(),
                           OruManipulator::GetOruManipulate(),
                           OruManipulator::GetOruEndManipulate(),
                           OruManipulator::GetOruMove(),
                           OruManipulator::GetOruEndPreactivate(),
                           OruManipulator::GetOruBeginPreDrop(),
                           OruManipulator::GetOruPreDrop(),
                           OruManipulator::GetOruEndPreDrop(),
                           OruManipulator::GetOruDrop()};
    for (const char* name : names) {
        _ids.push_back(manipulator->AddAnalyseNotificationCB(
            nullptr, name, [this](OruCommand*, OruCommand*, OruNotification* n, void*) {
                std::string line = n->GetName();
                if (auto* m = dynamic_cast<OruManipulatorNotification*>(n)) {
                    float dx, dy;
                    m->GetDisplacement(dx, dy);
                    // Zero is tested before rounding: a displacement of (0.3, 0) still adds " 0
                    // 0", while an exact (0, 0) leaves the bare name.
                    if (dx != 0 || dy != 0)
                        line += " " + std::to_string(std::lround(dx)) + " " +
                                std::to_string(std::lround(dy));
                }
                _lines.push_back(line);
                return 1;
            }));
    }
}

OruManipulatorLog::~OruManipulatorLog() {
    // The callbacks capture this, so one left registered would write into a destroyed log. The
    // handle to the manipulator is a member and is released after this loop.
    for (int id : _ids)
        _manipulator->RemoveAnalyseNotificationCB(id);
}

std::string OruManipulatorLog::Joined() const {
    std::string all;
    for (auto& l : _lines)
        all += (all.empty() ? "" : ", ") + l;
    return all;
}
