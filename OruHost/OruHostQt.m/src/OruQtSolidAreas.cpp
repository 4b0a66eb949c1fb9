#include "OruQtSolidAreas.h"
#include "OruQtRects.h"

#include <QPainter>

#include <algorithm>

OruQtSolidAreas::OruQtSolidAreas(const QImage& image, const QColor& background)
    : _format(image.format()), _image(image.rect()), _background(background.rgb()),
      _columns(image.width() / kTileWidth + 1),
      _tiles(static_cast<size_t>(_columns * (image.height() / kTileHeight + 1))) {
    // A list's frame draws a few thousand rectangles.
    _drawn.reserve(4096);
    _links.reserve(8192);
}

namespace {
using OruQtRects::Contains;
using OruQtRects::Intersect;
} // namespace

bool OruQtSolidAreas::ColourOf(const QRect& rect, QRgb& colour) const {
    if (rect.isEmpty() || !Contains(_image, rect))
        return false;
    // The last draw over any pixel of rect: rect is of its colour if it covered all of rect.
    // Most questions are about what was just drawn (a cell's frame over its fill, a text over
    // it): the newest draws are looked at first, the tiles only when none of them is over rect.
    const int newest = static_cast<int>(_drawn.size()) - 1;
    for (int drawn = newest; drawn >= 0 && drawn > newest - kRecent; --drawn)
        if (Intersect(_drawn[static_cast<size_t>(drawn)].rect, rect))
            return Known(_drawn[static_cast<size_t>(drawn)], rect, colour);
    int last = -1;
    for (int row = rect.top() / kTileHeight; row <= rect.bottom() / kTileHeight; ++row)
        for (int column = rect.left() / kTileWidth; column <= rect.right() / kTileWidth; ++column) {
            const Tile& tile = _tiles[static_cast<size_t>(row * _columns + column)];
            // A tile drawn only above rect (a list's row before the one drawn now) has nothing to
            // say about it.
            if (tile.bottom < rect.top())
                continue;
            for (int link = tile.newest;
                 link >= 0 && _links[static_cast<size_t>(link)].drawn > last;
                 link = _links[static_cast<size_t>(link)].next) {
                const int drawn = _links[static_cast<size_t>(link)].drawn;
                if (Intersect(_drawn[static_cast<size_t>(drawn)].rect, rect)) {
                    last = drawn;
                    break;
                }
            }
        }
    if (last < 0) {
        colour = _background;
        return true;
    }
    return Known(_drawn[static_cast<size_t>(last)], rect, colour);
}

bool OruQtSolidAreas::ColourOfOutline(const QRect& box, QRgb& colour) const {
    if (box.width() < 3 || box.height() < 3 || !Contains(_image, box))
        return false;
    const QRect inside = box.adjusted(1, 1, -1, -1);
    const int newest = static_cast<int>(_drawn.size()) - 1;
    for (int drawn = newest; drawn >= 0 && drawn > newest - kRecent; --drawn) {
        const Drawn& d = _drawn[static_cast<size_t>(drawn)];
        // The newest draw over a side: the sides are of its colour if it covered all of box.
        if (Intersect(d.rect, box) && !Contains(inside, d.rect))
            return Known(d, box, colour);
    }
    return false;
}

bool OruQtSolidAreas::Known(const Drawn& drawn, const QRect& rect, QRgb& colour) {
    if (!drawn.known || !Contains(drawn.rect, rect))
        return false;
    colour = drawn.colour;
    return true;
}

void OruQtSolidAreas::Add(const QRect& drawn, bool known, QRgb colour) {
    if (drawn.isEmpty() || !Intersect(drawn, _image))
        return;
    // drawn & _image, without the call into QtCore.
    const QRect rect(
        QPoint(std::max(drawn.left(), _image.left()), std::max(drawn.top(), _image.top())),
        QPoint(std::min(drawn.right(), _image.right()), std::min(drawn.bottom(), _image.bottom())));
    const int index = static_cast<int>(_drawn.size());
    _drawn.push_back({rect, known, colour});
    for (int row = rect.top() / kTileHeight; row <= rect.bottom() / kTileHeight; ++row)
        for (int column = rect.left() / kTileWidth; column <= rect.right() / kTileWidth; ++column) {
            Tile& tile = _tiles[static_cast<size_t>(row * _columns + column)];
            _links.push_back({index, tile.newest});
            tile.newest = static_cast<int>(_links.size()) - 1;
            tile.bottom = std::max(tile.bottom, rect.bottom());
        }
}

void OruQtSolidAreas::Fill(const QRect& rect, QRgb colour) { Add(rect, true, colour); }

void OruQtSolidAreas::Touch(const QRect& rect) { Add(rect, false, 0); }

QRgb OruQtSolidAreas::Over(QRgb color, QRgb under) {
    // A frame's four sides, and row after row of cells, blend the same pair.
    if (_lastBlend.color == color && _lastBlend.under == under && _lastBlend.format == _format)
        return _lastBlend.result;
    _lastBlend = {color, under, _format, Blended(color, under)};
    return _lastBlend.result;
}

QRgb OruQtSolidAreas::Blended(QRgb color, QRgb under) const {
    // Kept for the process: a new view's first frame blends the same few pairs as the last one.
    thread_local std::vector<Blend> blends;
    for (const Blend& b : blends)
        if (b.color == color && b.under == under && b.format == _format)
            return b.result;
    if (blends.size() >= kMaxBlends)
        blends.clear();
    // A row as wide as a cell, so that the painter blends it the way it blends a cell.
    QImage probe(256, 1, _format);
    probe.fill(QColor::fromRgb(under));
    {
        QPainter painter(&probe);
        painter.fillRect(QRect(0, 0, 256, 1), QColor::fromRgba(color));
    }
    blends.push_back({color, under, _format, probe.pixel(128, 0)});
    return blends.back().result;
}

QRgb OruQtSolidAreas::SourceOf(QRgb color) {
    // Kept for the process, as the blends are: a tree's frames are of one or two colours.
    thread_local std::vector<std::pair<QRgb, QRgb>> sources;
    for (const auto& [c, source] : sources)
        if (c == color)
            return source;
    if (sources.size() >= kMaxBlends)
        sources.clear();
    // What the painter leaves over a transparent pixel is its source colour.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        painter.fillRect(QRect(0, 0, 1, 1), QColor::fromRgba(color));
    }
    sources.emplace_back(color, reinterpret_cast<const QRgb*>(probe.constScanLine(0))[0]);
    return sources.back().second;
}
