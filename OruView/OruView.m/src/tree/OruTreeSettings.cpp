/*
 * Reads the tree's settings from the "Tree" repository, with fixed defaults when there is none.
 */
#include "OruTreeSettings.h"

#include "OruEnvironment.h"

OruSettingRepository* OruTreeSettings::Repository() {
    return OruSettingRepository::GetRepository("Tree");
}

// A result of -1 means labels are not cropped. The adaptation style keeps the current size and
// ignores the settings.
int OruTreeSettings::LeafSize(int style, int current) {
    if (style & StyleLeafSizeAdaptation)
        return current;
    if (style & StyleNoLabelSettings)
        return -1;
    OruSettingRepository* tree = Repository();
    if (tree && tree->ReadInt("LeavesDependant", 1) == 0)
        return tree->ReadInt("LeavesSize", 8);
    return -1;
}

int OruTreeSettings::ArcSelection() {
    OruSettingRepository* tree = Repository();
    return tree ? tree->ReadInt("ArcSelection", 1) : 1;
}
