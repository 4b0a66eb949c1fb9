// PNG and JPEG decoding through the host (OruPixelImage::CreateFromMemory) on arbitrary bytes,
// in a heap block of their exact size. A picture it accepts has a size within the host's bounds,
// a known format and every pixel readable.
#include "OruPixelImage.h"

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
    OruPixelImage_var image = OruAdopt(OruPixelImage::CreateFromMemory(exact.get(), size));
    if (!image)
        return 0;
    const uint64_t pixels = uint64_t(image->GetWidth()) * uint64_t(image->GetHeight());
    if (image->GetWidth() < 1 || image->GetHeight() < 1 || pixels > OruPixelImage::kMaxPixels ||
        (image->GetFormat() != OruPixelImage::RGB && image->GetFormat() != OruPixelImage::RGBA))
        std::abort();
    unsigned sum = 0;
    const size_t bytes = pixels * static_cast<size_t>(image->GetBytesPerPixel());
    for (size_t i = 0; i < bytes; ++i)
        sum += image->GetPixels()[i];
    pixelSum = sum;
    return 0;
}
