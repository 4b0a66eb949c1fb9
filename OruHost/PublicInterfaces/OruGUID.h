// A 128-bit interface or class identifier, written "9E4CE36D-3563-4D26-AEAD-92B8DA5D12F6".
#pragma once

#include "OruHostExport.h"

#include <cstdint>
#include <string>

// Holds a 128-bit identifier as one 32-bit, two 16-bit and eight 8-bit fields, all zero by
// default. FromString is constexpr, so an identifier written as a literal can be built at compile
// time: it gathers hex digits into sixteen bytes, then packs these into the fields. Equality
// compares the fields directly, while ordering goes through Compare.
struct ORUHOST_API OruGUID {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {0, 0, 0, 0, 0, 0, 0, 0};

    constexpr OruGUID() = default;

    // Parses the 36-character form; any malformed text gives the null identifier.
    static constexpr OruGUID FromString(const char* text) {
        OruGUID g;
        uint8_t bytes[16] = {};
        int n = 0;
        for (int i = 0; text && text[i] && n < 32; ++i) {
            char c = text[i];
            if (c == '-')
                continue;
            int v = HexValue(c);
            if (v < 0)
                return OruGUID();
            // An even digit count fills the high half of a byte, an odd one the low half: "9E"
            // stores 0x90, then 0x9E.
            if (n % 2 == 0)
                bytes[n / 2] = static_cast<uint8_t>(v << 4);
            else
                bytes[n / 2] = static_cast<uint8_t>(bytes[n / 2] | v);
            ++n;
        }
        // Null or empty text also ends here, with n still 0.
        if (n != 32)
            return OruGUID();
        // The first byte is the most significant whatever the machine's byte order: 9E 4C E3 6D
        // gives 0x9E4CE36D. Widening before the shift keeps a high first byte out of int's sign
        // bit.
        g.data1 = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) |
                  (uint32_t(bytes[2]) << 8) | bytes[3];
        g.data2 = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
        g.data3 = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
        for (int i = 0; i < 8; ++i)
            g.data4[i] = bytes[8 + i];
        return g;
    }

    // A stable identifier derived from a name, for classes that are given none.
    static OruGUID FromName(const char* name);

    std::string ToString() const;
    bool IsNull() const;

    friend bool operator==(const OruGUID& a, const OruGUID& b) {
        if (a.data1 != b.data1 || a.data2 != b.data2 || a.data3 != b.data3)
            return false;
        for (int i = 0; i < 8; ++i)
            if (a.data4[i] != b.data4[i])
                return false;
        return true;
    }
    friend bool operator!=(const OruGUID& a, const OruGUID& b) { return !(a == b); }
    friend bool operator<(const OruGUID& a, const OruGUID& b) { return a.Compare(b) < 0; }

    int Compare(const OruGUID& other) const;

private:
    static constexpr int HexValue(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        // Negative, so it cannot be mistaken for a digit value, 0 to 15.
        return -1;
    }
};
