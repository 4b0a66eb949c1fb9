// The viewer font on Qt: DejaVu Sans loaded from its file (so that text looks and measures the
// same on every machine), as a table of pixel sizes with the ascent and descent of each. Needs a
// QGuiApplication.
#pragma once

#include "OruCharacterFont.h"
#include "OruHostQtExport.h"

#include <QFont>
#include <array>
#include <memory>
#include <string>
#include <vector>

class OruQtGlyphRuns;
class OruQtLatinShaper;
class OruQtTextImages;

class ORUHOSTQT_API OruQtFont : public OruCharacterFont {
    ORU_DECLARE_CLASS(OruQtFont)
public:
    static constexpr const char* FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The pixel size whose entry gives the default height.
    static constexpr int DefaultPixelSize = 12;

    // The process's font, made on first use; null without a QGuiApplication. Never released, as
    // views may hold it until the very end.
    static OruQtFont* GetShared();

    int GetEntryCount() const override;
    HRESULT GetEntry(int index, float& ascent, float& descent) const override;
    HRESULT GetStringSize(const OruUnicodeString& text, float& width, float& ascent, float& descent,
                          int index) const override;
    float GetDefaultHeight() const override;

    // The family actually loaded ("DejaVu Sans", or Qt's default when the file is missing).
    QString GetFamily() const { return _family; }
    int GetPixelSize(int index) const;
    // The Qt font that draws text of height pixels (ascent + descent), and its ascent.
    QFont MakeQFont(float height, float& ascent) const;
    // The glyphs of the texts this font draws again and again.
    OruQtGlyphRuns& GetGlyphRuns() const { return *_glyphRuns; }
    // The shaper of Latin texts in a font made here (MakeQFont), kept for each pixel size.
    OruQtLatinShaper& GetLatinShaper(const QFont& font) const;
    // The pixels of the Latin texts this font draws again and again over one colour.
    OruQtTextImages& GetTextImages() const { return *_textImages; }

protected:
    OruQtFont();
    ~OruQtFont() override;

private:
    struct Entry {
        int pixelSize;
        float ascent, descent;
        QFont font;
        mutable OruQtLatinShaper* shaper = nullptr; // of font, found on the first measure
    };
    // The widths measured last, one slot per hash of (entry, text), for texts the Latin shaper
    // does not take: a view measures a text to lay it out and again to draw it, and shaping is the
    // dearest part of both.
    struct MeasuredText {
        int index = -1;
        std::u32string text;
        float width = 0;
    };
    static constexpr size_t kMeasuredSlots = 4096;
    QFont MakeFont(int pixelSize) const;
    float MeasureWidth(const OruUnicodeString& text, int index) const;

    QString _family;
    std::vector<Entry> _entries;
    mutable std::array<MeasuredText, kMeasuredSlots> _measured;
    std::unique_ptr<OruQtGlyphRuns> _glyphRuns;
    mutable std::vector<std::unique_ptr<OruQtLatinShaper>> _shapers;
    std::unique_ptr<OruQtTextImages> _textImages;
};
