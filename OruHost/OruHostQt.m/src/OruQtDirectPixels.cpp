#include "OruQtDirectPixels.h"

#include "OruPixelImage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// n pixels of one row in one colour, sixteen at a time where the processor has 16-byte stores
// (a scalar loop is four instructions a pixel, most of a cell fill's cost).
void FillRow(QRgb* row, int n, QRgb colour) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
    for (; x + 16 <= n; x += 16) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(at, four);
        _mm_storeu_si128(at + 1, four);
        _mm_storeu_si128(at + 2, four);
        _mm_storeu_si128(at + 3, four);
    }
    for (; x + 4 <= n; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
#endif
    for (; x < n; ++x)
        row[x] = colour;
}
} // namespace

void OruQtDirectPixels::FillRun(QRgb* at, size_t count, QRgb colour) {
#if defined(__x86_64__) && defined(__GNUC__)
    // The processor's string store: over a long run it writes whole cache lines as such, which
    // beats the library's vector loop cold (the line need not be read first) and warm alike
    // (an 8 MB image in bands of 16 rows: 0.36 ms against 0.43 cold, 0.093 against 0.109 warm).
    // Its start-up costs more than a short run's stores.
    constexpr size_t kLongRun = 4096;
    if (count >= kLongRun) {
        asm volatile("rep stosl" : "+D"(at), "+c"(count) : "a"(colour) : "memory");
        return;
    }
#endif
    if constexpr (sizeof(wchar_t) == sizeof(QRgb)) // a wide character holds a pixel
        std::wmemset(reinterpret_cast<wchar_t*>(at), static_cast<wchar_t>(colour), count);
    else
        std::fill(at, at + count, colour);
}

bool OruQtDirectPixels::WorthIt(const QRect& area) {
    constexpr qsizetype kMaxPixels = 4096;
    return static_cast<qsizetype>(area.width()) * area.height() <= kMaxPixels;
}

bool OruQtDirectPixels::Writable(const QImage& image) {
    const QImage::Format format = image.format();
    return (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_ARGB32 ||
            format == QImage::Format_RGB32) &&
           image.isDetached();
}

void OruQtDirectPixels::Fill(QImage& image, const QRect& rect, QRgb opaque) {
    // Whole rows of an image without padding are one run of memory, written in one go faster
    // than row after row (a background band of 16 rows).
    if (rect.left() == 0 && rect.width() == image.width() &&
        image.bytesPerLine() == static_cast<qsizetype>(image.width()) * 4) {
        FillRun(reinterpret_cast<QRgb*>(image.bits() + rect.top() * image.bytesPerLine()),
                static_cast<size_t>(rect.width()) * static_cast<size_t>(rect.height()), opaque);
        return;
    }
    const Rows rows(image);
    QRgb* first = rows[rect.top()] + rect.left();
    FillRow(first, rect.width(), opaque);
    // The other rows of a wide rectangle are copies of the first: the library's copy moves more
    // bytes an instruction. A narrow one's are written as they are.
    constexpr int kCopiedWidth = 32;
    const size_t bytes = static_cast<size_t>(rect.width()) * sizeof(QRgb);
    for (int y = rect.top() + 1; y <= rect.bottom(); ++y) {
        if (rect.width() >= kCopiedWidth)
            std::memcpy(rows[y] + rect.left(), first, bytes);
        else
            FillRow(rows[y] + rect.left(), rect.width(), opaque);
    }
}

bool OruQtDirectPixels::Blend(QImage& image, const QRect& rect, QRgb source) {
    if (image.format() == QImage::Format_ARGB32)
        return false;
    const uint rest = 255 - qAlpha(source);
    const Rows rows(image);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        QRgb* row = rows[y];
        for (int x = rect.left(); x <= rect.right(); ++x)
            row[x] = source + ByteMul(row[x], rest);
    }
    return true;
}

void OruQtDirectPixels::Outline(QImage& image, const QRect& box, QRgb opaque) {
    const Rows rows(image);
    FillRow(rows[box.top()] + box.left(), box.width(), opaque);
    for (int y = box.top() + 1; y < box.bottom(); ++y) {
        rows[y][box.left()] = opaque;
        rows[y][box.right()] = opaque;
    }
    if (box.bottom() > box.top())
        FillRow(rows[box.bottom()] + box.left(), box.width(), opaque);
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

void OruQtDirectPixels::Copy(QImage& image, const QPoint& at, const QRgb* opaque,
                             const QSize& size) {
    const size_t bytes = static_cast<size_t>(size.width()) * sizeof(QRgb);
    const Rows rows(image);
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(rows[at.y() + y] + at.x(), opaque + static_cast<size_t>(y) * size.width(),
                    bytes);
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
