// The coverage masks of one font's glyphs as the raster painter blends them, so that an opaque
// text is blended straight into a plain 32-bit image without the painter's set-up for each glyph
// run (its glyph cache look-ups, positions and clip tests cost more than the few pixels of a
// short text). Each mask is learnt once per glyph and place between pixels, by letting a painter
// draw the glyph in opaque white over transparent black, where every channel then is the
// coverage; a text's missing masks are learnt together, in one painter pass. The blend is the
// painter's own integer one for an opaque pen: the pen where the coverage is full, else
// pen × c / 255 + pixel × (255 − c) / 255, rounded as the painter rounds. Bounded: emptied when
// full.
#pragma once

#include "OruHostQtExport.h"

#include <QImage>
#include <QPointF>
#include <QRawFont>

#include <cstdint>
#include <vector>

class ORUHOSTQT_API OruQtGlyphMasks {
public:
    explicit OruQtGlyphMasks(const QRawFont& font);

    // Whether the masks may be blended into the image: ARGB32_Premultiplied or RGB32, where the
    // painter blends glyphs this way.
    static bool Takes(const QImage& image);
    // Blends the glyphs, at their positions from the baseline point, in an opaque pen into image
    // (one Takes accepts, not shared), as QPainter::drawGlyphRun draws them there with no
    // transform and a clip of whole pixels, inside: only pixels inside it (and the image) are
    // written. False, and nothing drawn, where a glyph's mask cannot be learnt or the glyphs are
    // more than the masks keep.
    bool Blend(QImage& image, const QRect& inside, const QPointF& baseline, const quint32* glyphs,
               const QPointF* positions, int count, QRgb pen);

private:
    // A glyph's coverage at one place, its corner from the pixel of the glyph's position
    // (rounded down to whole pixels both ways).
    struct Mask {
        int16_t left = 0, top = 0;
        uint16_t width = 0, height = 0; // 0 × 0 for a glyph that draws nothing
        uint32_t offset = 0;            // into _coverage
    };
    // A position in Qt's fixed-point unit (1/64 pixel), as the painter takes it.
    struct Fixed {
        int x, y;
    };
    struct Slot {
        uint64_t key = 0; // 0: empty
        int32_t mask = -1;
    };
    static constexpr size_t kSlots = 16384; // a power of two
    static constexpr size_t kMaxMasks = kSlots / 2;
    static constexpr size_t kMaxCoverage = 4 << 20;
    static constexpr int32_t kRefused = -2;

    // An opaque pen's products with every coverage, pen × c / 255 as the painter rounds it, and
    // its blends over one colour, for the last few pens and colours.
    struct PenTable {
        bool made = false;
        QRgb pen = 0, under = 0;
        QRgb times[256];
        QRgb over[256]; // the pen itself at full coverage
    };
    static constexpr int kPenTables = 8;

    void Clear();
    // Hidden, so that calls inside the library bind here and may be inlined.
    Q_DECL_HIDDEN static Fixed ToFixed(const QPointF& at);
    Q_DECL_HIDDEN const PenTable& TableOf(QRgb pen, QRgb under);
    Q_DECL_HIDDEN uint64_t KeyOf(quint32 glyph, const Fixed& at) const;
    Q_DECL_HIDDEN Slot& Find(uint64_t key);
    // Learns the masks of the wanted given, whose keys hold their glyph and place.
    void Learn(const std::vector<Slot*>& wanted);
    int CountPhases();

    QRawFont _font;
    int _phases = 64; // the places across a pixel that give a glyph different masks
    std::vector<Slot> _slots = std::vector<Slot>(kSlots);
    std::vector<Mask> _masks;
    std::vector<uint8_t> _coverage;
    size_t _count = 0;
    // Per blend, reused: each glyph's slot and pixel, and the wanted to learn.
    std::vector<Slot*> _runSlots, _missing;
    std::vector<Fixed> _runPixels;
    PenTable _penTables[kPenTables];
    int _nextPenTable = 0;
};
