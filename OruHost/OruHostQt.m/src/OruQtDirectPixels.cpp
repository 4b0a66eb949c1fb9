#include "OruQtDirectPixels.h"

#include "OruPixelImage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
// The image's lines; bits() is asked once a call, as each time it checks for sharing.
class Rows {
public:
    explicit Rows(QImage& image) : _bits(image.bits()), _stride(image.bytesPerLine()) {}
    QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(_bits + y * _stride); }

private:
    uchar* _bits;
    qsizetype _stride;
};
} // namespace

bool OruQtDirectPixels::WorthIt(const QRect& area) {
    constexpr qsizetype kMaxPixels = 1024;
    return static_cast<qsizetype>(area.width()) * area.height() <= kMaxPixels;
}

bool OruQtDirectPixels::Writable(const QImage& image) {
    const QImage::Format format = image.format();
    return (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_ARGB32 ||
            format == QImage::Format_RGB32) &&
           image.isDetached();
}

void OruQtDirectPixels::Fill(QImage& image, const QRect& rect, QRgb opaque) {
    const Rows rows(image);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::fill_n(rows[y] + rect.left(), rect.width(), opaque);
}

void OruQtDirectPixels::Dots(QImage& image, const QPoint& from, const QPoint& to, QRgb opaque) {
    const auto sign = [](int d) { return (d > 0) - (d < 0); };
    const QPoint step(sign(to.x() - from.x()), sign(to.y() - from.y()));
    const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    const Rows rows(image);
    for (int k = 0; k <= length; k += 3) {
        const QPoint at = from + step * k;
        rows[at.y()][at.x()] = opaque;
    }
}

void OruQtDirectPixels::Copy(QImage& image, const QPoint& at, const QImage& opaque) {
    const size_t bytes = static_cast<size_t>(opaque.width()) * sizeof(QRgb);
    const Rows rows(image);
    for (int y = 0; y < opaque.height(); ++y)
        std::memcpy(rows[at.y() + y] + at.x(), opaque.constScanLine(y), bytes);
}

bool OruQtDirectPixels::Draw(QImage& image, const QPoint& at, const OruPixelImage& source) {
    const bool blend = source.GetBytesPerPixel() == 4 && source.GetTransparency();
    if (blend && image.format() == QImage::Format_ARGB32)
        return false;
    const int width = source.GetWidth(), bytes = source.GetBytesPerPixel();
    const uint8_t* pixels = source.GetPixels();
    const Rows rows(image);
    for (int y = 0; y < source.GetHeight(); ++y) {
        QRgb* row = rows[at.y() + y] + at.x();
        const uint8_t* p = pixels + static_cast<size_t>(y) * width * bytes;
        if (!blend) {
            for (int x = 0; x < width; ++x, p += bytes)
                row[x] = qRgb(p[0], p[1], p[2]);
            continue;
        }
        for (int x = 0; x < width; ++x, p += 4) {
            const uint a = p[3];
            if (a == 255)
                row[x] = qRgb(p[0], p[1], p[2]);
            else if (a != 0)
                row[x] = qPremultiply(qRgba(p[0], p[1], p[2], static_cast<int>(a))) +
                         ByteMul(row[x], 255 - a);
        }
    }
    return true;
}
