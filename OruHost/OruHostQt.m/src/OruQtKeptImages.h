// The pixels of small images drawn again and again over one known opaque colour (a list's icons
// over its cell fills, a tree's expanders over the background): the first time an image is drawn
// over a colour, it is drawn into pixels of its own filled with that colour and kept; from then on
// those are copied row by row, which gives the pixels of blending it there again, without
// converting and blending each pixel. A kept image holds a copy of the image's pixels and serves
// only while they are the same, so that an image changed in place, or a new one at a freed one's
// address, is drawn afresh. Bounded: emptied when full.
#pragma once

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <vector>

class OruPixelImage;

class OruQtKeptImages {
public:
    // Draws source at at, the whole of it inside target (OruQtDirectPixels::Writable), over
    // under, the one opaque colour of every pixel it covers, as OruQtDirectPixels::Draw draws it.
    // False, and nothing drawn, where that refuses or the image is too large to keep.
    bool Draw(QImage& target, const QPoint& at, const OruPixelImage& source, QRgb under);

    // The thread's: a render lives for a frame, the images it draws for many.
    static OruQtKeptImages& ForThread();

private:
    struct Kept {
        const OruPixelImage* source;
        QRgb under;
        QImage::Format format;
        int width, height, bytes;
        bool transparent;
        std::vector<uint8_t> sourcePixels; // the image's pixels when it was kept
        std::vector<QRgb> pixels;          // it drawn over under, row after row
    };
    // The kept drawing of source over under into format, made when there is none.
    const Kept* Find(const OruPixelImage& source, QRgb under, QImage::Format format);

    static constexpr size_t kMaxImages = 64;
    static constexpr int kMaxPixels = 4096; // a large icon; larger images are drawn as they are
    std::vector<Kept> _kept;
    size_t _last = 0; // the last one used: an icon comes row after row over the same fill
};
