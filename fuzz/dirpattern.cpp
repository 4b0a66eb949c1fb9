// The name matching of directory reading against a reference: a name and a pattern separated by
// the first NUL byte (or a newline). The reference states the rules as conditions rather than as
// a search: a pattern is "*" or the name itself, or, split at "*" with its leading empty parts
// dropped, its parts occur in the name at positions that never go back (each may overlap the one
// before), the first one at the start unless the pattern starts with "*", the last one at the end
// unless the pattern ends with "*" or that part is longer than the name. The empty pattern
// matches the empty name only.
#include "OruFilePath.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
struct Matcher : OruFilePath {
    using OruFilePath::TestMatch;
    using OruFilePath::TestMatchNoCase;
};

bool OccursAt(const std::string& name, const std::string& part, size_t at) {
    return at + part.size() <= name.size() && name.compare(at, part.size(), part) == 0;
}

bool Reference(const std::string& name, const std::string& pattern) {
    if (pattern == "*" || pattern == name)
        return true;
    if (pattern.empty())
        return false;
    std::vector<std::string> parts(1);
    for (char c : pattern) {
        if (c == '*')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    while (!parts.empty() && parts.front().empty())
        parts.erase(parts.begin());
    if (parts.empty())
        return true;
    if (pattern.front() != '*' && !OccursAt(name, parts.front(), 0))
        return false;
    const std::string& last = parts.back();
    if (pattern.back() != '*' && last.size() <= name.size() &&
        !OccursAt(name, last, name.size() - last.size()))
        return false;
    // reach[p]: the parts so far can be placed with the latest one at p or before.
    const size_t n = name.size();
    std::vector<bool> reach(n + 1, true);
    for (const std::string& part : parts) {
        std::vector<bool> next(n + 1, false);
        bool any = false;
        for (size_t p = 0; p <= n; ++p) {
            any = any || (reach[p] && OccursAt(name, part, p));
            next[p] = any;
        }
        if (!any)
            return false;
        reach.swap(next);
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 512)
        return 0; // the reference is quadratic; the rules need no long names
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t cut = input.find('\0');
    if (cut == std::string::npos)
        cut = input.find('\n');
    std::string name = input.substr(0, cut);
    std::string pattern = cut == std::string::npos ? std::string("*") : input.substr(cut + 1);
    OruUnicodeString n = OruUnicodeString::BuildFromUTF8(name.data(), int(name.size()));
    OruUnicodeString p = OruUnicodeString::BuildFromUTF8(pattern.data(), int(pattern.size()));
    // The rules apply to the 8-bit forms the strings give back.
    const std::string name8 = n.ToUTF8(), pattern8 = p.ToUTF8();
    if (Matcher::TestMatch(n, p) != (Reference(name8, pattern8) ? 1 : 0))
        std::abort();
    const bool noCase = pattern8 == "*" || Reference(n.ToUpper().ToUTF8(), p.ToUpper().ToUTF8());
    if (Matcher::TestMatchNoCase(n, p) != (noCase ? 1 : 0))
        std::abort();
    return 0;
}
