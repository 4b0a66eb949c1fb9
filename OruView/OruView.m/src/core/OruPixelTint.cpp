/*
 * Rewrites the red, green and blue bytes of an image in place, after conversion to RGBA, and
 * leaves the fourth byte as it is.
 */
#include "OruPixelTint.h"

#include "OruPixelImage.h"

#include <cstdint>

namespace {
template <class Change> void ChangeColourBytes(OruPixelImage* image, Change change) {
    if (!image)
        return;
    image->ConvertTo(OruPixelImage::RGBA);
    uint8_t* p = image->GetPixels();
    const size_t count = static_cast<size_t>(image->GetWidth()) * image->GetHeight();
    for (size_t i = 0; i < count; ++i, p += 4)
        for (int c = 0; c < 3; ++c)
            p[c] = change(p[c], c);
}
} // namespace

// A factor of 255 keeps a channel and 0 clears it; 128 turns 200 into 25600 / 255 = 100, rounded
// down.
void OruPixelTint::Multiply(OruPixelImage* image, int red, int green, int blue) {
    const int channel[3] = {red, green, blue};
    ChangeColourBytes(image, [&channel](uint8_t value, int c) {
        return static_cast<uint8_t>(value * channel[c] / 255);
    });
}

void OruPixelTint::Invert(OruPixelImage* image) {
    ChangeColourBytes(image, [](uint8_t value, int) { return static_cast<uint8_t>(255 - value); });
}
