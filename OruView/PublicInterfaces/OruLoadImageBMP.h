// Reads an uncompressed BMP file of 24, 8 or 4 bits per pixel; a file whose header names any
// compression (run-length, bit fields) is refused rather than read as raw rows.
#pragma once

#include "OruViewExport.h"

#include "OruFilePath.h"
#include "OruPixelImage.h"

// A new RGB image (one reference for the caller), rows from the top as OruPixelImage keeps them,
// or null for a file that is missing, malformed, or not of a kind read here. The file is read
// through a read-only mapping; every size and offset is checked against the file's length before
// it is used.
ORUVIEW_API OruPixelImage* OruLoadImageBMP(const OruFilePath& path);
