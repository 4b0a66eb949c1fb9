// Replacing every occurrence in a standard string of any character type; shared by the 8-bit and
// the Unicode strings.
#pragma once

#include <string>

// Replaces each occurrence of what by by, left to right; returns how many. An empty what
// replaces nothing.
template <class Text> int OruReplaceAllIn(Text& text, const Text& what, const Text& by) {
    if (what.empty())
        return 0;
    int count = 0;
    Text out;
    size_t pos = 0;
    for (size_t hit; (hit = text.find(what, pos)) != Text::npos; pos = hit + what.size()) {
        out.append(text, pos, hit - pos);
        out += by;
        ++count;
    }
    out.append(text, pos, Text::npos);
    text.swap(out);
    return count;
}
