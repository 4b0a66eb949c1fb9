#include "OruListViewKeys.h"

#include "OruHostCodes.h"

OruListViewKeys::Effect OruListViewKeys::ForKey(unsigned keyCode, int keyCodeType, int modifier) {
    Effect e;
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
        return {Move, modifier == OruModifier::KeyShift ? -1 : 1, 0};
    case OruKey::Enter:
        return {Activate, 0, 0};
    default:
        if (keyCodeType == OruKeyCodeType::Character)
            e.action = Activate;
        return e;
    }
}
