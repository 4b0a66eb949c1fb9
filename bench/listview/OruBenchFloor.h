// The floor of a frame: the least QPainter work that draws the pixels of a frame of ours, worked
// out beforehand from the primitives the frame emitted (caught by a recording render), so that
// drawing it is painter work and nothing else: the frame's shapes as fills of one colour each
// (bands along the rows, the grid as long narrow lines drawn over them, translucent colours
// already blended), each icon once in the image's own format, each text once at its baseline,
// the font and pen set only when they change, no state saves.
#pragma once

#include "OruRenderPrimitive.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>

#include <vector>

class OruQtFont;
class QPainter;

class OruBenchFloor {
public:
    // The primitives of one frame, in the order they were emitted, over a background colour.
    OruBenchFloor(const std::vector<OruRenderPrimitive>& primitives, const OruQtFont& font,
                  const QColor& background, const QRect& frame);

    // glyphRuns draws each text from its glyphs shaped beforehand, as a view that keeps the glyphs
    // of what it drew before would.
    void Draw(QPainter& painter, bool glyphRuns = false) const;

    // What the floor draws.
    int CountFills() const { return static_cast<int>(_fills.size()); }
    int CountLines() const { return static_cast<int>(_lines.size()); }
    int CountTexts() const { return static_cast<int>(_texts.size()); }
    int CountImages() const { return static_cast<int>(_images.size()); }
    // Texts that went past their clip in our frame (drawn whole here).
    int CountClippedTexts() const { return _clippedTexts; }

private:
    struct Fill {
        QRect rect;
        QColor color;
    };
    struct Text {
        QPointF baseline;
        QString text;
        QColor color;
        int font;         // index into _fonts
        QPointF glyphsAt; // where the glyph runs go
        QList<QGlyphRun> glyphs;
    };
    struct Image {
        QPointF at;
        QImage image;
    };

    std::vector<Fill> _fills;
    std::vector<Fill> _lines;
    std::vector<Text> _texts;
    std::vector<Image> _images;
    std::vector<QFont> _fonts;
    int _clippedTexts = 0;
};
