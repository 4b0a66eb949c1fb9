#include "OruString.h"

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
    if (what._s.empty())
        return 0;
    int count = 0;
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = _s.find(what._s, pos)) != std::string::npos; pos = hit + what._s.size()) {
        out.append(_s, pos, hit - pos);
        out += by._s;
        ++count;
    }
    out.append(_s, pos, std::string::npos);
    _s.swap(out);
    return count;
}

OruString OruString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        std::vector<char> buffer(static_cast<size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        out.assign(buffer.data(), static_cast<size_t>(n));
    }
    va_end(args);
    return OruString(std::move(out));
}
