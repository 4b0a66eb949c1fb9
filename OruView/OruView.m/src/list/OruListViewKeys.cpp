/*
 * Turns a key press into the effect it has on the list, either a move of the cell position or an
 * activation, without keeping any state between calls.
 */
#include "OruListViewKeys.h"

#include "OruHostCodes.h"

OruListViewKeys::Effect OruListViewKeys::ForKey(unsigned keyCode, int keyCodeType, int modifier) {
    Effect e;
    const bool control = (modifier & OruModifier::KeyControl) != 0;
    switch (keyCode) {
    case OruKey::Down:
        return {Move, 0, 1};
    case OruKey::Up:
        return {Move, 0, -1};
    case OruKey::Left:
        return {Move, -1, 0};
    case OruKey::Right:
        return {Move, 1, 0};
    case OruKey::Tab:
        // Shift is compared for equality, not tested as a bit as Control is above, so
        // Shift+Control+Tab steps forward.
        return {Move, modifier == OruModifier::KeyShift ? -1 : 1, 0};
    case OruKey::PageDown:
        return {Move, 0, 0, 1};
    case OruKey::PageUp:
        return {Move, 0, 0, -1};
    // Home and End go along the row; with Control, to the first or last row of the column.
    case OruKey::Home:
        return control ? Effect{Move, 0, 0, 0, ByDelta, First} : Effect{Move, 0, 0, 0, First};
    case OruKey::End:
        return control ? Effect{Move, 0, 0, 0, ByDelta, Last} : Effect{Move, 0, 0, 0, Last};
    case OruKey::Enter:
        return {Activate, 0, 0};
    default:
        // Keys with a case above never get here, so Enter activates whatever its keyCodeType.
        if (keyCodeType == OruKeyCodeType::Character)
            e.action = Activate;
        return e;
    }
}
