// Cropping of texts to a number of characters or to a width: a head, "..." and a tail, the head
// taking the extra character when the kept count is odd. Characters are code points, so a crop
// never splits one.
#pragma once

#include "OruUnicodeString.h"
#include "OruViewExport.h"

class ORUVIEW_API OruTextCrop {
public:
    // Width of a text in pixels: any callable float(const OruUnicodeString&), referred to for the
    // call it is passed to, not held. Every text of a frame is cropped, most with one measure.
    class Measure {
    public:
        template <typename F>
        Measure(const F& measure) // not explicit: a lambda is passed as it is
            : _measure(&measure), _call([](const void* m, const OruUnicodeString& text) {
                  return static_cast<float>((*static_cast<const F*>(m))(text));
              }) {}
        float operator()(const OruUnicodeString& text) const { return _call(_measure, text); }

    private:
        const void* _measure;
        float (*_call)(const void*, const OruUnicodeString&);
    };

    // The head and tail of text keeping kept characters in all, joined by "...".
    static OruUnicodeString Join(const OruUnicodeString& text, int kept);
    // Unchanged when at most maxChars long; below 5 the plain prefix; else maxChars − 3 kept.
    static OruUnicodeString ToChars(const OruUnicodeString& text, int maxChars);
    // Unchanged when it fits; empty when "..." alone does not; else the longest join that fits.
    // By value: a text that fits, most of them, is handed back without a copy when moved in.
    static OruUnicodeString ToWidth(OruUnicodeString text, float width, const Measure& measure);

    OruTextCrop() = delete;
};
