/*
 * Find does the deciding and Draw copies what it returns. Find tries the entry used last, then
 * searches them all, and compares the stored source pixels before trusting a match; a missing or
 * stale entry is blended again in place.
 */
#include "OruQtKeptImages.h"
#include "OruQtDirectPixels.h"

#include "OruPixelImage.h"

#include <algorithm>
#include <cstring>

OruQtKeptImages& OruQtKeptImages::ForThread() {
    thread_local OruQtKeptImages kept;
    return kept;
}

bool OruQtKeptImages::Draw(QImage& target, const QPoint& at, const OruPixelImage& source,
                           QRgb under) {
    const Kept* kept = Find(source, under, target.format());
    if (!kept)
        return false;
    OruQtDirectPixels::Copy(target, at, kept->pixels.data(), QSize(kept->width, kept->height));
    return true;
}

const OruQtKeptImages::Kept* OruQtKeptImages::Find(const OruPixelImage& source, QRgb under,
                                                   QImage::Format format) {
    const int width = source.GetWidth(), height = source.GetHeight();
    const int bytes = source.GetBytesPerPixel();
    const bool transparent = source.GetTransparency() != 0;
    if (width < 1 || height < 1 || width * height > kMaxPixels)
        return nullptr;
    const size_t size = static_cast<size_t>(width) * height * bytes;
    const auto shows = [&](const Kept& k) {
        return k.source == &source && k.under == under && k.format == format && k.width == width &&
               k.height == height && k.bytes == bytes && k.transparent == transparent;
    };
    // Runs only after shows has matched the sizes, since it reads size bytes from the stored copy.
    const auto same = [&](const Kept& k) {
        return std::memcmp(k.sourcePixels.data(), source.GetPixels(), size) == 0;
    };
    if (_last < _kept.size() && shows(_kept[_last]) && same(_kept[_last]))
        return &_kept[_last];
    auto found = std::find_if(_kept.begin(), _kept.end(), shows);
    if (found == _kept.end()) {
        // Emptying leaves _last pointing past the end, which the bounds check at the top of Find
        // allows for.
        if (_kept.size() >= kMaxImages)
            _kept.clear();
        _kept.push_back({&source, under, format, width, height, bytes, transparent, {}, {}});
        found = _kept.end() - 1;
    } else if (same(*found)) {
        _last = static_cast<size_t>(found - _kept.begin());
        return &*found;
    }
    // Drawn anew: the first time, or its pixels changed since.
    Kept& k = *found;
    k.sourcePixels.assign(source.GetPixels(), source.GetPixels() + size);
    k.pixels.assign(static_cast<size_t>(width) * height, under);
    // The QImage wraps k.pixels without copying, so drawing into it fills the entry; rows are
    // width * 4 bytes, with no padding.
    QImage image(reinterpret_cast<uchar*>(k.pixels.data()), width, height, width * 4, format);
    if (!OruQtDirectPixels::Draw(image, QPoint(0, 0), source)) {
        // An entry left here would hold only the plain colour and be found as a finished drawing
        // next time. Erasing shifts the later entries, so _last starts over.
        _kept.erase(found);
        _last = 0;
        return nullptr;
    }
    _last = static_cast<size_t>(found - _kept.begin());
    return &k;
}
