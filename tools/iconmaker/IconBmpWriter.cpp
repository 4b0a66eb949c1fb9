/*
 * Builds a bitmap byte by byte in a string and then saves it in one write. For 4 and 8 bits the
 * palette and each pixel's index are settled first, because the palette's length decides the data
 * offset and file size stated in the header. Headers, palette and pixel rows are then appended in
 * file order through the little-endian helpers.
 */
#include "IconBmpWriter.h"

#include <array>
#include <fstream>
#include <map>

namespace {
using Rgb = std::array<uint8_t, 3>;

// For 8 bits the levels are 0, 51 and so on to 255 with red varying slowest, so (51, 0, 102) sits
// at index 1 * 36 + 0 * 6 + 2 = 38. Other depths get the 16 classic colours.
std::vector<Rgb> FixedPalette(int bits) {
    std::vector<Rgb> palette;
    if (bits == 8) {
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    palette.push_back({uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51)});
        return palette;
    }
    static const uint8_t classic[16][3] = {
        {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
        {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
        {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    for (const auto& c : classic)
        palette.push_back({c[0], c[1], c[2]});
    return palette;
}

// Compares squared RGB distances. The strict comparison keeps the lowest index on a tie, and -1
// stands for no candidate yet.
int Nearest(const std::vector<Rgb>& palette, const Rgb& c) {
    int best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        long d = 0;
        for (int k = 0; k < 3; ++k)
            d += long(palette[i][k] - c[k]) * (palette[i][k] - c[k]);
        if (bestDistance < 0 || d < bestDistance)
            best = int(i), bestDistance = d;
    }
    return best;
}

void Put16(std::string& out, unsigned v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char((v >> 8) & 0xFF));
}

void Put32(std::string& out, unsigned v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
} // namespace

bool IconBmpWriter::Write(const std::string& path, int width, int height,
                          const std::vector<uint8_t>& rgb, int bits) {
    if (bits != 24 && bits != 8 && bits != 4)
        return false;
    size_t count = size_t(width) * height;
    std::vector<Rgb> palette;
    std::vector<int> indices(count, 0);
    if (bits != 24) {
        std::map<Rgb, int> own;
        for (size_t i = 0; i < count; ++i)
            own.emplace(Rgb{rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]}, 0);
        // With few enough distinct colours the picture is stored exactly, and the indices follow
        // the map's sorted colour order.
        if (own.size() <= (1u << bits)) {
            for (auto& entry : own) {
                entry.second = int(palette.size());
                palette.push_back(entry.first);
            }
        } else {
            palette = FixedPalette(bits);
        }
        for (size_t i = 0; i < count; ++i) {
            Rgb c{rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]};
            // When the colours did not fit, the map still holds the placeholder 0 for each, so the
            // lookup is skipped and the nearest fixed colour is taken.
            auto hit = own.size() <= (1u << bits) ? own.find(c) : own.end();
            indices[i] = hit != own.end() ? hit->second : Nearest(palette, c);
        }
    }
    unsigned rowBytes = (unsigned(width) * bits + 7) / 8;
    // BMP rows are padded to a multiple of 4 bytes: 13 pixels at 4 bits need 7 bytes and take 8.
    unsigned padded = (rowBytes + 3) / 4 * 4;
    unsigned paletteBytes = unsigned(palette.size()) * 4;
    unsigned dataOffset = 14 + 40 + paletteBytes;
    unsigned fileSize = dataOffset + padded * unsigned(height);

    std::string out;
    out += "BM";
    Put32(out, fileSize);
    Put32(out, 0);
    Put32(out, dataOffset);
    Put32(out, 40);
    Put32(out, unsigned(width));
    Put32(out, unsigned(height));
    Put16(out, 1);
    Put16(out, unsigned(bits));
    Put32(out, 0); // no compression
    Put32(out, padded * unsigned(height));
    Put32(out, 2835); // 72 dpi
    Put32(out, 2835);
    Put32(out, unsigned(palette.size()));
    Put32(out, 0);
    for (const Rgb& c : palette) {
        out.push_back(char(c[2]));
        out.push_back(char(c[1]));
        out.push_back(char(c[0]));
        out.push_back(0);
    }
    // The positive height in the header announces rows from the bottom up, so the last picture row
    // goes first.
    for (int row = height - 1; row >= 0; --row) {
        std::string line(padded, '\0');
        for (int x = 0; x < width; ++x) {
            size_t i = size_t(row) * width + x;
            if (bits == 24) {
                line[size_t(x) * 3] = char(rgb[i * 3 + 2]);
                line[size_t(x) * 3 + 1] = char(rgb[i * 3 + 1]);
                line[size_t(x) * 3 + 2] = char(rgb[i * 3]);
            } else if (bits == 8) {
                line[size_t(x)] = char(indices[i]);
            } else {
                unsigned char& byte = reinterpret_cast<unsigned char&>(line[size_t(x) / 2]);
                // Two pixels share a byte, the left one in the high half: indices 3 and 10 give
                // 0x3A.
                byte |= x % 2 == 0 ? (indices[i] << 4) : indices[i];
            }
        }
        out += line;
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), std::streamsize(out.size()));
    return bool(file);
}
