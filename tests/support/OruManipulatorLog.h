// Listens to every notification of a manipulator and keeps one line per notification:
// "<name> dx dy" with the displacement in model units (rounded to integers), for tests to compare
// with the expected sequence.
#pragma once

#include "OruManipulator.h"
#include "OruVar.h"

#include <string>
#include <vector>

class OruManipulatorLog {
public:
    explicit OruManipulatorLog(OruManipulator* manipulator);
    ~OruManipulatorLog();
    OruManipulatorLog(const OruManipulatorLog&) = delete;
    OruManipulatorLog& operator=(const OruManipulatorLog&) = delete;

    const std::vector<std::string>& GetLines() const { return _lines; }
    // The lines joined by ", ".
    std::string Joined() const;
    void Clear() { _lines.clear(); }

private:
    OruVar<OruManipulator> _manipulator;
    std::vector<int> _ids;
    std::vector<std::string> _lines;
};
