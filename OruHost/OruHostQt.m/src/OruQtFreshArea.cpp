/*
 * Records drawn rectangles by bands of rows, so that a query is compared only with those near its
 * own rows. IsUntouched has to be asked before a fill and Touch called for whatever is drawn; a
 * missed Touch would let the opaque colour from OverBackground cover earlier drawing.
 */
#include "OruQtFreshArea.h"

#include <QPainter>

#include <algorithm>

OruQtFreshArea::OruQtFreshArea(const QImage& image, const QColor& background)
    : _format(image.format()), _background(background),
      _bands(static_cast<size_t>(image.height() / kBandRows + 1)) {}

bool OruQtFreshArea::IsUntouched(const QRect& rect) const {
    if (rect.isEmpty() || rect.top() < 0)
        return false;
    const int last = std::min(rect.bottom() / kBandRows, static_cast<int>(_bands.size()) - 1);
    if (rect.bottom() / kBandRows > last)
        return false; // below the image
    for (int band = rect.top() / kBandRows; band <= last; ++band)
        for (const QRect& touched : _bands[static_cast<size_t>(band)])
            if (touched.intersects(rect))
                return false;
    return true;
}

void OruQtFreshArea::Touch(const QRect& rect) {
    if (rect.isEmpty())
        return;
    // A rectangle goes into each band it crosses: rows 20 to 70 land in bands 0, 1 and 2.
    const int first = std::max(rect.top() / kBandRows, 0);
    const int last = std::min(rect.bottom() / kBandRows, static_cast<int>(_bands.size()) - 1);
    for (int band = first; band <= last; ++band)
        _bands[static_cast<size_t>(band)].push_back(rect);
}

QColor OruQtFreshArea::OverBackground(const QColor& color) {
    if (_hasLast && color.rgba() == _lastColor)
        return _lastBlend;
    // A row as wide as a cell, so that the painter blends it the way it blends a cell.
    QImage probe(256, 1, _format);
    probe.fill(_background);
    {
        // The inner block ends the painter before the pixel is read.
        QPainter painter(&probe);
        painter.fillRect(QRect(0, 0, 256, 1), color);
    }
    _lastColor = color.rgba();
    _lastBlend = QColor::fromRgba(probe.pixel(128, 0));
    _hasLast = true;
    return _lastBlend;
}
