// What a tree view reads of the host's "Tree" settings.
#pragma once

#include "OruViewExport.h"

class OruSettingRepository;

class ORUVIEW_API OruTreeSettings {
public:
    static constexpr int StyleNoLabelSettings = 0x40;
    static constexpr int StyleLeafSizeAdaptation = 0x80;

    // The repository "Tree", or null.
    static OruSettingRepository* Repository();

    // The maximum label length in characters (-1: no limit) for a view of style whose leaf size
    // is current: current itself with leaf-size adaptation (0x80); otherwise -1 unless the
    // label-length settings are read (no 0x40) and "LeavesDependant" (default 1) is 0, then
    // "LeavesSize" (default 8).
    static int LeafSize(int style, int current);
    // "ArcSelection" (default 1): a click in the connector area switches direct manipulation.
    static int ArcSelection();
};
