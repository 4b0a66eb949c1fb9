/*
 * Works out the dimensions of the bands beside the compass circle and paints the curved cap where
 * a band meets it. CapDepth gives how far the circle's arc bows over a band of a given breadth,
 * and MergeCap uses that depth to fill a rectangle at one edge of an RGBA image. Nothing is stored
 * between calls.
 */
#include "OruPLMCompassBands.h"

#include "OruPixelImage.h"

#include <algorithm>
#include <cmath>

// The new look caps progress at 100, the old one does not: with depth 40, progress 150 gives 40 in
// the new look and 60 in the old. In the old look -4 means full depth, not a negative share.
float OruPLMCompassBands::AnimatedWestDepth(bool newLook, float depth, int progress) {
    if (newLook)
        return depth * static_cast<float>(std::min(progress, 100)) / 100.0f;
    return progress == -4 ? depth : depth * static_cast<float>(progress) / 100.0f;
}

float OruPLMCompassBands::CappedEastHeight(float height, float outerRadius) {
    return std::min(height, 2 * outerRadius);
}

// Height of the arc above a chord of length h. With breadth 60 and radius 50 the sine is 0.6, the
// cosine 0.8 and the depth 0.2 * 50 = 10.
float OruPLMCompassBands::CapDepth(float breadth, float outerRadius) {
    if (breadth <= 0 || outerRadius <= 0)
        return 0;
    // Limits the chord to the diameter; beyond it asin would get an argument above 1 and return
    // NaN.
    float h = std::min(breadth, 2 * outerRadius);
    return (1 - std::cos(std::asin(h / (2 * outerRadius)))) * outerRadius;
}

void OruPLMCompassBands::MergeCap(OruPixelImage* image, Side side, float breadth, float outerRadius,
                                  const unsigned char rgb[3]) {
    if (!image || image->GetFormat() != OruPixelImage::RGBA || breadth <= 0)
        return;
    int w = image->GetWidth(), h = image->GetHeight();
    int depth = static_cast<int>(std::ceil(CapDepth(breadth, outerRadius)));
    int half = static_cast<int>(std::ceil(std::min(breadth, 2 * outerRadius) / 2));
    bool horizontal = side == West || side == East;
    int middle = horizontal ? h / 2 : w / 2;
    // The cap is centred on the edge and clipped to the image: breadth 60 on an edge of 100 covers
    // 20 to 79.
    int from = std::max(0, middle - half), to = std::min(horizontal ? h : w, middle + half);
    uint8_t* pixels = image->GetPixels();
    for (int a = from; a < to; ++a) {
        for (int d = 0; d < depth; ++d) {
            // a runs along the edge and d inward from it, so one loop serves all four sides.
            int x = side == West ? d : side == East ? w - 1 - d : a;
            int y = side == North ? d : side == South ? h - 1 - d : a;
            if (x < 0 || x >= w || y < 0 || y >= h)
                continue;
            uint8_t* p = pixels + (static_cast<size_t>(y) * w + x) * 4;
            // Empty pixels take the colour at alpha 128, fainter ones are only raised to 128 and
            // keep their colour, stronger ones are untouched. Merging the same cap twice therefore
            // changes nothing more.
            if (p[3] == 0) {
                p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 128;
            } else if (p[3] < 128) {
                p[3] = 128;
            }
        }
    }
}
