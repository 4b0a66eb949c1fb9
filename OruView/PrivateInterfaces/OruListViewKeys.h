// What a key press does to a list: move the keyboard cursor (by a delta of cells, by pages of
// visible rows, or to the first or last column or row), or activate the cursor cell for editing
// with the key's character (enter, or any character key), or nothing.
#pragma once

#include "OruViewExport.h"

class ORUVIEW_API OruListViewKeys {
public:
    enum Action { Nothing, Move, Activate };
    // Where a move ends on one axis: by the delta, or at the first or the last cell.
    enum Edge { ByDelta, First, Last };
    struct Effect {
        Action action = Nothing;
        int dCol = 0, dRow = 0; // for Move
        int dPage = 0;          // pages of visible rows more (Page Up -1, Page Down +1)
        Edge column = ByDelta, row = ByDelta;
    };

    // keyCode and keyCodeType as the host's keyboard event carries them (OruHostCodes.h);
    // modifier is the keyboard modifier value (2 is shift, 4 control).
    static Effect ForKey(unsigned keyCode, int keyCodeType, int modifier);
};
