// Pixels written straight into a plain 32-bit image, exactly as the raster painter writes them,
// without its set-up for each primitive: a painter's frame of many small primitives (a tree's
// label boxes, dotted connectors and expanders, a list's cell frames) spends more on that set-up
// than on the pixels. Only for opaque results and for source-over blends the painter computes
// the same way on every processor (one division by 255 per channel, rounded).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstddef>

class OruPixelImage;

namespace OruQtDirectPixels {
// x × a / 255 for the four channels of a premultiplied pixel, rounded as the painter rounds.
inline QRgb ByteMul(QRgb x, uint a) {
    uint t = (x & 0xff00ffu) * a;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return x | t;
}
// Areas of up to so many pixels are worth writing here; over larger ones the painter's own loops,
// which write several pixels at a time, win over its set-up.
bool WorthIt(const QRect& area);
// An image whose pixels these may write: ARGB32, premultiplied or not, or RGB32, not shared.
bool Writable(const QImage& image);
// Fills rect, inside the image, with an opaque colour.
void Fill(QImage& image, const QRect& rect, QRgb opaque);
// Fills count pixels in a row of memory from at with a colour, the fastest way for its length.
void FillRun(QRgb* at, size_t count, QRgb colour);
// Blends a translucent colour over the pixels of rect, inside the image, as the painter's
// source-over fill: source (premultiplied, as the painter makes it: OruQtSolidAreas::SourceOf)
// plus each pixel times the rest of its alpha. False, and nothing drawn, on an image whose
// colours are not premultiplied.
bool Blend(QImage& image, const QRect& rect, QRgb source);
// The four one-pixel sides of box, inside the image, in an opaque colour: its top and bottom
// rows and its left and right columns.
void Outline(QImage& image, const QRect& box, QRgb opaque);
// Every third pixel from `from` to `to` along an axis, both inside the image, in an opaque
// colour.
void Dots(QImage& image, const QPoint& from, const QPoint& to, QRgb opaque);
// Copies the pixels of an opaque image of the same format, size.width() a row and row after row,
// to at, the whole of it inside the image.
void Copy(QImage& image, const QPoint& at, const QRgb* opaque, const QSize& size);
// Draws a pixel image at at, the whole of it inside the image, as the painter draws it: its
// alpha blended over the pixels (source over) when it is transparent. False, and nothing drawn,
// for a transparent image on an image whose colours are not premultiplied.
bool Draw(QImage& image, const QPoint& at, const OruPixelImage& source);
} // namespace OruQtDirectPixels
