// The shaped glyphs of texts drawn again and again (a hover or a selection repaints the same
// rows): a text's glyph runs are kept the second time it is drawn in one font and drawn from then
// on without shaping it again; the first time it is drawn as usual. A text to be blended from its
// glyphs' masks (Laid) is laid out and kept at once. Only texts of left-to-right alphabets are
// kept, where the runs draw exactly the pixels of drawText. Bounded: emptied when full.
#pragma once

#include "OruHostQtExport.h"
#include "OruUnicodeString.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>

#include <string>
#include <unordered_map>

class QPainter;
class QPointF;

class ORUHOSTQT_API OruQtGlyphRuns {
public:
    // Draws the text with its left end on the baseline point, in the painter's pen and font,
    // which must be font (its entry height the key of the text's runs).
    void Draw(QPainter& painter, const QFont& font, float height, const QPointF& baseline,
              const OruUnicodeString& text);
    // The text's glyph run, laid out once and kept, its origin ascent above the baseline; null
    // for a text of other scripts or one laid out in several runs.
    const QGlyphRun* Laid(const QFont& font, float height, const OruUnicodeString& text,
                          qreal& ascent);
    size_t CountKept() const { return _kept; }
    void Clear();

private:
    struct Entry {
        bool seen = false, kept = false;
        qreal ascent = 0;
        QList<QGlyphRun> runs;
    };
    struct Key {
        float height;
        std::u32string text;
        bool operator==(const Key& o) const { return height == o.height && text == o.text; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    static constexpr size_t kMaxTexts = 8192;
    // Lays the entry's text out and keeps its runs.
    void Keep(Entry& entry, const QString& text, const QFont& font);

    std::unordered_map<Key, Entry, KeyHash> _texts;
    size_t _kept = 0;
};
