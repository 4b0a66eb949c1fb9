// The host's Unicode string. It keeps code points (UTF-32), so cropping, indexing and measuring
// never split a character; UTF-8 is the form for files, records and the operating system.
#pragma once

#include "OruHostExport.h"
#include "OruString.h"

#include <string>

// One character of an OruUnicodeString: a Unicode code point.
using OruUnicodeChar = char32_t;

class ORUHOST_API OruUnicodeString {
public:
    OruUnicodeString() = default;
    // From UTF-8 text; invalid sequences become U+FFFD.
    OruUnicodeString(const char* utf8);
    OruUnicodeString(const OruString& utf8);
    OruUnicodeString(std::u32string text) : _s(std::move(text)) {}

    static OruUnicodeString BuildFromUTF8(const char* utf8, int length = -1);
    OruString ConvertToUTF8() const;
    std::string ToUTF8() const;
    // Appends the UTF-8 form to out (no NUL added).
    void AppendUTF8(std::string& out) const;

    const std::u32string& Std() const { return _s; }
    // Empties the string; its storage stays for the next text.
    void Clear() { _s.clear(); }
    // Room for chars characters in all, so that appending up to that length allocates once.
    void Reserve(int chars) { _s.reserve(static_cast<size_t>(chars > 0 ? chars : 0)); }
    int GetLengthInChar() const { return static_cast<int>(_s.size()); }
    bool IsEmpty() const { return _s.empty(); }
    char32_t operator[](int i) const { return _s[static_cast<size_t>(i)]; }

    int Search(const OruUnicodeString& what, int from = 0) const;
    OruUnicodeString SubString(int start, int length) const;
    OruUnicodeString Left(int count) const { return SubString(0, count); }
    OruUnicodeString Right(int count) const;
    int ReplaceAll(const OruUnicodeString& what, const OruUnicodeString& by);
    // ASCII and Latin-1 case mapping; other characters stay as they are.
    OruUnicodeString ToUpper() const;
    OruUnicodeString ToLower() const;
    int CompareNoCase(const OruUnicodeString& other) const;
    // The order in which the host sorts texts, the same on every machine: without case first,
    // then lower case before upper case, then by code point. -1, 0 or 1.
    int SortCompare(const OruUnicodeString& other) const;

    OruUnicodeString& operator+=(const OruUnicodeString& other) {
        _s += other._s;
        return *this;
    }
    OruUnicodeString& operator+=(char32_t c) {
        _s += c;
        return *this;
    }
    OruUnicodeString& operator+=(const char32_t* text) {
        _s += text;
        return *this;
    }
    // Appends value in decimal, zero-padded to at least minDigits digits (16 at most), without a
    // format call: labels and dates are built so for every cell drawn.
    OruUnicodeString& AppendDecimal(unsigned value, int minDigits = 1);
    friend OruUnicodeString operator+(const OruUnicodeString& a, const OruUnicodeString& b) {
        return OruUnicodeString(a._s + b._s);
    }
    friend bool operator==(const OruUnicodeString& a, const OruUnicodeString& b) {
        return a._s == b._s;
    }
    friend bool operator!=(const OruUnicodeString& a, const OruUnicodeString& b) {
        return a._s != b._s;
    }
    friend bool operator<(const OruUnicodeString& a, const OruUnicodeString& b) {
        return a._s < b._s;
    }

private:
    std::u32string _s;
};
