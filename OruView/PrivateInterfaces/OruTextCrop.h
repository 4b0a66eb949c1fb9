// Cropping of texts to a number of characters or to a width: a head, "..." and a tail, the head
// taking the extra character when the kept count is odd. Characters are code points, so a crop
// never splits one.
#pragma once

#include "OruUnicodeString.h"
#include "OruViewExport.h"

#include <functional>

class ORUVIEW_API OruTextCrop {
public:
    // Width of a text in pixels.
    using Measure = std::function<float(const OruUnicodeString&)>;

    // The head and tail of text keeping kept characters in all, joined by "...".
    static OruUnicodeString Join(const OruUnicodeString& text, int kept);
    // Unchanged when at most maxChars long; below 5 the plain prefix; else maxChars − 3 kept.
    static OruUnicodeString ToChars(const OruUnicodeString& text, int maxChars);
    // Unchanged when it fits; empty when "..." alone does not; else the longest join that fits.
    // By value: a text that fits, most of them, is handed back without a copy when moved in.
    static OruUnicodeString ToWidth(OruUnicodeString text, float width, const Measure& measure);

    OruTextCrop() = delete;
};
