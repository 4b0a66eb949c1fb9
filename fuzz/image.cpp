// PNG and JPEG decoding through the host (OruPixelImage::CreateFromMemory) on arbitrary bytes,
// in a heap block of their exact size. A picture it accepts has a size within the host's bounds,
// a known format and every pixel readable.
#include "OruFuzzImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<uint8_t[]> exact = OruFuzzExactCopy(data, size);
    OruPixelImage_var image = OruAdopt(OruPixelImage::CreateFromMemory(exact.get(), size));
    if (image)
        OruFuzzCheckImage(*image);
    return 0;
}
