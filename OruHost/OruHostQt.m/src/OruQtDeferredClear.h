// The fill all over with the background that an image is cleared with before a frame, done as
// the frame's drawing reaches each band of pixel rows: a band is filled just before the first
// primitive over it, so that what is drawn over the fill finds its pixels in the processor's
// cache, and the image, larger than the caches, goes to memory once a frame instead of twice.
// Bands nothing draws over are filled when the frame is done.
#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <vector>

class OruQtDeferredClear {
public:
    // image (OruQtDirectPixels::Writable), to be cleared with an opaque colour.
    OruQtDeferredClear(QImage& image, QRgb background);

    // The pixels of rect (inside the image or not) are about to be drawn over: the bands of its
    // rows are filled if they are not yet.
    void Prepare(const QRect& rect) {
        const int first = std::max(rect.top(), 0) / kBandRows;
        const int last = std::min(rect.bottom(), _height - 1) / kBandRows;
        for (int band = first; band <= last; ++band)
            if (!_filled[static_cast<size_t>(band)])
                Fill(band);
    }
    // Fills the bands not filled yet; the image is then as if cleared first.
    void Finish();

    // Rows of one band: enough for a list's row or a line of text, a small part of the cache.
    static constexpr int kBandRows = 16;

private:
    void Fill(int band);

    QImage& _image;
    int _height;
    QRgb _background;
    std::vector<bool> _filled;
};
