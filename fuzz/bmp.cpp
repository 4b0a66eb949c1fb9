// The BMP decoder on arbitrary bytes, in a heap block of their exact size so that any read past
// the end is seen. (Loading a file reads it whole into such a block first, so decoding from
// memory is the whole of what a file can reach.) A picture it accepts is RGB with every pixel
// readable.
#include "OruDecodeImageBMP.h"
#include "OruFuzzImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<uint8_t[]> exact = OruFuzzExactCopy(data, size);
    OruPixelImage_var image = OruAdopt(OruDecodeImageBMP(exact.get(), size));
    if (!image)
        return 0;
    if (image->GetFormat() != OruPixelImage::RGB)
        std::abort();
    OruFuzzCheckImage(*image);
    return 0;
}
