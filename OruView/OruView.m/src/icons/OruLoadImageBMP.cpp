#include "OruLoadImageBMP.h"

#include "OruDecodeImageBMP.h"

#include "OruFileMapping.h"

#include <cstdint>

namespace {
constexpr uint64_t kFixedFields = 30; // through the bits-per-pixel field

uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
} // namespace

// Every offset is checked in 64-bit arithmetic before it is used.
OruPixelImage* OruDecodeImageBMP(const uint8_t* data, size_t size) {
    const uint64_t fileSize = size;
    if (!data || fileSize < kFixedFields || data[0] != 'B' || data[1] != 'M')
        return nullptr;
    if (Read32(data + 2) != fileSize)
        return nullptr;
    uint64_t dataOffset = Read32(data + 10);
    uint64_t headerSize = Read32(data + 14);
    auto width = static_cast<int32_t>(Read32(data + 18));
    auto height = static_cast<int32_t>(Read32(data + 22));
    int planes = Read16(data + 26);
    int bits = Read16(data + 28);
    if (headerSize < 16 || planes != 1 || width <= 0 || height <= 0)
        return nullptr;
    if (bits != 24 && bits != 8 && bits != 4)
        return nullptr;
    // A header of 20 bytes or more names the compression (offset 30); only none (0) is read, as
    // run-length or bit-field pixels taken as raw rows would be garbage. Shorter headers have none.
    if (headerSize >= 20 && (fileSize < kFixedFields + 4 || Read32(data + 30) != 0))
        return nullptr;
    uint64_t rowBytes = (static_cast<uint64_t>(width) * static_cast<uint64_t>(bits) + 7) / 8;
    uint64_t paddedRow = (rowBytes + 3) / 4 * 4;
    if (dataOffset + paddedRow * static_cast<uint64_t>(height) > fileSize)
        return nullptr;
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > OruPixelImage::kMaxPixels)
        return nullptr;
    uint64_t palette = 14 + headerSize;
    // Index i names the palette entry at palette + 4 i, which must lie inside the file.
    uint64_t paletteEntries = palette >= fileSize ? 0 : (fileSize - palette) / 4;

    OruPixelImage_var image = OruAdopt(new OruPixelImage(width, height, OruPixelImage::RGB));
    uint8_t* out = image->GetPixels();
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* in = data + dataOffset + paddedRow * static_cast<uint64_t>(row);
        // The file stores the bottom row first; the image keeps rows from the top.
        uint8_t* dst =
            out + static_cast<uint64_t>(height - 1 - row) * static_cast<uint64_t>(width) * 3;
        for (int32_t x = 0; x < width; ++x, dst += 3) {
            const uint8_t* colour;
            if (bits == 24) {
                colour = in + static_cast<uint64_t>(x) * 3;
            } else {
                unsigned index =
                    bits == 8 ? in[x] : (x % 2 == 0 ? in[x / 2] >> 4 : in[x / 2] & 0x0F);
                if (index >= paletteEntries)
                    return nullptr;
                colour = data + palette + 4 * static_cast<uint64_t>(index);
            }
            dst[0] = colour[2];
            dst[1] = colour[1];
            dst[2] = colour[0];
        }
    }
    return image.Detach();
}

OruPixelImage* OruLoadImageBMP(const OruFilePath& path) {
    OruFileMapping mapping;
    if (mapping.OpenRead(path) != S_OK)
        return nullptr;
    return OruDecodeImageBMP(mapping.GetBuffer(), static_cast<size_t>(mapping.GetSize()));
}
