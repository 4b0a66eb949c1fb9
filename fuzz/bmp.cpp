// OruLoadImageBMP on arbitrary bytes, through a temporary file as callers use it.
#include "OruFilePath.h"
#include "OruLoadImageBMP.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {
const std::string& FuzzFile() {
    static const std::string path = OruFilePath::GetTemporaryFileName().ToSystemPath().Std();
    return path;
}

struct RemoveAtExit {
    ~RemoveAtExit() { std::remove(FuzzFile().c_str()); }
} removeAtExit;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = std::fopen(FuzzFile().c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    if (OruPixelImage* image = OruLoadImageBMP(OruFilePath(FuzzFile().c_str()))) {
        // Every pixel of the result must be readable.
        volatile unsigned sum = 0;
        const uint8_t* p = image->GetPixels();
        for (size_t i = 0, n = size_t(image->GetWidth()) * image->GetHeight() * 3; i < n; ++i)
            sum += p[i];
        image->Release();
    }
    return 0;
}
