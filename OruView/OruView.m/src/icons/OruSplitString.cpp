/*
 * Cuts a text at each occurrence of a separator and returns the number of parts, dropping empty
 * ones.
 */
#include "OruSplitString.h"

int OruSplitString(const OruUnicodeString& text, OruListValOruUnicodeString& parts,
                   const char* separator) {
    parts.RemoveAll();
    const std::u32string& s = text.Std();
    const std::u32string sep = OruUnicodeString(separator ? separator : "").Std();
    // Without a separator the whole text is one part.
    if (sep.empty()) {
        if (!s.empty())
            parts.Append(text);
        return parts.Size();
    }
    size_t start = 0;
    for (;;) {
        size_t hit = s.find(sep, start);
        size_t end = hit == std::u32string::npos ? s.size() : hit;
        // Skips empty stretches: ";a;;b" cut at ";" gives "a" and "b", so 2.
        if (end > start)
            parts.Append(OruUnicodeString(s.substr(start, end - start)));
        if (hit == std::u32string::npos)
            break;
        start = hit + sep.size();
    }
    return parts.Size();
}
