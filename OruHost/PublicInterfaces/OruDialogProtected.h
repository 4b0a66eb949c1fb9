// Look settings of the host's dialog toolkit that the library's pictures follow. Both come from
// the setting repository "Dialog" (file Dialog.settings in the settings directory) and are read
// on each call.
#pragma once

#include "OruHostExport.h"

class ORUHOST_API OruDialogProtected {
public:
    // True when PNG pictures go before BMP ones: setting "PngPriorityOnBmp" non-zero (default 0).
    static bool PngPriorityOnBmp();
    // The activation level of the host's icon look, 0, 1 or 2: setting "IconLookLevel"
    // (default 0; values outside 0..2 count as 0).
    static int GetIconLookLevel();
};
