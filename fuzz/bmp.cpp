// The BMP decoder on arbitrary bytes, in a heap block of their exact size so that any read past
// the end is seen. (Loading a file reads it whole into such a block first, so decoding from
// memory is the whole of what a file can reach.) A picture it accepts has every pixel readable.
#include "OruDecodeImageBMP.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
volatile unsigned pixelSum;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<uint8_t[]> exact(new uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(exact.get(), data, size);
    OruPixelImage_var image = OruAdopt(OruDecodeImageBMP(exact.get(), size));
    if (!image)
        return 0;
    const uint64_t pixels = uint64_t(image->GetWidth()) * uint64_t(image->GetHeight());
    if (image->GetWidth() < 1 || image->GetHeight() < 1 || pixels > OruPixelImage::kMaxPixels ||
        image->GetFormat() != OruPixelImage::RGB)
        std::abort();
    unsigned sum = 0;
    for (size_t i = 0; i < pixels * 3; ++i)
        sum += image->GetPixels()[i];
    pixelSum = sum;
    return 0;
}
