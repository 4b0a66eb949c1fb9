#include "OruCharacterFont.h"

#include <cmath>

ORU_IMPLEMENT_CLASS(OruCharacterFont, OruBaseUnknown, "OruHost");

int OruCharacterFont::GetFontIndex(float height) const {
    int best = 0;
    float bestDistance = -1;
    for (int i = 0; i < GetEntryCount(); ++i) {
        float ascent = 0, descent = 0;
        GetEntry(i, ascent, descent);
        float distance = std::fabs(ascent + descent - height);
        // Entries grow with the index, so keeping the first of equals keeps the smaller one.
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}
