/*
 * Stores text as one char32_t per code point, so lengths and positions count code points, and
 * converts to and from UTF-8 at the edges. Input passes through BuildFromUTF8 and DecodeOne,
 * output through AppendUTF8. FoldCase is the shared base of case conversion and of both
 * comparisons, and it covers ASCII and Latin-1 letters only.
 */
#include "OruUnicodeString.h"
#include "OruReplaceAll.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at text[i..n); advances i. Overlong forms, surrogates and values
// above U+10FFFF decode as U+FFFD.
char32_t DecodeOne(const unsigned char* text, size_t n, size_t& i) {
    unsigned char c = text[i++];
    if (c < 0x80)
        return c;
    int extra;
    char32_t cp;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed, so it starts the next one: E2 82 41
        // gives U+FFFD and then 'A'.
        if (i >= n || (text[i] & 0xC0) != 0x80)
            return kReplacement;
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (text[i++] & 0x3F);
    }
    // Indexed by extra, the smallest value that needs that many continuation bytes; C0 80 yields
    // 0, which is below 0x80 and so refused as overlong.
    static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacement;
    return cp;
}

// Upper and lower case lie 0x20 apart in these ranges, so E9 becomes C9. The multiplication sign
// D7 and the division sign F7 sit among them but are no letters. FF stays as it is, because its
// capital lies outside Latin-1.
char32_t FoldCase(char32_t c, bool upper) {
    if (upper) {
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            return c - 0x20;
    } else {
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            return c + 0x20;
    }
    return c;
}
} // namespace

OruUnicodeString::OruUnicodeString(const char* utf8) { *this = BuildFromUTF8(utf8); }
OruUnicodeString::OruUnicodeString(const OruString& utf8)
    : OruUnicodeString(BuildFromUTF8(utf8.c_str(), utf8.GetLengthInByte())) {}

OruUnicodeString OruUnicodeString::BuildFromUTF8(const char* utf8, int length) {
    OruUnicodeString out;
    if (!utf8)
        return out;
    // A negative length means the text ends at its first zero byte; with a given length, zero
    // bytes are decoded like any others.
    size_t n = length < 0 ? std::strlen(utf8) : static_cast<size_t>(length);
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    // Each decoded character uses at least one byte, so n is an upper bound and the loop does not
    // reallocate.
    out._s.reserve(n);
    for (size_t i = 0; i < n;)
        out._s.push_back(DecodeOne(p, n, i));
    return out;
}

void OruUnicodeString::AppendUTF8(std::string& out) const {
    for (char32_t c : _s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

std::string OruUnicodeString::ToUTF8() const {
    std::string out;
    out.reserve(_s.size());
    AppendUTF8(out);
    return out;
}

OruString OruUnicodeString::ConvertToUTF8() const { return OruString(ToUTF8()); }

int OruUnicodeString::Search(const OruUnicodeString& what, int from) const {
    if (from < 0)
        from = 0;
    size_t p = _s.find(what._s, static_cast<size_t>(from));
    return p == std::u32string::npos ? -1 : static_cast<int>(p);
}

OruUnicodeString OruUnicodeString::SubString(int start, int length) const {
    if (start < 0) {
        // The part before the text counts against length: start -2 and length 5 give the first
        // three characters.
        length += start;
        start = 0;
    }
    if (length <= 0 || static_cast<size_t>(start) >= _s.size())
        return OruUnicodeString();
    return OruUnicodeString(_s.substr(static_cast<size_t>(start), static_cast<size_t>(length)));
}

OruUnicodeString OruUnicodeString::Right(int count) const {
    if (count <= 0)
        return OruUnicodeString();
    int n = GetLengthInChar();
    return count >= n ? *this : SubString(n - count, count);
}

int OruUnicodeString::ReplaceAll(const OruUnicodeString& what, const OruUnicodeString& by) {
    return OruReplaceAllIn(_s, what._s, by._s);
}

OruUnicodeString OruUnicodeString::ToUpper() const {
    std::u32string out(_s);
    for (auto& c : out)
        c = FoldCase(c, true);
    return OruUnicodeString(std::move(out));
}

OruUnicodeString OruUnicodeString::ToLower() const {
    std::u32string out(_s);
    for (auto& c : out)
        c = FoldCase(c, false);
    return OruUnicodeString(std::move(out));
}

int OruUnicodeString::CompareNoCase(const OruUnicodeString& other) const {
    size_t n = std::min(_s.size(), other._s.size());
    for (size_t i = 0; i < n; ++i) {
        char32_t a = FoldCase(_s[i], false), b = FoldCase(other._s[i], false);
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (_s.size() == other._s.size())
        return 0;
    // When one text is a prefix of the other, the shorter sorts first.
    return _s.size() < other._s.size() ? -1 : 1;
}

int OruUnicodeString::SortCompare(const OruUnicodeString& other) const {
    int byLetters = CompareNoCase(other);
    if (byLetters != 0)
        return byLetters;
    // Same letters and length: the first character that differs decides.
    for (size_t i = 0; i < _s.size(); ++i) {
        char32_t a = _s[i], b = other._s[i];
        if (a == b)
            continue;
        // Only case can differ here, and lower case goes first: "ab", "Ab", "ac" is the resulting
        // order.
        bool aLower = FoldCase(a, false) == a, bLower = FoldCase(b, false) == b;
        if (aLower != bLower)
            return aLower ? -1 : 1;
        return a < b ? -1 : 1;
    }
    return 0;
}

OruUnicodeString& OruUnicodeString::AppendDecimal(unsigned value, int minDigits) {
    // Written from the end of a buffer and appended at once: one growth of the string at most.
    constexpr int kMaxDigits = 16;
    char32_t digits[kMaxDigits];
    int start = kMaxDigits;
    // Runs at least once, so 0 still gives one digit.
    do {
        digits[--start] = static_cast<char32_t>(U'0' + value % 10);
        value /= 10;
    } while (value && start > 0);
    // Pads up to minDigits, capped at the buffer size: 7 with 2 digits is written at index 15 and
    // a zero at 14. A number longer than minDigits is not cut, since start is then already below
    // first.
    for (int first = kMaxDigits - std::min(minDigits, kMaxDigits); start > first;)
        digits[--start] = U'0';
    _s.append(digits + start, static_cast<size_t>(kMaxDigits - start));
    return *this;
}
