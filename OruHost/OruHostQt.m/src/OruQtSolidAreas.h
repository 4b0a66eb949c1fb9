// What of a freshly cleared image is known to be of one opaque colour: at first all of it, the
// background; then each rectangle filled in one colour, while nothing else draws over it. A
// translucent fill that lands on one known colour gives one colour too: it is blended once, as
// the painter blends it, and filled opaque, which gives the same pixels without blending each of
// them (a list's row fills over the background, its cell frames over the row fills).
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

class OruQtSolidAreas {
public:
    // The image, just filled all over with an opaque colour.
    OruQtSolidAreas(const QImage& image, const QColor& background);

    // The one colour of every pixel of rect, when it is known.
    bool ColourOf(const QRect& rect, QRgb& colour) const;
    // rect was just filled with one opaque colour.
    void Fill(const QRect& rect, QRgb colour);
    // Pixels of rect were drawn in colours not known here.
    void Touch(const QRect& rect);
    QImage::Format GetFormat() const { return _format; }
    // The colour the painter leaves drawing color over the opaque colour under.
    QColor Over(const QColor& color, QRgb under);

private:
    // The drawn rectangles kept by tiles of the image, so that a question looks at the few
    // drawn around it.
    static constexpr int kTileWidth = 64, kTileHeight = 32;

    struct Drawn {
        QRect rect;
        uint32_t order; // later draws have higher orders; the background is 0
        bool known;
        QRgb colour;
    };
    struct Blend {
        QRgb color, under, result;
    };
    void Add(const QRect& rect, bool known, QRgb colour);
    std::vector<Drawn>& Tile(int column, int row) {
        return _tiles[static_cast<size_t>(row * _columns + column)];
    }

    QImage::Format _format;
    QRect _image;
    QRgb _background;
    int _columns;
    std::vector<std::vector<Drawn>> _tiles;
    uint32_t _order = 0;
    std::vector<Blend> _blends; // the few pairs of a frame
};
