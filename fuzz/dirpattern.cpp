// The name matching of directory reading: a name and a pattern separated by the first NUL byte
// (or a newline). Besides running clean, a few properties must hold.
#include "OruFilePath.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
struct Matcher : OruFilePath {
    using OruFilePath::TestMatch;
    using OruFilePath::TestMatchNoCase;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t cut = input.find('\0');
    if (cut == std::string::npos)
        cut = input.find('\n');
    std::string name = input.substr(0, cut);
    std::string pattern = cut == std::string::npos ? std::string("*") : input.substr(cut + 1);
    OruUnicodeString n = OruUnicodeString::BuildFromUTF8(name.data(), int(name.size()));
    OruUnicodeString p = OruUnicodeString::BuildFromUTF8(pattern.data(), int(pattern.size()));
    int exact = Matcher::TestMatch(n, p);
    int noCase = Matcher::TestMatchNoCase(n, p);
    if (exact && !noCase)
        std::abort(); // a match stays a match when case is ignored
    if (!Matcher::TestMatch(n, n) || !Matcher::TestMatch(n, OruUnicodeString("*")))
        std::abort();
    if (!Matcher::TestMatch(n, OruUnicodeString("*") + n + OruUnicodeString("*")))
        std::abort();
    return 0;
}
