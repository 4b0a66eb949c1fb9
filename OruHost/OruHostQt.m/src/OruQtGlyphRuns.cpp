/*
 * Draws repeated texts from kept glyph runs instead of laying them out again. Draw only notes a
 * text the first time, lays it out and keeps its runs the second, and replays them from then on;
 * Laid keeps them at once. Both share one map keyed by height and text but not by font, so a given
 * height must come with the same font each time.
 */
#include "OruQtGlyphRuns.h"
#include "OruQtStrings.h"

#include <QPainter>
#include <QTextLayout>

#include <functional>

namespace {
// Below the right-to-left and complex scripts: one glyph a character, no reordering.
bool IsSimple(const std::u32string& text) {
    for (char32_t c : text)
        if (c >= 0x0590)
            return false;
    return true;
}
} // namespace

size_t OruQtGlyphRuns::KeyHash::operator()(const Key& k) const {
    return std::hash<std::u32string>()(k.text) ^ std::hash<float>()(k.height) * 0x9E3779B9u;
}

void OruQtGlyphRuns::Clear() {
    std::unordered_map<Key, Entry, KeyHash>().swap(_texts); // its buckets too
    _kept = 0;
}

void OruQtGlyphRuns::Draw(QPainter& painter, const QFont& font, float height,
                          const QPointF& baseline, const OruUnicodeString& text) {
    if (!IsSimple(text.Std())) {
        painter.drawText(baseline, OruQtStrings::ToQString(text));
        return;
    }
    // Emptied before the lookup, since clearing afterwards would destroy the entry in use.
    if (_texts.size() >= kMaxTexts)
        Clear();
    Entry& entry = _texts[Key{height, text.Std()}];
    if (entry.kept) {
        // Run positions count from the top of the laid-out line: with the baseline at 40 and an
        // ascent of 12, the runs are drawn from 28.
        for (const QGlyphRun& run : entry.runs)
            painter.drawGlyphRun(QPointF(baseline.x(), baseline.y() - entry.ascent), run);
        return;
    }
    const QString string = OruQtStrings::ToQString(text);
    if (!entry.seen) { // the first time: remembered, drawn as usual
        entry.seen = true;
        painter.drawText(baseline, string);
        return;
    }
    Keep(entry, string, font);
    for (const QGlyphRun& run : entry.runs)
        painter.drawGlyphRun(QPointF(baseline.x(), baseline.y() - entry.ascent), run);
}

const QGlyphRun* OruQtGlyphRuns::Laid(const QFont& font, float height, const OruUnicodeString& text,
                                      qreal& ascent) {
    if (!IsSimple(text.Std()))
        return nullptr;
    if (_texts.size() >= kMaxTexts)
        Clear();
    Entry& entry = _texts[Key{height, text.Std()}];
    if (!entry.kept) {
        entry.seen = true;
        Keep(entry, OruQtStrings::ToQString(text), font);
    }
    ascent = entry.ascent;
    // The pointer lasts until the map is next cleared. A layout of no run or of several gives
    // null, as no single run holds the text.
    return entry.runs.size() == 1 ? &entry.runs[0] : nullptr;
}

void OruQtGlyphRuns::Keep(Entry& entry, const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e7); // one line, however long
    layout.endLayout();
    entry.ascent = line.ascent();
    entry.runs = layout.glyphRuns();
    entry.kept = true;
    ++_kept;
}
