// Writes uncompressed BMP files (BITMAPINFOHEADER) of 24, 8 or 4 bits per pixel. Palette files
// keep the picture's own colours when they fit the palette, otherwise each pixel takes the nearest
// colour of a fixed palette (a 6 × 6 × 6 cube for 8 bits, the 16 classic colours for 4 bits).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class IconBmpWriter {
public:
    // rgb: width × height pixels of 3 bytes, rows from the top.
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgb, int bits);
};
