#include "OruQtGlyphMasks.h"
#include "OruQtDirectPixels.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// Room around a glyph's outline box where it is learnt: its coverage reaches a pixel beyond the
// box where it falls between pixels; coverage on the room's outer ring refuses the glyph.
constexpr int kRoom = 3;
// The width of the image glyphs are learnt in, before it takes another row of them.
constexpr int kLearnWidth = 1024;

// Blends width × height coverages (coverageStride a row apart) into the pixels from their
// corner on (stride pixels a row apart) in an opaque pen: a pixel of the colour under takes its
// blend from over[c], another is blended with the pen's products times[c].
void BlendMask(QRgb* __restrict pixels, qsizetype stride, const uint8_t* __restrict coverage,
               int coverageStride, int width, int height, QRgb under, const QRgb* __restrict over,
               const QRgb* __restrict times) {
    for (int row = 0; row < height; ++row, pixels += stride, coverage += coverageStride) {
        QRgb* pixel = pixels;
        for (const uint8_t *c = coverage, *end = coverage + width; c != end; ++c, ++pixel) {
            const uint v = *c;
            if (v == 0)
                continue;
            const QRgb d = *pixel;
            *pixel = d == under || v == 255 ? over[v]
                                            : times[v] + OruQtDirectPixels::ByteMul(d, 255 - v);
        }
    }
}

// A glyph's cell in the image it is learnt in, and where its pen falls there, in whole pixels.
struct Cell {
    QRect area;
    QPoint pen;
};
} // namespace

OruQtGlyphMasks::OruQtGlyphMasks(const QRawFont& font) : _font(font) { _phases = CountPhases(); }

bool OruQtGlyphMasks::Takes(const QImage& image) {
    return image.format() == QImage::Format_ARGB32_Premultiplied ||
           image.format() == QImage::Format_RGB32;
}

void OruQtGlyphMasks::Clear() {
    std::fill(_slots.begin(), _slots.end(), Slot());
    _masks.clear();
    _coverage.clear();
    _count = 0;
}

OruQtGlyphMasks::Fixed OruQtGlyphMasks::ToFixed(const QPointF& at) {
    // As the painter converts a glyph's position: scaled and cut toward zero.
    return {static_cast<int>(at.x() * 64), static_cast<int>(at.y() * 64)};
}

uint64_t OruQtGlyphMasks::KeyOf(quint32 glyph, const Fixed& at) const {
    // The place across a pixel is one of the painter's phases; down a pixel, as it is.
    const uint64_t phase = static_cast<uint64_t>((at.x & 63) * _phases / 64);
    return (static_cast<uint64_t>(glyph) + 1) << 16 | phase << 8 | static_cast<uint64_t>(at.y & 63);
}

OruQtGlyphMasks::Slot& OruQtGlyphMasks::Find(uint64_t key) {
    size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 50) & (kSlots - 1);
    while (_slots[i].key != 0 && _slots[i].key != key)
        i = (i + 1) & (kSlots - 1);
    return _slots[i];
}

void OruQtGlyphMasks::Learn(const std::vector<Slot*>& wanted) {
    // Each glyph in a cell of its own, side by side, all drawn in one glyph run.
    std::vector<Cell> cells(wanted.size());
    std::vector<quint32> glyphs(wanted.size());
    std::vector<QPointF> positions(wanted.size());
    int x = 0, y = 0, rowHeight = 0, width = 1;
    for (size_t i = 0; i < wanted.size(); ++i) {
        const uint64_t key = wanted[i]->key;
        glyphs[i] = static_cast<quint32>((key >> 16) - 1);
        const int phase = static_cast<int>((key >> 8) & 0xff), fractionY = key & 0xff;
        const QRectF outline = _font.boundingRect(glyphs[i]);
        const int left = static_cast<int>(std::floor(outline.left()));
        const int top = static_cast<int>(std::floor(outline.top()));
        const QSize size(static_cast<int>(std::ceil(outline.right())) - left + 2 * kRoom + 1,
                         static_cast<int>(std::ceil(outline.bottom())) - top + 2 * kRoom + 1);
        if (x > 0 && x + size.width() > kLearnWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        cells[i] = {QRect(QPoint(x, y), size), QPoint(x + kRoom - left, y + kRoom - top)};
        // At the start of its phase: every place of the phase has these pixels.
        positions[i] = QPointF(cells[i].pen.x() + phase * (64 / _phases) / 64.0,
                               cells[i].pen.y() + fractionY / 64.0);
        x += size.width();
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, size.height());
    }
    QImage image(width, y + rowHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(Qt::white);
        QGlyphRun run;
        run.setRawFont(_font);
        run.setRawData(glyphs.data(), positions.data(), static_cast<int>(glyphs.size()));
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    for (size_t i = 0; i < wanted.size(); ++i) {
        const QRect& area = cells[i].area;
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN; // of the ink
        bool refused = false;
        for (int py = area.top(); py <= area.bottom() && !refused; ++py) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(py));
            for (int px = area.left(); px <= area.right(); ++px) {
                const QRgb c = row[px];
                if (c == 0)
                    continue;
                const int a = qAlpha(c);
                const bool ring = px == area.left() || px == area.right() || py == area.top() ||
                                  py == area.bottom();
                // Coverage in every channel alike, or the painter blends glyphs otherwise.
                if (ring || qRed(c) != a || qGreen(c) != a || qBlue(c) != a) {
                    refused = true;
                    break;
                }
                left = std::min(left, px), right = std::max(right, px);
                top = std::min(top, py), bottom = std::max(bottom, py);
            }
        }
        if (refused) {
            wanted[i]->mask = kRefused;
            continue;
        }
        Mask mask;
        mask.offset = static_cast<uint32_t>(_coverage.size());
        const QRect inked(QPoint(left, top), QPoint(right, bottom));
        if (left <= right) {
            mask.left = static_cast<int16_t>(inked.left() - cells[i].pen.x());
            mask.top = static_cast<int16_t>(inked.top() - cells[i].pen.y());
            mask.width = static_cast<uint16_t>(inked.width());
            mask.height = static_cast<uint16_t>(inked.height());
            for (int py = inked.top(); py <= inked.bottom(); ++py) {
                const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(py));
                for (int px = inked.left(); px <= inked.right(); ++px)
                    _coverage.push_back(static_cast<uint8_t>(qAlpha(row[px])));
            }
        }
        wanted[i]->mask = static_cast<int32_t>(_masks.size());
        _masks.push_back(mask);
    }
}

int OruQtGlyphMasks::CountPhases() {
    // A round glyph at every place across a pixel: the fewest phases that give each place the
    // pixels of its phase's start. The painter keeps a glyph's image for each of its phases, the
    // same count for every glyph of a font.
    _phases = 64;
    const QList<quint32> glyphs = _font.glyphIndexesForString(QStringLiteral("o"));
    std::vector<Slot*> wanted;
    for (quint32 glyph : glyphs)
        for (int fraction = 0; fraction < 64; ++fraction) {
            Slot& slot = Find(KeyOf(glyph, Fixed{fraction, 0}));
            slot.key = KeyOf(glyph, Fixed{fraction, 0});
            wanted.push_back(&slot);
        }
    Learn(wanted);
    const auto same = [this](const Slot* a, const Slot* b) {
        if (a->mask < 0 || b->mask < 0)
            return false;
        const Mask& m = _masks[static_cast<size_t>(a->mask)];
        const Mask& n = _masks[static_cast<size_t>(b->mask)];
        return m.left == n.left && m.top == n.top && m.width == n.width && m.height == n.height &&
               std::equal(_coverage.begin() + m.offset,
                          _coverage.begin() + m.offset + size_t(m.width) * m.height,
                          _coverage.begin() + n.offset);
    };
    int phases = 1;
    for (; phases < 64; phases *= 2) {
        bool holds = true;
        for (size_t g = 0; g < static_cast<size_t>(glyphs.size()) && holds; ++g)
            for (int fraction = 0; fraction < 64 && holds; ++fraction) {
                const int start = fraction * phases / 64 * (64 / phases);
                holds = same(wanted[g * 64 + static_cast<size_t>(fraction)],
                             wanted[g * 64 + static_cast<size_t>(start)]);
            }
        if (holds)
            break;
    }
    Clear();
    return phases;
}

bool OruQtGlyphMasks::Blend(QImage& image, const QRect& inside, const QPointF& baseline,
                            const quint32* glyphs, const QPointF* positions, int count, QRgb pen) {
    const QRect within = inside & image.rect();
    if (count <= 0 || within.isEmpty())
        return true;
    if (static_cast<size_t>(count) > kMaxMasks) // more places than the masks keep
        return false;
    if (_count + static_cast<size_t>(count) > kMaxMasks || _coverage.size() > kMaxCoverage)
        Clear();
    _runSlots.resize(static_cast<size_t>(count));
    _runPixels.resize(static_cast<size_t>(count));
    _missing.clear();
    for (int i = 0; i < count; ++i) {
        const Fixed at = ToFixed(baseline + positions[i]);
        const uint64_t key = KeyOf(glyphs[i], at);
        Slot& slot = Find(key);
        if (slot.key == 0) {
            slot.key = key;
            _missing.push_back(&slot);
            ++_count;
        }
        _runSlots[static_cast<size_t>(i)] = &slot;
        _runPixels[static_cast<size_t>(i)] = {at.x >> 6, at.y >> 6};
    }
    if (!_missing.empty())
        Learn(_missing);
    // Every mask first, so that a glyph refused draws nothing of the text.
    for (int i = 0; i < count; ++i)
        if (_runSlots[static_cast<size_t>(i)]->mask < 0)
            return false;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    // Most pixels under a text are of the colour at the corner of where it may draw.
    const PenTable& table =
        TableOf(pen, reinterpret_cast<const QRgb*>(bits)[within.top() * stride + within.left()]);
    for (int i = 0; i < count; ++i) {
        const Mask& m = _masks[static_cast<size_t>(_runSlots[static_cast<size_t>(i)]->mask)];
        const Fixed& at = _runPixels[static_cast<size_t>(i)];
        // The mask's pixels within, as a clip of whole pixels cuts them.
        const int left = std::max(at.x + m.left, within.left());
        const int top = std::max(at.y + m.top, within.top());
        const int right = std::min(at.x + m.left + m.width - 1, within.right());
        const int bottom = std::min(at.y + m.top + m.height - 1, within.bottom());
        if (left > right || top > bottom)
            continue;
        const uint8_t* coverage =
            _coverage.data() + m.offset + (top - at.y - m.top) * m.width + (left - at.x - m.left);
        BlendMask(reinterpret_cast<QRgb*>(bits) + top * stride + left, stride, coverage, m.width,
                  right - left + 1, bottom - top + 1, table.under, table.over, table.times);
    }
    return true;
}

const OruQtGlyphMasks::PenTable& OruQtGlyphMasks::TableOf(QRgb pen, QRgb under) {
    for (const PenTable& table : _penTables)
        if (table.made && table.pen == pen && table.under == under)
            return table;
    PenTable& table = _penTables[_nextPenTable];
    _nextPenTable = (_nextPenTable + 1) % kPenTables;
    for (uint c = 0; c < 256; ++c) {
        table.times[c] = OruQtDirectPixels::ByteMul(pen, c);
        table.over[c] =
            c == 255 ? pen : table.times[c] + OruQtDirectPixels::ByteMul(under, 255 - c);
    }
    table.pen = pen;
    table.under = under;
    table.made = true;
    return table;
}
