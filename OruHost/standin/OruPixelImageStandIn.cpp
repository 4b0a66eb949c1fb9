// A stand-in for the pieces of the host's pixel image that the views use, built only while the
// host library has no OruPixelImage.cpp yet (see OruHost/CMakeLists.txt). Delete this file once
// it has.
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

void OruPixelImage::ConvertTo(Format format) {
    if (format == _format)
        return;
    const size_t count = static_cast<size_t>(_width) * _height;
    std::vector<uint8_t> out(count * (format == RGBA ? 4 : 3));
    const int from = GetBytesPerPixel(), to = format == RGBA ? 4 : 3;
    for (size_t i = 0; i < count; ++i) {
        std::copy(&_pixels[i * from], &_pixels[i * from] + 3, &out[i * to]);
        if (to == 4)
            out[i * to + 3] = 255;
    }
    _pixels.swap(out);
    _format = format;
}
