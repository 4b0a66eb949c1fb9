#include "OruQtTextImages.h"
#include "OruQtDirectPixels.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

namespace {
// Asks for the cache line of at ahead of its use.
inline void Prefetch(const void* at) {
#if defined(__GNUC__)
    __builtin_prefetch(at);
#else
    (void)at;
#endif
}
} // namespace

size_t OruQtTextImages::HashOf(const std::u32string& text, int pixelSize, QRgb pen, QRgb under,
                               const QPointF& inside) {
    size_t h = std::hash<std::u32string>()(text);
    for (size_t v :
         {static_cast<size_t>(pixelSize), static_cast<size_t>(pen), static_cast<size_t>(under),
          std::hash<qreal>()(inside.x()), std::hash<qreal>()(inside.y())})
        h = (h ^ v) * 0x100000001B3ull;
    return h | 1; // never 0, the empty slot
}

size_t OruQtTextImages::WordsBeforePixels(size_t length) {
    constexpr size_t kWord = sizeof(uint64_t);
    static_assert(sizeof(Kept) % kWord == 0 && alignof(Kept) <= kWord, "a header in whole words");
    return sizeof(Kept) / kWord + (length * sizeof(char32_t) + kWord - 1) / kWord;
}

const char32_t* OruQtTextImages::CharactersOf(const Kept& kept) {
    return reinterpret_cast<const char32_t*>(reinterpret_cast<const uint64_t*>(&kept) +
                                             sizeof(Kept) / sizeof(uint64_t));
}

const QRgb* OruQtTextImages::PixelsOf(const Kept& kept) {
    return reinterpret_cast<const QRgb*>(reinterpret_cast<const uint64_t*>(&kept) +
                                         WordsBeforePixels(kept.length));
}

bool OruQtTextImages::Shows(const Kept& kept, const Kept& wanted, const std::u32string& text) {
    return kept.hash == wanted.hash && kept.pixelSize == wanted.pixelSize &&
           kept.pen == wanted.pen && kept.under == wanted.under && kept.inside == wanted.inside &&
           kept.width == wanted.width && kept.height == wanted.height &&
           kept.format == wanted.format && kept.length == text.size() &&
           std::memcmp(CharactersOf(kept), text.data(), text.size() * sizeof(char32_t)) == 0;
}

void OruQtTextImages::Put(QPainter& painter, QImage* target, const QPoint& at, const Kept& kept,
                          const QRgb* pixels) {
    const QSize size(kept.width, kept.height);
    if (target && kept.format == target->format()) {
        OruQtDirectPixels::Copy(*target, at, pixels, size);
        return;
    }
    painter.drawImage(at, QImage(reinterpret_cast<const uchar*>(pixels), size.width(),
                                 size.height(), size.width() * 4, kept.format));
}

OruQtTextImages::Slot& OruQtTextImages::SlotOf(size_t hash) {
    // The slots of a set share a cache line: two texts of one frame whose hashes meet do not
    // push each other out frame after frame.
    Slot* set = &_seen[(hash % (kSeenSlots / kSetSlots)) * kSetSlots];
    for (size_t i = 0; i < kSetSlots; ++i)
        if (set[i].hash == hash)
            return set[i];
    // A new text takes a free slot, else one of a text not kept, else any.
    Slot* taken = &set[(hash >> 32) % kSetSlots];
    for (size_t i = 0; i < kSetSlots; ++i) {
        if (set[i].hash == 0)
            return set[i];
        if (set[i].kept == 0)
            taken = &set[i];
    }
    return *taken;
}

void OruQtTextImages::Clear() {
    std::vector<uint64_t>().swap(_store);
    std::fill(_seen.begin(), _seen.end(), Slot());
    _count = 0;
    _lastKept = 0;
}

void OruQtTextImages::Follow(size_t slot, size_t kept) {
    if (_lastKept != 0) {
        Kept& last = At(_lastKept);
        if (last.nextSlot != slot || last.nextKept != kept) { // written only when it changes
            last.nextSlot = slot;
            last.nextKept = kept;
        }
    }
    _lastKept = kept;
    if (kept == 0)
        return;
    // A new view's first frame finds its texts cold in memory: the next one's slot and its
    // header, characters and first pixels are asked for now, not one after the other later.
    const Kept& now = At(kept);
    Prefetch(&_seen[now.nextSlot]);
    if (now.nextKept != 0) {
        const auto* next = reinterpret_cast<const char*>(_store.data() + now.nextKept - 1);
        for (int line = 0; line < 4; ++line)
            Prefetch(next + line * 64);
    }
}

void OruQtTextImages::Draw(QPainter& painter, QImage* target, QImage::Format format,
                           OruQtLatinShaper& shaper, const OruQtLatinShaper::Run& run,
                           const std::u32string& text, const QPointF& baseline, const QRect& ink,
                           const QColor& pen, QRgb under) {
    if (_count >= kMaxTexts || _store.size() * sizeof(uint64_t) >= kMaxBytes)
        Clear();
    const QPointF inside = baseline - QPointF(ink.topLeft());
    const int pixelSize = shaper.GetFont().pixelSize();
    const QRgb rgba = pen.rgba();
    const Kept wanted{HashOf(text, pixelSize, rgba, under, inside),
                      pixelSize,
                      rgba,
                      under,
                      ink.width(),
                      ink.height(),
                      format,
                      text.size(),
                      inside};
    Slot& seen = SlotOf(wanted.hash);
    const auto slot = static_cast<size_t>(&seen - _seen.data());
    if (seen.hash != wanted.hash) { // the first time: remembered, drawn as usual
        seen = {wanted.hash, 0};
        Follow(slot, 0);
        if (!target || !shaper.Blend(*target, ink, baseline, run, rgba)) {
            painter.setPen(pen);
            shaper.Draw(painter, baseline, run);
        }
        return;
    }
    if (seen.kept != 0) {
        const Kept& kept = At(seen.kept);
        if (Shows(kept, wanted, text)) {
            Follow(slot, seen.kept);
            Put(painter, target, ink.topLeft(), kept, PixelsOf(kept));
            return;
        }
    }
    // Whole pixels apart from the ink box, the glyphs fall on the same fractions of pixels and
    // blend over the same colour. Room for the whole store at once: a kept text never moves.
    if (_store.capacity() == 0)
        _store.reserve(kMaxBytes / sizeof(uint64_t));
    const size_t at = _store.size();
    const size_t pixels = static_cast<size_t>(ink.width()) * ink.height();
    _store.resize(at + WordsBeforePixels(text.size()) + (pixels + 1) / 2);
    const Kept* kept = new (_store.data() + at) Kept(wanted);
    std::copy(text.begin(), text.end(), const_cast<char32_t*>(CharactersOf(*kept)));
    auto* bits = const_cast<QRgb*>(PixelsOf(*kept));
    // Every pixel of the ink box is under: the glyphs blended straight into the target give the
    // text's pixels there, which are then kept, rather than filling and blending an image of its
    // own and copying that in.
    if (target && target->format() == format && shaper.Blend(*target, ink, baseline, run, rgba)) {
        const size_t bytes = static_cast<size_t>(ink.width()) * sizeof(QRgb);
        for (int y = 0; y < ink.height(); ++y)
            std::memcpy(bits + static_cast<size_t>(y) * ink.width(),
                        reinterpret_cast<const QRgb*>(target->constScanLine(ink.y() + y)) + ink.x(),
                        bytes);
    } else {
        QImage image(reinterpret_cast<uchar*>(bits), ink.width(), ink.height(), ink.width() * 4,
                     format);
        image.fill(QColor::fromRgb(under));
        if (!shaper.Blend(image, image.rect(), inside, run, rgba)) {
            QPainter own(&image);
            own.setRenderHints(painter.renderHints());
            own.setPen(pen);
            shaper.Draw(own, inside, run);
        }
        Put(painter, target, ink.topLeft(), *kept, bits);
    }
    seen.kept = at + 1;
    ++_count;
    Follow(slot, seen.kept);
}
