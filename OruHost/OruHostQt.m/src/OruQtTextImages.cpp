#include "OruQtTextImages.h"
#include "OruQtDirectPixels.h"

#include <QPainter>

#include <algorithm>
#include <functional>

size_t OruQtTextImages::HashOf(const std::u32string& text, int pixelSize, QRgb pen, QRgb under,
                               const QPointF& inside) {
    size_t h = std::hash<std::u32string>()(text);
    for (size_t v :
         {static_cast<size_t>(pixelSize), static_cast<size_t>(pen), static_cast<size_t>(under),
          std::hash<qreal>()(inside.x()), std::hash<qreal>()(inside.y())})
        h = (h ^ v) * 0x100000001B3ull;
    return h | 1; // never 0, the empty slot
}

void OruQtTextImages::Put(QPainter& painter, QImage* target, const QPoint& at,
                          const QImage& image) {
    if (target && image.format() == target->format())
        OruQtDirectPixels::Copy(*target, at, image);
    else
        painter.drawImage(at, image);
}

void OruQtTextImages::Clear() {
    std::unordered_multimap<size_t, Kept>().swap(_kept); // its buckets too
    std::fill(_seen.begin(), _seen.end(), 0);
    _bytes = 0;
}

void OruQtTextImages::Draw(QPainter& painter, QImage* target, QImage::Format format,
                           OruQtLatinShaper& shaper, const OruQtLatinShaper::Run& run,
                           const std::u32string& text, const QPointF& baseline, const QRect& ink,
                           const QColor& pen, QRgb under) {
    if (_kept.size() >= kMaxTexts || _bytes >= kMaxBytes)
        Clear();
    const QPointF inside = baseline - QPointF(ink.topLeft());
    const int pixelSize = shaper.GetFont().pixelSize();
    const QRgb rgba = pen.rgba();
    const size_t hash = HashOf(text, pixelSize, rgba, under, inside);
    size_t& seen = _seen[hash % kSeenSlots];
    if (seen != hash) { // the first time: remembered, drawn as usual
        seen = hash;
        if (!target || !shaper.Blend(*target, ink, baseline, run, rgba)) {
            painter.setPen(pen);
            shaper.Draw(painter, baseline, run);
        }
        return;
    }
    const auto [first, end] = _kept.equal_range(hash);
    for (auto it = first; it != end; ++it) {
        const Kept& k = it->second;
        if (k.pixelSize == pixelSize && k.pen == rgba && k.under == under && k.inside == inside &&
            k.image.size() == ink.size() && k.text == text) {
            Put(painter, target, ink.topLeft(), k.image);
            return;
        }
    }
    // Whole pixels apart from the ink box, the glyphs fall on the same fractions of pixels and
    // blend over the same colour.
    QImage image(ink.size(), format);
    image.fill(QColor::fromRgb(under));
    if (!shaper.Blend(image, image.rect(), inside, run, rgba)) {
        QPainter own(&image);
        own.setRenderHints(painter.renderHints());
        own.setPen(pen);
        shaper.Draw(own, inside, run);
    }
    _bytes += image.sizeInBytes();
    Put(painter, target, ink.topLeft(), image);
    _kept.emplace(hash, Kept{text, pixelSize, rgba, under, inside, std::move(image)});
}
