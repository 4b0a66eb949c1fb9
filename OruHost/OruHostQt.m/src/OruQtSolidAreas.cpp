#include "OruQtSolidAreas.h"

#include <QPainter>

#include <algorithm>

OruQtSolidAreas::OruQtSolidAreas(const QImage& image, const QColor& background)
    : _format(image.format()), _image(image.rect()), _background(background.rgb()),
      _columns(image.width() / kTileWidth + 1),
      _tiles(static_cast<size_t>(_columns * (image.height() / kTileHeight + 1))) {}

bool OruQtSolidAreas::ColourOf(const QRect& rect, QRgb& colour) const {
    if (rect.isEmpty() || !_image.contains(rect))
        return false;
    // The last draw over any pixel of rect: rect is of its colour if it covered all of rect.
    const Drawn* last = nullptr;
    for (int row = rect.top() / kTileHeight; row <= rect.bottom() / kTileHeight; ++row)
        for (int column = rect.left() / kTileWidth; column <= rect.right() / kTileWidth; ++column) {
            const std::vector<Drawn>& drawn = _tiles[static_cast<size_t>(row * _columns + column)];
            for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
                if (it->rect.intersects(rect)) {
                    if (!last || it->order > last->order)
                        last = &*it;
                    break;
                }
        }
    if (!last) {
        colour = _background;
        return true;
    }
    if (!last->known || !last->rect.contains(rect))
        return false;
    colour = last->colour;
    return true;
}

void OruQtSolidAreas::Add(const QRect& drawn, bool known, QRgb colour) {
    const QRect rect = drawn & _image;
    if (rect.isEmpty())
        return;
    ++_order;
    for (int row = rect.top() / kTileHeight; row <= rect.bottom() / kTileHeight; ++row)
        for (int column = rect.left() / kTileWidth; column <= rect.right() / kTileWidth; ++column)
            Tile(column, row).push_back({rect, _order, known, colour});
}

void OruQtSolidAreas::Fill(const QRect& rect, QRgb colour) { Add(rect, true, colour); }

void OruQtSolidAreas::Touch(const QRect& rect) { Add(rect, false, 0); }

QColor OruQtSolidAreas::Over(const QColor& color, QRgb under) {
    for (const Blend& b : _blends)
        if (b.color == color.rgba() && b.under == under)
            return QColor::fromRgba(b.result);
    // A row as wide as a cell, so that the painter blends it the way it blends a cell.
    QImage probe(256, 1, _format);
    probe.fill(QColor::fromRgb(under));
    {
        QPainter painter(&probe);
        painter.fillRect(QRect(0, 0, 256, 1), color);
    }
    _blends.push_back({color.rgba(), under, probe.pixel(128, 0)});
    return QColor::fromRgba(_blends.back().result);
}
