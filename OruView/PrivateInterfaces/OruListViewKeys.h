// What a key press does to a list: move the keyboard cursor by a delta, or activate the cursor
// cell for editing with the key's character (enter, or any character key), or nothing.
#pragma once

#include "OruViewExport.h"

class ORUVIEW_API OruListViewKeys {
public:
    enum Action { Nothing, Move, Activate };
    struct Effect {
        Action action = Nothing;
        int dCol = 0, dRow = 0; // for Move
    };

    // keyCode and keyCodeType as the host's keyboard event carries them (OruHostCodes.h);
    // modifier is the keyboard modifier value (2 is shift).
    static Effect ForKey(unsigned keyCode, int keyCodeType, int modifier);
};
