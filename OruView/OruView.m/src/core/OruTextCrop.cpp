/*
 * Shortens text to a count of characters or to a measured width, normally by putting "..." in
 * place of its middle; Join builds that form for both.
 */
#include "OruTextCrop.h"

#include <algorithm>

namespace {
const OruUnicodeString kEllipsis("...");
constexpr int kShortest = 5; // below this many characters "..." would leave nothing to read
} // namespace

OruUnicodeString OruTextCrop::Join(const OruUnicodeString& text, int kept) {
    kept = std::clamp(kept, 0, text.GetLengthInChar());
    // An odd count favours the head: 5 kept of abcdefgh gives abc...gh.
    const int head = (kept + 1) / 2;
    const int tail = kept / 2;
    return text.Left(head) + kEllipsis + text.Right(tail);
}

OruUnicodeString OruTextCrop::ToChars(const OruUnicodeString& text, int maxChars) {
    if (text.GetLengthInChar() <= maxChars)
        return text;
    if (maxChars < kShortest)
        return text.Left(std::max(maxChars, 0));
    return Join(text, maxChars - 3);
}

OruUnicodeString OruTextCrop::ToWidth(OruUnicodeString text, float width, const Measure& measure) {
    if (measure(text) <= width)
        return text;
    if (measure(kEllipsis) > width)
        return OruUnicodeString();
    // The longest kept count whose join fits; 0 fits since "..." does.
    int fits = 0, tooLong = text.GetLengthInChar();
    // Binary search: fits is known to fit, and tooLong is taken as too wide, since even the
    // uncropped text is. It supposes that keeping more characters never narrows the join.
    while (tooLong - fits > 1) {
        const int middle = fits + (tooLong - fits) / 2;
        if (measure(Join(text, middle)) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    return Join(text, fits);
}
