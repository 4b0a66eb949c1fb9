// The BMP reader on arbitrary bytes: in memory (a buffer of the exact size, so that any overrun is
// seen) and through a temporary file as OruLoadImageBMP's callers use it; both must agree.
#include "OruDecodeImageBMP.h"
#include "OruFilePath.h"
#include "OruLoadImageBMP.h"

#include <cstdlib>
#include <cstring>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {
// A name made unique once; the file is written for each input and removed after it.
const std::string& FuzzFile() {
    static const std::string path = OruFilePath::GetTemporaryFileName().ToSystemPath().Std();
    return path;
}

volatile unsigned pixelSum;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OruPixelImage_var fromMemory = OruAdopt(OruDecodeImageBMP(data, size));
    FILE* file = std::fopen(FuzzFile().c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    OruPixelImage_var fromFile = OruAdopt(OruLoadImageBMP(OruFilePath(FuzzFile().c_str())));
    std::remove(FuzzFile().c_str());
    if (!fromFile != !fromMemory)
        std::abort();
    if (fromFile) {
        // Every pixel of the result must be readable, and both reads give the same picture.
        size_t n = size_t(fromFile->GetWidth()) * fromFile->GetHeight() * 3;
        if (fromMemory->GetWidth() != fromFile->GetWidth() ||
            fromMemory->GetHeight() != fromFile->GetHeight() ||
            std::memcmp(fromMemory->GetPixels(), fromFile->GetPixels(), n) != 0)
            std::abort();
        unsigned sum = 0;
        for (size_t i = 0; i < n; ++i)
            sum += fromFile->GetPixels()[i];
        pixelSum = sum;
    }
    return 0;
}
