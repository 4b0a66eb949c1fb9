// The BMP reader of OruLoadImageBMP on bytes in memory. Exported for the tests and the fuzz
// target, which hand it buffers of the exact size so that AddressSanitizer sees any overrun.
#pragma once

#include "OruViewExport.h"

#include "OruPixelImage.h"

#include <cstddef>
#include <cstdint>

// A new RGB image (one reference for the caller), or null; size is the whole file's length.
ORUVIEW_API OruPixelImage* OruDecodeImageBMP(const uint8_t* data, size_t size);
