// The pixels of texts drawn again and again over one colour (a hover or a selection repaints the
// same rows): the second time a text is drawn with one font and pen over one known opaque colour,
// at one place between pixels, its ink box is drawn into an image of its own over that colour
// and kept; from then on the image is copied, which gives the pixels of drawing its glyphs there.
// The first time it is drawn as usual: blended from its glyphs' masks where the image may be
// written straight into (OruQtGlyphMasks), by the painter otherwise. Bounded: emptied when full.
#pragma once

#include "OruHostQtExport.h"
#include "OruQtLatinShaper.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

class ORUHOSTQT_API OruQtTextImages {
public:
    // Draws the shaped text (run, from shaper) at baseline in pen over under, the one colour of
    // every pixel of ink (the run's ink box there). The painter's device must be an image of
    // format; target is that image when ink's pixels may be written straight into it
    // (OruQtDirectPixels), or null. The painter's pen is set to pen where glyphs are drawn.
    void Draw(QPainter& painter, QImage* target, QImage::Format format, OruQtLatinShaper& shaper,
              const OruQtLatinShaper::Run& run, const std::u32string& text, const QPointF& baseline,
              const QRect& ink, const QColor& pen, QRgb under);
    size_t CountKept() const { return _kept.size(); }
    void Clear();

private:
    // What a kept image shows: a text in a font size and pen over a colour, its baseline at
    // inside from the corner of its ink box.
    struct Kept {
        std::u32string text;
        int pixelSize;
        QRgb pen, under;
        QPointF inside;
        QImage image;
    };
    // A kept image's pixels put at at, copied straight into target when there is one.
    static void Put(QPainter& painter, QImage* target, const QPoint& at, const QImage& image);
    static size_t HashOf(const std::u32string& text, int pixelSize, QRgb pen, QRgb under,
                         const QPointF& inside);
    // The texts seen, by their hash: a slot per hash, so that a text seen once costs no
    // allocation and no search (a scroll shows new texts every frame). A kept text whose slot
    // another took is drawn as usual once more.
    static constexpr size_t kSeenSlots = 16384;
    static constexpr size_t kMaxTexts = 4096;
    static constexpr qsizetype kMaxBytes = 8 << 20;

    std::vector<size_t> _seen = std::vector<size_t>(kSeenSlots, 0);
    std::unordered_multimap<size_t, Kept> _kept; // by hash
    qsizetype _bytes = 0;
};
