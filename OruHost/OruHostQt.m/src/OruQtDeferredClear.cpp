/*
 * Tracks which 16-row bands of an image have been filled, so each gets the background once, on
 * first use or in Finish.
 */
#include "OruQtDeferredClear.h"
#include "OruQtDirectPixels.h"

#include <algorithm>

OruQtDeferredClear::OruQtDeferredClear(QImage& image, QRgb background)
    : _image(image), _height(image.height()), _background(background),
      _filled(static_cast<size_t>((image.height() + kBandRows - 1) / kBandRows), false) {}

void OruQtDeferredClear::Fill(int band) {
    const int top = band * kBandRows;
    // The last band may be short: with 100 rows, band 6 covers 96 to 99.
    const int bottom = std::min(top + kBandRows, _height) - 1;
    OruQtDirectPixels::Fill(_image, QRect(QPoint(0, top), QPoint(_image.width() - 1, bottom)),
                            _background);
    _filled[static_cast<size_t>(band)] = true;
}

void OruQtDeferredClear::Finish() {
    for (size_t band = 0; band < _filled.size(); ++band)
        if (!_filled[band])
            Fill(static_cast<int>(band));
}
