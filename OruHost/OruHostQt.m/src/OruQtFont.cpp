/*
 * Keeps a table of fonts of one family at fixed pixel sizes, measures texts by table index, and
 * makes fonts for heights in between. The constructor and MakeQFont both go through MakeFont, so
 * all sizes share its settings. A width comes from the entry's Latin shaper when that can shape
 * the text, otherwise from Qt by way of a small cache. The const measuring methods fill these
 * caches, so calls on the shared object must not overlap.
 */
#include "OruQtFont.h"
#include "OruQtGlyphRuns.h"
#include "OruQtLatinShaper.h"
#include "OruQtStrings.h"
#include "OruQtTextImages.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <functional>

ORU_IMPLEMENT_CLASS(OruQtFont, OruCharacterFont, "OruHostQt");

namespace {
// Pixel sizes of the table, small to large.
constexpr int kPixelSizes[] = {7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 24, 28, 32, 40, 48};

QString LoadFamily() {
    // A negative id means the file could not be loaded; the default family then stands in, so the
    // table is still built.
    int id = QFontDatabase::addApplicationFont(QString::fromUtf8(OruQtFont::FontFile));
    QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (families.isEmpty()) {
        std::fprintf(stderr,
                     "OruHostQt: cannot load %s (package fonts-dejavu-core); texts use Qt's "
                     "default font and will not match the reference screenshots\n",
                     OruQtFont::FontFile);
        return QFont().family();
    }
    return families.first();
}
} // namespace

OruQtFont* OruQtFont::GetShared() {
    // A call before the application object exists creates nothing, so a later call can still
    // succeed.
    if (!QGuiApplication::instance())
        return nullptr;
    static OruQtFont* shared = new OruQtFont;
    return shared;
}

OruQtFont::OruQtFont()
    : _family(LoadFamily()), _glyphRuns(std::make_unique<OruQtGlyphRuns>()),
      _textImages(std::make_unique<OruQtTextImages>()) {
    for (int size : kPixelSizes) {
        QFont font = MakeFont(size);
        QFontMetricsF metrics(font);
        // Both are rounded up to whole pixels: an ascent of 9.3 and a descent of 2.4 become 10 and
        // 3, a height of 13.
        Entry entry{size, static_cast<float>(std::ceil(metrics.ascent())),
                    static_cast<float>(std::ceil(metrics.descent())), font, nullptr};
        // Heights must grow with the index; a size that rounds to the last height adds nothing.
        if (!_entries.empty() &&
            entry.ascent + entry.descent <= _entries.back().ascent + _entries.back().descent)
            continue;
        _entries.push_back(entry);
    }
}

OruQtFont::~OruQtFont() = default;

QFont OruQtFont::MakeFont(int pixelSize) const {
    QFont font(_family);
    font.setPixelSize(pixelSize);
    // No hinting and no sub-pixel colours: the same glyphs on every screen and in every image.
    font.setHintingPreference(QFont::PreferNoHinting);
    // NoFontMerging stops Qt from borrowing another family's glyphs for characters this one lacks.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    font.setKerning(true);
    return font;
}

int OruQtFont::GetEntryCount() const { return static_cast<int>(_entries.size()); }

HRESULT OruQtFont::GetEntry(int index, float& ascent, float& descent) const {
    if (index < 0 || index >= GetEntryCount()) {
        ascent = descent = 0;
        return E_INVALIDARG;
    }
    ascent = _entries[static_cast<size_t>(index)].ascent;
    descent = _entries[static_cast<size_t>(index)].descent;
    return S_OK;
}

HRESULT OruQtFont::GetStringSize(const OruUnicodeString& text, float& width, float& ascent,
                                 float& descent, int index) const {
    // An empty text keeps width 0 but still gets the entry's ascent and descent.
    width = 0;
    if (OruQtFont::GetEntry(index, ascent, descent) != S_OK) // not virtual: asked for every text
        return E_INVALIDARG;
    if (!text.IsEmpty())
        width = MeasureWidth(text, index);
    return S_OK;
}

// Compares pixel sizes alone, which is enough for fonts from MakeFont, as they differ in nothing
// else. The shapers are held by pointer, so those remembered in the entries stay valid when the
// vector grows.
OruQtLatinShaper& OruQtFont::GetLatinShaper(const QFont& font) const {
    for (const std::unique_ptr<OruQtLatinShaper>& shaper : _shapers)
        if (shaper->GetFont().pixelSize() == font.pixelSize())
            return *shaper;
    _shapers.push_back(std::make_unique<OruQtLatinShaper>(font));
    return *_shapers.back();
}

float OruQtFont::MeasureWidth(const OruUnicodeString& text, int index) const {
    const std::u32string& s = text.Std();
    const Entry& entry = _entries[static_cast<size_t>(index)];
    // Every text of a frame is measured: the shaper found once, not by comparing fonts each time.
    if (!entry.shaper)
        entry.shaper = &GetLatinShaper(entry.font);
    if (const OruQtLatinShaper::Run* run = entry.shaper->Shape(s))
        return static_cast<float>(run->width);
    // The hash only picks a slot, so index and text are compared before its width is used. Two
    // texts that fall on one slot replace each other, which keeps the cache at a fixed size.
    const size_t hash = std::hash<std::u32string>()(s) ^ (static_cast<size_t>(index) * 0x9E3779B9u);
    MeasuredText& slot = _measured[hash % kMeasuredSlots];
    if (slot.index == index && slot.text == s)
        return slot.width;
    QFontMetricsF metrics(entry.font);
    slot.width = static_cast<float>(metrics.horizontalAdvance(OruQtStrings::ToQString(text)));
    slot.index = index;
    slot.text = s;
    return slot.width;
}

float OruQtFont::GetDefaultHeight() const {
    for (const Entry& e : _entries)
        if (e.pixelSize == DefaultPixelSize)
            return e.ascent + e.descent;
    return 12.0f;
}

int OruQtFont::GetPixelSize(int index) const {
    return index >= 0 && index < GetEntryCount() ? _entries[static_cast<size_t>(index)].pixelSize
                                                 : 0;
}

QFont OruQtFont::MakeQFont(float height, float& ascent) const {
    const Entry& e = _entries[static_cast<size_t>(GetFontIndex(height))];
    float entryHeight = e.ascent + e.descent;
    // Written as a negation so that NaN takes this branch too, besides zero and negative heights.
    if (!(height > 0) || std::fabs(entryHeight - height) < 0.5f) {
        ascent = e.ascent;
        return e.font;
    }
    // Between entries: the entry's font scaled to the height asked.
    float scale = height / entryHeight;
    // An entry of 20 pixels and height 24, asked for 30, gives a scale of 1.25 and a font of 25
    // pixels.
    int pixelSize = std::max(1, static_cast<int>(std::lround(e.pixelSize * scale)));
    QFont font = MakeFont(pixelSize);
    ascent = static_cast<float>(QFontMetricsF(font).ascent());
    return font;
}
