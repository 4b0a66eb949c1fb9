#include "OruQtTextImages.h"

#include <QPainter>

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
    std::unordered_map<Key, Entry, KeyHash>().swap(_texts); // its buckets too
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
    Entry& entry =
        _texts[Key{text, shaper.GetFont().pixelSize(), pen.rgba(), under, inside, ink.size()}];
    if (!entry.seen) { // the first time: remembered, drawn as usual
        entry.seen = true;
        shaper.Draw(painter, baseline, run);
        return;
    }
    if (entry.image.isNull()) {
        // Whole pixels apart from the ink box, the glyphs fall on the same fractions of pixels
        // and blend over the same colour.
        QImage image(ink.size(), format);
        image.fill(QColor::fromRgb(under));
        QPainter own(&image);
        own.setRenderHints(painter.renderHints());
        own.setPen(pen);
        shaper.Draw(own, inside, run);
        own.end();
        entry.image = image;
        _bytes += image.sizeInBytes();
        ++_kept;
    }
    painter.drawImage(ink.topLeft(), entry.image);
}
