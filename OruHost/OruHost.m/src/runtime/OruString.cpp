/*
 * Implements searching, cutting, replacing and printf-style formatting on a byte string, with
 * positions and lengths counted in bytes, not characters.
 */
#include "OruString.h"
#include "OruReplaceAll.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

int OruString::Search(const OruString& what, int from) const {
    if (from < 0)
        from = 0;
    size_t p = _s.find(what._s, static_cast<size_t>(from));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

OruString OruString::SubString(int start, int length) const {
    if (start < 0)
        start = 0;
    if (length <= 0 || static_cast<size_t>(start) >= _s.size())
        return OruString();
    return OruString(_s.substr(static_cast<size_t>(start), static_cast<size_t>(length)));
}

int OruString::ReplaceAll(const OruString& what, const OruString& by) {
    return OruReplaceAllIn(_s, what._s, by._s);
}

OruString OruString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures, and it uses up its argument list, so it runs on the copy and
    // leaves args for the second pass. An error or an empty result gives n <= 0 and an empty
    // string.
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        // n leaves out the terminating zero that vsnprintf also writes.
        std::vector<char> buffer(static_cast<size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        out.assign(buffer.data(), static_cast<size_t>(n));
    }
    va_end(args);
    return OruString(std::move(out));
}
