// A stand-in for the host's pixel image constructors, built only while the host library has no
// OruPixelImage.cpp yet (see tests/CMakeLists.txt). Delete this file once it has.
#ifdef ORU_PIXEL_IMAGE_STAND_IN
#include "OruPixelImage.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruPixelImage, OruBaseUnknown, "OruHost");

OruPixelImage::OruPixelImage(int width, int height, Format format)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _format(format) {
    if (_width < 1 || _height < 1)
        _width = _height = 0;
    _pixels.assign(static_cast<size_t>(_width) * _height * GetBytesPerPixel(), 0);
    if (_format == RGBA)
        for (size_t i = 3; i < _pixels.size(); i += 4)
            _pixels[i] = 255;
}

OruPixelImage::OruPixelImage(int width, int height, Format format, const uint8_t* pixels)
    : OruPixelImage(width, height, format) {
    if (pixels)
        std::copy(pixels, pixels + _pixels.size(), _pixels.begin());
}
#endif
