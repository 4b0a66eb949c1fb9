// Latin texts of one font shaped without the shaping engine: each character's glyph and advance,
// and each adjacent pair's adjustment (kerning), learnt once from Qt's own shaping of the single
// character and of the pair, then added up. For the characters it takes (printable Latin-1), Qt
// shapes a text as the sum of its pairs, so the glyphs, their positions and the width are Qt's,
// to the 1/64 pixel: drawn as a glyph run, they are drawText's pixels. A pair that Qt does not
// shape as two glyphs side by side (a ligature such as "fi") refuses the text, which is then left
// to Qt's shaping.
#pragma once

#include "OruHostQtExport.h"

#include <QFont>
#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QRectF>
#include <QRgb>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OruQtGlyphMasks;
class QImage;
class QPainter;

class ORUHOSTQT_API OruQtLatinShaper {
public:
    explicit OruQtLatinShaper(const QFont& font);
    ~OruQtLatinShaper();
    OruQtLatinShaper(const OruQtLatinShaper&) = delete;
    OruQtLatinShaper& operator=(const OruQtLatinShaper&) = delete;

    // The glyphs of a text, their pen positions on the baseline from its left end, its advance
    // width, and the box of its glyphs' outlines (y down from the baseline).
    struct Run {
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;
        qreal width = 0;
        QRectF outlines;
    };
    // The text's run, valid until the next call; null for an empty text and for one the shaper
    // does not take.
    const Run* Shape(const std::u32string& text);
    // Draws a run of this shaper with its left end at the baseline point, in the painter's pen.
    void Draw(QPainter& painter, const QPointF& baseline, const Run& run);
    // Blends a run of this shaper, its left end at the baseline point, in an opaque pen straight
    // into an image (OruQtGlyphMasks), as Draw draws it there with no transform and a clip of
    // whole pixels, inside; false, and nothing drawn, where the masks cannot do it (a translucent
    // pen, the image's format, a glyph whose mask cannot be learnt).
    bool Blend(QImage& image, const QRect& inside, const QPointF& baseline, const Run& run,
               QRgb pen);
    // The same for a glyph run laid out in this shaper's font (a ligature), from its origin;
    // false for one of another font.
    bool Blend(QImage& image, const QRect& inside, const QPointF& origin, const QGlyphRun& run,
               QRgb pen);
    // The pixels such a glyph run may draw on from its origin.
    QRect Ink(const QGlyphRun& run, const QPointF& origin) const;
    // The pixels the run's glyphs may draw on with its left end at the baseline point.
    static QRect Ink(const Run& run, const QPointF& baseline);
    // Shapes and draws the text; false (nothing drawn) for a text the shaper does not take. ink,
    // when given, receives the pixels the glyphs may have drawn on.
    bool Draw(QPainter& painter, const QPointF& baseline, const std::u32string& text,
              QRect* ink = nullptr);

    const QFont& GetFont() const { return _font; }

private:
    // The pixels glyphs whose outlines join into outlines may draw on from at.
    static QRect InkOf(const QRectF& outlines, const QPointF& at);
    // The masks that may blend in pen into image, made on the first blend; null where they
    // cannot (a translucent pen, the image's format).
    OruQtGlyphMasks* MasksFor(const QImage& image, QRgb pen);
    // Characters 0x20 to 0xFF; the C1 controls and the soft hyphen, which Qt shapes by context,
    // are refused.
    static constexpr char32_t kFirst = 0x20, kEnd = 0x100;
    static constexpr int kCount = static_cast<int>(kEnd - kFirst);
    static constexpr int16_t kUnknown = INT16_MIN, kRefused = INT16_MIN + 1;
    struct Glyph {
        int16_t state = kUnknown; // kUnknown, kRefused or 0 when learnt
        quint32 index = 0;
        int32_t advance = 0; // in 1/64 pixel
        QRectF outline;      // the box of its outline, from the pen on the baseline
    };
    static bool Takes(char32_t c);
    const Glyph* GlyphOf(char32_t c);
    // The pair's adjustment of the first character's advance, in 1/64 pixel, or kRefused.
    int16_t PairOf(char32_t first, char32_t second);
    void LearnGlyph(char32_t c, Glyph& glyph);
    int16_t LearnPair(char32_t first, char32_t second) const;

    QFont _font;
    QRawFont _raw;
    Glyph _glyphs[kCount];
    std::unique_ptr<int16_t[]> _pairs; // kCount × kCount, made on the first pair
    Run _run;
    std::u32string _shapedText; // the text of _run, when _shaped
    bool _shaped = false;
    QGlyphRun _glyphRun;                     // reused, so that a draw allocates nothing
    std::unique_ptr<OruQtGlyphMasks> _masks; // of _raw, made on the first blend
};
