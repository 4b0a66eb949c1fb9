// The host's 8-bit string. Its bytes are UTF-8 wherever they come from text.
#pragma once

#include "OruHostExport.h"

#include <cstddef>
#include <string>

// Wraps one std::string, so copies are independent and the bytes live as long as the object. Text
// enters through the constructors, where a null pointer becomes the empty string, and leaves as a
// C pointer or through Std(). Comparison and concatenation work on the raw bytes, with no decoding
// or case folding.
class ORUHOST_API OruString {
public:
    OruString() = default;
    OruString(const char* text) : _s(text ? text : "") {}
    // Keeps NUL bytes inside the given length, which the one-argument form would stop at; a null
    // text ignores length.
    OruString(const char* text, size_t length)
        : _s(text ? std::string(text, length) : std::string()) {}
    OruString(std::string text) : _s(std::move(text)) {}

    const char* CastToCharPtr() const { return _s.c_str(); }
    const char* c_str() const { return _s.c_str(); }
    // The pointer refers to this object's own buffer: it dangles once the string is changed or
    // destroyed, so don't keep one taken from a temporary.
    operator const char*() const { return _s.c_str(); }
    const std::string& Std() const { return _s; }

    int GetLengthInByte() const { return static_cast<int>(_s.size()); }
    int GetLengthInChar() const { return static_cast<int>(_s.size()); }
    bool IsEmpty() const { return _s.empty(); }

    // 0-based position of the first occurrence at or after from, or -1.
    int Search(const OruString& what, int from = 0) const;
    OruString SubString(int start, int length) const;
    // Replaces every occurrence, left to right; returns how many.
    int ReplaceAll(const OruString& what, const OruString& by);

    OruString& operator+=(const OruString& other) {
        _s += other._s;
        return *this;
    }
    friend OruString operator+(const OruString& a, const OruString& b) {
        return OruString(a._s + b._s);
    }
    friend OruString operator+(const OruString& a, const char* b) {
        return OruString(a._s + (b ? b : ""));
    }
    friend OruString operator+(const char* a, const OruString& b) {
        return OruString((a ? a : "") + b._s);
    }
    friend bool operator==(const OruString& a, const OruString& b) { return a._s == b._s; }
    // An exact match for literals; without it, the conversion to const char* would make the call
    // ambiguous with pointer comparison. Null equals the empty string.
    friend bool operator==(const OruString& a, const char* b) { return a._s == (b ? b : ""); }
    friend bool operator!=(const OruString& a, const OruString& b) { return a._s != b._s; }
    friend bool operator!=(const OruString& a, const char* b) { return !(a == b); }
    // Bytes compare as unsigned, so UTF-8 texts sort by code point: "Z" comes before "a".
    friend bool operator<(const OruString& a, const OruString& b) { return a._s < b._s; }

    // Being static, it has no hidden this argument, so the attribute counts format as 1 and has
    // the compiler check the values from 2 on. Pass strings for %s through CastToCharPtr().
    static OruString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

private:
    std::string _s;
};
