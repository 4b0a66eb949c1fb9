#include "OruQtTextImages.h"

#include <QPainter>

#include <algorithm>
#include <functional>

size_t OruQtTextImages::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::u32string>()(k.text);
    for (size_t v : {static_cast<size_t>(k.pixelSize), static_cast<size_t>(k.pen),
                     static_cast<size_t>(k.under), std::hash<qreal>()(k.inside.x()),
                     std::hash<qreal>()(k.inside.y())})
        h = (h ^ v) * 0x100000001B3ull;
    return h;
}

void OruQtTextImages::Clear() {
    std::unordered_map<Key, QImage, KeyHash>().swap(_texts); // its buckets too
    std::fill(_seen.begin(), _seen.end(), 0);
    _kept = 0;
    _bytes = 0;
}

void OruQtTextImages::Draw(QPainter& painter, QImage::Format format, OruQtLatinShaper& shaper,
                           const OruQtLatinShaper::Run& run, const std::u32string& text,
                           const QPointF& baseline, const QRect& ink, const QColor& pen,
                           QRgb under) {
    if (_texts.size() >= kMaxTexts || _bytes >= kMaxBytes)
        Clear();
    const QPointF inside = baseline - QPointF(ink.topLeft());
    Key key{text, shaper.GetFont().pixelSize(), pen.rgba(), under, inside, ink.size()};
    const size_t hash = KeyHash()(key) | 1; // never 0, the empty slot
    auto kept = _texts.find(key);
    if (kept == _texts.end()) {
        size_t& seen = _seen[hash % kSeenSlots];
        if (seen != hash) { // the first time: remembered, drawn as usual
            seen = hash;
            shaper.Draw(painter, baseline, run);
            return;
        }
        // Whole pixels apart from the ink box, the glyphs fall on the same fractions of pixels
        // and blend over the same colour.
        QImage image(ink.size(), format);
        image.fill(QColor::fromRgb(under));
        QPainter own(&image);
        own.setRenderHints(painter.renderHints());
        own.setPen(pen);
        shaper.Draw(own, inside, run);
        own.end();
        _bytes += image.sizeInBytes();
        ++_kept;
        kept = _texts.emplace(std::move(key), std::move(image)).first;
    }
    painter.drawImage(ink.topLeft(), kept->second);
}
