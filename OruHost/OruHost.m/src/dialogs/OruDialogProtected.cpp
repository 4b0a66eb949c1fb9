/*
 * Reads two display settings from the "Dialog" repository, both 0 by default; an icon look level
 * outside 0 to 2 also becomes 0.
 */
#include "OruDialogProtected.h"

#include "OruEnvironment.h"

namespace {
OruSettingRepository* DialogSettings() { return OruSettingRepository::GetRepository("Dialog"); }
} // namespace

bool OruDialogProtected::PngPriorityOnBmp() {
    return DialogSettings()->ReadInt("PngPriorityOnBmp", 0) != 0;
}

int OruDialogProtected::GetIconLookLevel() {
    int level = DialogSettings()->ReadInt("IconLookLevel", 0);
    return level >= 0 && level <= 2 ? level : 0;
}
