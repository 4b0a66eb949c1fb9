// The pixels of texts drawn again and again over one colour (a hover or a selection repaints the
// same rows): the second time a text is drawn with one font and pen over one known opaque colour,
// at one place between pixels, its ink box is drawn into an image of its own over that colour
// and kept; from then on the image is copied, which gives the pixels of drawing its glyphs there.
// The first time it is drawn as usual: blended from its glyphs' masks where the image may be
// written straight into (OruQtGlyphMasks), by the painter otherwise. Bounded: emptied when full.
// A kept text (what it shows, its characters, its pixels) lies in one piece of one store, in the
// order the texts were first kept: a new view's first frame, its caches cold, finds each text
// with one look at its slot and one read of memory that runs on, not a chain of separate
// allocations (a table's node, a string, an image and its pixels) to be fetched one by one.
#pragma once

#include "OruHostQtExport.h"
#include "OruQtLatinShaper.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

#include <cstdint>
#include <string>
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
    size_t CountKept() const { return _count; }
    void Clear();

private:
    // What a kept text shows: a text in a font size and pen over a colour, its baseline at
    // inside from the corner of its ink box, in an image of a format. Its characters follow it
    // in the store, then its pixels, a row after the other.
    struct Kept {
        size_t hash;
        int pixelSize;
        QRgb pen, under;
        int width, height;
        QImage::Format format;
        size_t length; // characters
        QPointF inside;
        // The text drawn next the last time this one was drawn: its slot, and 1 + its first word
        // in the store when it is kept. A view redraws its texts in the same order: they are
        // fetched ahead while this one is copied (hints only, checked when they are used).
        size_t nextSlot = 0, nextKept = 0;
    };
    // A text seen, by its hash, and where it lies in the store when it is kept.
    struct Slot {
        size_t hash = 0; // 0: empty
        size_t kept = 0; // 1 + its first word in the store; 0: not kept
    };
    // The words of a kept text's header and characters, where its pixels begin.
    static size_t WordsBeforePixels(size_t length);
    static size_t HashOf(const std::u32string& text, int pixelSize, QRgb pen, QRgb under,
                         const QPointF& inside);
    // The slot of the text of this hash: its own, or the one it is to take.
    Slot& SlotOf(size_t hash);
    // Whether kept shows wanted, whose characters are text.
    static bool Shows(const Kept& kept, const Kept& wanted, const std::u32string& text);
    static const char32_t* CharactersOf(const Kept& kept);
    static const QRgb* PixelsOf(const Kept& kept);
    // The kept text at 1 + word kept of the store, which was just drawn after the last one.
    Kept& At(size_t kept) { return *reinterpret_cast<Kept*>(_store.data() + kept - 1); }
    // Notes that the text of slot slot, at kept in the store (or 0), follows the last one, and
    // fetches the texts that followed it before.
    void Follow(size_t slot, size_t kept);
    // A kept text's pixels put at at, copied straight into target when there is one.
    static void Put(QPainter& painter, QImage* target, const QPoint& at, const Kept& kept,
                    const QRgb* pixels);

    // The texts seen, by their hash: a slot in a set of a few per hash, so that a text seen once
    // costs no allocation and no search (a scroll shows new texts every frame), and a kept one
    // one look. A kept text whose slot another took is drawn as usual once more, then kept anew.
    static constexpr size_t kSeenSlots = 16384, kSetSlots = 4;
    static constexpr size_t kMaxTexts = 4096;
    static constexpr size_t kMaxBytes = 8 << 20;

    std::vector<Slot> _seen = std::vector<Slot>(kSeenSlots);
    std::vector<uint64_t> _store; // the kept texts, one after the other
    size_t _count = 0;
    size_t _lastKept = 0; // 1 + the first word of the kept text drawn last, 0 after another
};
