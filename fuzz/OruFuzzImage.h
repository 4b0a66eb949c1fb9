// What the image decoding targets share: the input in a heap block of its exact size (so that
// any read past the end is seen), and the checks on a picture a decoder accepted.
#pragma once

#include "OruPixelImage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

inline std::unique_ptr<uint8_t[]> OruFuzzExactCopy(const uint8_t* data, size_t size) {
    std::unique_ptr<uint8_t[]> exact(new uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(exact.get(), data, size);
    return exact;
}

// Where the pixel check leaves its sum, so that reading every pixel is not optimised away.
inline volatile unsigned oruFuzzPixelSum;

// A size within the host's bounds, a known format, every pixel readable.
inline void OruFuzzCheckImage(const OruPixelImage& image) {
    const uint64_t pixels = uint64_t(image.GetWidth()) * uint64_t(image.GetHeight());
    if (image.GetWidth() < 1 || image.GetHeight() < 1 || pixels > OruPixelImage::kMaxPixels ||
        (image.GetFormat() != OruPixelImage::RGB && image.GetFormat() != OruPixelImage::RGBA))
        std::abort();
    unsigned sum = 0;
    const size_t bytes = pixels * static_cast<size_t>(image.GetBytesPerPixel());
    for (size_t i = 0; i < bytes; ++i)
        sum += image.GetPixels()[i];
    oruFuzzPixelSum = sum;
}
