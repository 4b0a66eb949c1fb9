// What of a freshly cleared image is known to be of one opaque colour: at first all of it, the
// background; then each rectangle filled in one colour, while nothing else draws over it. A
// translucent fill that lands on one known colour gives one colour too: it is blended once, as
// the painter blends it, and filled opaque, which gives the same pixels without blending each of
// them (a list's row fills over the background, its cell frames over the row fills).
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <climits>
#include <cstdint>
#include <vector>

class OruQtSolidAreas {
public:
    // The image, just filled all over with an opaque colour.
    OruQtSolidAreas(const QImage& image, const QColor& background);

    // The one colour of every pixel of rect, when it is known.
    bool ColourOf(const QRect& rect, QRgb& colour) const;
    // The one colour under the four one-pixel sides of box, when the newest draws over them
    // (what is drawn inside box aside, a cell's text) show it; false leaves the question to be
    // asked side by side.
    bool ColourOfOutline(const QRect& box, QRgb& colour) const;
    // rect was just filled with one opaque colour.
    void Fill(const QRect& rect, QRgb colour);
    // Pixels of rect were drawn in colours not known here.
    void Touch(const QRect& rect);
    QImage::Format GetFormat() const { return _format; }
    // The opaque colour the painter leaves drawing color (not premultiplied) over the opaque
    // colour under.
    QRgb Over(QRgb color, QRgb under);

    // The premultiplied colour the painter puts down for color (not premultiplied) to blend it
    // over any pixel: the pixel becomes it plus the pixel times the rest of its alpha.
    static QRgb SourceOf(QRgb color);

    // The drawn rectangles are kept by tiles of the image, so that a question looks at the few
    // drawn around it.
    static constexpr int kTileWidth = 64, kTileHeight = 32;

private:
    struct Drawn {
        QRect rect;
        bool known;
        QRgb colour;
    };
    // A drawn rectangle in one tile's list, newest first: later draws come earlier.
    struct Link {
        int drawn; // index into _drawn; its index is its order
        int next;  // the link drawn before in the tile, or -1
    };
    struct Blend {
        QRgb color, under;
        QImage::Format format;
        QRgb result;
    };
    static constexpr size_t kMaxBlends = 64;
    // The newest draws ColourOf looks at before the tiles.
    static constexpr int kRecent = 8;
    void Add(const QRect& rect, bool known, QRgb colour);
    // The colour of rect, when drawn, the last draw over it, covered all of it in a known colour.
    static bool Known(const Drawn& drawn, const QRect& rect, QRgb& colour);
    // Over without the last pair: from the process's blends, or the painter.
    QRgb Blended(QRgb color, QRgb under) const;

    QImage::Format _format;
    QRect _image;
    QRgb _background;
    int _columns;
    std::vector<Drawn> _drawn;
    std::vector<Link> _links;
    struct Tile {
        int newest = -1;      // the tile's newest link, or -1
        int bottom = INT_MIN; // the lowest pixel row its draws cover
    };
    std::vector<Tile> _tiles;
    Blend _lastBlend{0, 0, QImage::Format_Invalid, 0};
};
