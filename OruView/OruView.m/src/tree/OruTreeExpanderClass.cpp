/*
 * Chooses one of four fixed sets of expander images by display and text height, and gives the
 * image name for an expander state. The sets are constants of the process, so the returned
 * reference stays valid.
 */
#include "OruTreeExpanderClass.h"

namespace {
const OruTreeExpanderClass kTouch{"Touch", "I_TreePlusTouch", "I_TreeMoinsTouch",
                                  "I_TreePartialTouch", 1.25f};
const OruTreeExpanderClass kMini{"Mini", "I_TreePlusMini", "I_TreeMoinsMini", "I_TreePartialMini",
                                 0.75f};
const OruTreeExpanderClass kNormal{"Normal", "I_TreePlus", "I_TreeMoins", "I_TreePartial", 1.0f};
const OruTreeExpanderClass kMaxi{"Maxi", "I_TreePlusMaxi", "I_TreeMoinsMaxi", "I_TreePartialMaxi",
                                 1.25f};
} // namespace

// A touch display overrides the height. The bounds are inclusive: 12 gives kMini, 16 gives
// kNormal.
const OruTreeExpanderClass& OruTreeExpanderClass::For(float textHeight, bool touchDisplay) {
    if (touchDisplay)
        return kTouch;
    if (textHeight <= 12)
        return kMini;
    if (textHeight <= 16)
        return kNormal;
    return kMaxi;
}

const char* OruTreeExpanderClass::ImageFor(int expanderState) const {
    switch (expanderState) {
    case 1:
        return plus;
    case 2:
        return minus;
    case 3:
        return partial;
    default:
        // State 0, a line without expander, has no image.
        return nullptr;
    }
}
