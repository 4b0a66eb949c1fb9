/*
 * Derives 128-bit identifiers from names, prints them and puts them in a total order. FromName
 * depends on the bytes of the name alone, so equal names give equal identifiers.
 */
#include "OruGUID.h"

#include <cstdio>

OruGUID OruGUID::FromName(const char* name) {
    // Two 64-bit FNV-1a hashes with different bases make the 128 bits.
    uint64_t h1 = 1469598103934665603ull, h2 = 0x84222325cbf29ce4ull;
    // A null name hashes like an empty one: both leave the two starting values untouched.
    for (const char* p = name ? name : ""; *p; ++p) {
        h1 = (h1 ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
        h2 = (h2 ^ static_cast<unsigned char>(*p)) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
    }
    OruGUID g;
    g.data1 = static_cast<uint32_t>(h1 >> 32);
    g.data2 = static_cast<uint16_t>(h1 >> 16);
    g.data3 = static_cast<uint16_t>(h1);
    // Most significant byte first: i = 0 shifts by 56 and i = 7 by 0.
    for (int i = 0; i < 8; ++i)
        g.data4[i] = static_cast<uint8_t>(h2 >> (56 - 8 * i));
    return g;
}

std::string OruGUID::ToString() const {
    // The text takes 36 characters and a terminator.
    char text[40];
    std::snprintf(text, sizeof text, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                  unsigned(data1), unsigned(data2), unsigned(data3), data4[0], data4[1], data4[2],
                  data4[3], data4[4], data4[5], data4[6], data4[7]);
    return text;
}

bool OruGUID::IsNull() const { return *this == OruGUID(); }

int OruGUID::Compare(const OruGUID& o) const {
    if (data1 != o.data1)
        return data1 < o.data1 ? -1 : 1;
    if (data2 != o.data2)
        return data2 < o.data2 ? -1 : 1;
    if (data3 != o.data3)
        return data3 < o.data3 ? -1 : 1;
    for (int i = 0; i < 8; ++i)
        if (data4[i] != o.data4[i])
            return data4[i] < o.data4[i] ? -1 : 1;
    return 0;
}
