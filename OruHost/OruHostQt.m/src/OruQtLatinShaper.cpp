/*
 * Lays out one-line texts from tables of glyph advances and pair adjustments, which are learned on
 * first need by letting Qt shape one or two characters. Shape sums them in whole 1/64 pixels and
 * returns null for a text the tables cannot reproduce, so that the caller takes another way. Draw
 * hands the resulting run to a painter, Blend to glyph masks made from the same raw font. The run
 * belongs to the shaper and is overwritten when another text is shaped.
 */
#include "OruQtLatinShaper.h"
#include "OruQtGlyphMasks.h"
#include "OruQtRects.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Qt's shaping of a text on one line: its glyph runs and its advance width.
struct Laid {
    QList<QGlyphRun> runs;
    qreal width = 0;
};

Laid LayOut(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough that the text is not broken: only this one line is created.
    line.setLineWidth(1e7);
    layout.endLayout();
    return {layout.glyphRuns(), line.horizontalAdvance()};
}

// A length in 1/64 pixel, Qt's fixed-point unit, when it is one exactly.
bool ToFixed(qreal value, int32_t& fixed) {
    const qreal scaled = value * 64;
    // 7.25 gives 464 and is taken; 0.1 gives 6.4 and is refused, as sums of rounded values would
    // drift from Qt's. The limit, 15625 pixels, keeps the cast within int32_t.
    if (scaled != std::floor(scaled) || std::fabs(scaled) > 1e6)
        return false;
    fixed = static_cast<int32_t>(scaled);
    return true;
}

QString Chars(char32_t a, char32_t b = 0) {
    QString s(QChar(static_cast<char16_t>(a)));
    if (b)
        s += QChar(static_cast<char16_t>(b));
    return s;
}
} // namespace

OruQtLatinShaper::OruQtLatinShaper(const QFont& font) : _font(font) {}

OruQtLatinShaper::~OruQtLatinShaper() = default;

bool OruQtLatinShaper::Takes(char32_t c) {
    // Leaves out the control characters 0x7F to 0x9F and the soft hyphen 0xAD, which is not simply
    // a glyph with an advance.
    return c >= kFirst && c < kEnd && (c < 0x7F || c >= 0xA0) && c != 0xAD;
}

const OruQtLatinShaper::Glyph* OruQtLatinShaper::GlyphOf(char32_t c) {
    if (!Takes(c))
        return nullptr;
    Glyph& glyph = _glyphs[c - kFirst];
    if (glyph.state == kUnknown)
        LearnGlyph(c, glyph);
    return glyph.state == kRefused ? nullptr : &glyph;
}

void OruQtLatinShaper::LearnGlyph(char32_t c, Glyph& glyph) {
    // Refused until proven otherwise: each early return below leaves a lasting answer, and the
    // character is not laid out again.
    glyph.state = kRefused;
    const Laid laid = LayOut(Chars(c), _font);
    if (laid.runs.size() != 1 || laid.runs[0].glyphIndexes().size() != 1 ||
        laid.runs[0].positions()[0].x() != 0 || !ToFixed(laid.width, glyph.advance))
        return;
    const QRawFont raw = laid.runs[0].rawFont();
    // The first character learned settles the raw font. Later ones must come from the same font,
    // because a glyph index means nothing in another.
    if (!_raw.isValid())
        _raw = raw;
    else if (!(raw == _raw)) // drawn from another font: not this shaper's
        return;
    glyph.index = laid.runs[0].glyphIndexes()[0];
    glyph.outline = _raw.boundingRect(glyph.index);
    glyph.state = 0;
}

int16_t OruQtLatinShaper::PairOf(char32_t first, char32_t second) {
    // Made on the first pair asked for, with a row for each first character and a column for each
    // second one.
    if (!_pairs) {
        _pairs = std::make_unique<int16_t[]>(static_cast<size_t>(kCount) * kCount);
        std::fill(_pairs.get(), _pairs.get() + static_cast<size_t>(kCount) * kCount, kUnknown);
    }
    int16_t& pair = _pairs[static_cast<size_t>(first - kFirst) * kCount + (second - kFirst)];
    if (pair == kUnknown)
        pair = LearnPair(first, second);
    return pair;
}

// Both glyphs must have been learned already, as their indexes and advances are compared here.
// Shape sees to it by passing each character through the glyph table before asking for its pair.
int16_t OruQtLatinShaper::LearnPair(char32_t first, char32_t second) const {
    const Glyph& a = _glyphs[first - kFirst];
    const Glyph& b = _glyphs[second - kFirst];
    const Laid laid = LayOut(Chars(first, second), _font);
    if (laid.runs.size() != 1)
        return kRefused;
    const QGlyphRun& run = laid.runs[0];
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    int32_t secondX = 0, width = 0;
    // The pair must give the same two glyphs as the characters alone, on one baseline, with the
    // second keeping its own advance. A ligature or a substituted glyph fails this, and adding up
    // advances would then place the text wrongly.
    if (glyphs.size() != 2 || glyphs[0] != a.index || glyphs[1] != b.index || at[0].x() != 0 ||
        at[0].y() != at[1].y() || !ToFixed(at[1].x(), secondX) || !ToFixed(laid.width, width) ||
        width != secondX + b.advance)
        return kRefused;
    // With a first advance of 640 (10 pixels) and the second glyph at 608 (9.5 pixels), the
    // adjustment is -32: the pair is set half a pixel closer.
    const int32_t adjustment = secondX - a.advance;
    // The table also stores kRefused as a marker, so an adjustment must stay above it to be told
    // apart.
    if (adjustment <= kRefused || adjustment > INT16_MAX)
        return kRefused;
    return static_cast<int16_t>(adjustment);
}

const OruQtLatinShaper::Run* OruQtLatinShaper::Shape(const std::u32string& text) {
    // A view measures a text to crop it, the render to place it, then draws it: shaped once. The
    // characters are compared as memory: the string's own comparison goes character by character.
    if (_shaped && text.size() == _shapedText.size() &&
        std::memcmp(text.data(), _shapedText.data(), text.size() * sizeof(char32_t)) == 0)
        return &_run;
    // Cleared before _run is overwritten: after a return halfway through, the old text must not
    // match a run that is partly new.
    _shaped = false;
    if (text.empty())
        return nullptr;
    _run.glyphs.resize(text.size());
    _run.positions.resize(text.size());
    int32_t x = 0;
    qreal left = 0, top = 0, right = 0, bottom = 0;
    bool inked = false;
    for (size_t i = 0; i < text.size(); ++i) {
        // The tables at once, the learning only for what is not in them yet.
        const char32_t c = text[i];
        if (!Takes(c))
            return nullptr;
        const Glyph* glyph = &_glyphs[c - kFirst];
        // State 0 means learned and usable. Any other goes through GlyphOf, which learns an
        // unknown character and returns null for a refused one.
        if (glyph->state != 0 && !(glyph = GlyphOf(c)))
            return nullptr;
        if (i > 0) {
            int16_t adjustment =
                _pairs ? _pairs[static_cast<size_t>(text[i - 1] - kFirst) * kCount + (c - kFirst)]
                       : kUnknown;
            if (adjustment == kUnknown)
                adjustment = PairOf(text[i - 1], c);
            if (adjustment == kRefused)
                return nullptr;
            // x stays an integer sum of 1/64 pixels, so no rounding error builds up along the
            // text. Advances of 640 and 512 with an adjustment of -32 put the second glyph at 608
            // (9.5 pixels) and end at 1120 (17.5 pixels).
            x += adjustment;
        }
        const qreal at = x / 64.0;
        _run.glyphs[i] = glyph->index;
        _run.positions[i] = QPointF(at, 0);
        // A space has no outline: it moves x on but adds nothing to the inked box. The first inked
        // glyph sets the box outright, since starting from zero would stretch it to the origin.
        if (!glyph->outline.isEmpty()) {
            const QRectF& o = glyph->outline;
            left = inked ? std::min(left, at + o.left()) : at + o.left();
            right = inked ? std::max(right, at + o.right()) : at + o.right();
            top = inked ? std::min(top, o.top()) : o.top();
            bottom = inked ? std::max(bottom, o.bottom()) : o.bottom();
            inked = true;
        }
        x += glyph->advance;
    }
    _run.width = x / 64.0;
    _run.outlines = inked ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
    _shapedText = text;
    _shaped = true;
    return &_run;
}

bool OruQtLatinShaper::Blend(QImage& image, const QRect& inside, const QPointF& origin,
                             const QGlyphRun& run, QRgb pen) {
    // The masks are made from _raw, so a run laid out elsewhere is taken only when it uses that
    // very font. On false the caller has to draw the run itself.
    OruQtGlyphMasks* masks =
        _raw.isValid() && run.rawFont() == _raw ? MasksFor(image, pen) : nullptr;
    if (!masks)
        return false;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    return glyphs.size() == positions.size() &&
           masks->Blend(image, inside, origin, glyphs.constData(), positions.constData(),
                        static_cast<int>(glyphs.size()), pen);
}

QRect OruQtLatinShaper::Ink(const QGlyphRun& run, const QPointF& origin) const {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QRectF outlines;
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        const QRectF outline = _raw.boundingRect(glyphs[i]);
        // Glyphs without ink are skipped, and a run made only of them gives an empty rectangle.
        if (!outline.isEmpty())
            outlines |= outline.translated(positions[i]);
    }
    return outlines.isEmpty() ? QRect() : InkOf(outlines, origin);
}

QRect OruQtLatinShaper::Ink(const Run& run, const QPointF& baseline) {
    return InkOf(run.outlines, baseline);
}

QRect OruQtLatinShaper::InkOf(const QRectF& outlines, const QPointF& at) {
    // A pixel more each side for where the glyphs fall between pixels.
    return OruQtRects::Aligned(outlines.translated(at)).adjusted(-1, 0, 1, 0);
}

void OruQtLatinShaper::Draw(QPainter& painter, const QPointF& baseline, const Run& run) {
    _glyphRun.setRawFont(_raw);
    // The glyph run refers to the arrays of run without copying them, so they must stay unchanged
    // until the painter has drawn. It is pointed at them afresh on each draw.
    _glyphRun.setRawData(run.glyphs.data(), run.positions.data(),
                         static_cast<int>(run.glyphs.size()));
    painter.drawGlyphRun(baseline, _glyphRun);
}

bool OruQtLatinShaper::Blend(QImage& image, const QRect& inside, const QPointF& baseline,
                             const Run& run, QRgb pen) {
    OruQtGlyphMasks* masks = MasksFor(image, pen);
    return masks && masks->Blend(image, inside, baseline, run.glyphs.data(), run.positions.data(),
                                 static_cast<int>(run.glyphs.size()), pen);
}

OruQtGlyphMasks* OruQtLatinShaper::MasksFor(const QImage& image, QRgb pen) {
    // Only an opaque pen is blended through masks; for a translucent one the callers fall back to
    // the painter.
    if (!OruQtGlyphMasks::Takes(image) || qAlpha(pen) != 255)
        return nullptr;
    // Made late because _raw is settled only once a glyph has been learned.
    if (!_masks)
        _masks = std::make_unique<OruQtGlyphMasks>(_raw);
    return _masks.get();
}

bool OruQtLatinShaper::Draw(QPainter& painter, const QPointF& baseline, const std::u32string& text,
                            QRect* ink) {
    const Run* run = Shape(text);
    // On false nothing is drawn and ink is left as it was.
    if (!run)
        return false;
    if (ink)
        *ink = Ink(*run, baseline);
    Draw(painter, baseline, *run);
    return true;
}
