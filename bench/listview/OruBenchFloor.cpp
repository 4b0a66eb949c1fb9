/*
 * Turns the primitives of a frame into a short list of rectangles, images and texts, and draws
 * that list. The constructor takes texts and icons straight from the primitives, but paints all
 * other shapes into an image and reads its pixels back as rectangles of one colour, so overlaps
 * and blending are settled before Draw runs. Draw then only walks the finished lists, and their
 * order matters: wide fills, narrow lines over them, icons, and texts last.
 */
#include "OruBenchFloor.h"

#include "OruQtFont.h"
#include "OruQtStrings.h"

#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {
// Clips and boxes are stored as left, top, right, bottom, while QRectF wants a width and a height.
QRectF ClipOf(const OruRenderPrimitive& p) {
    return QRectF(p.clip[0], p.clip[1], p.clip[2] - p.clip[0], p.clip[3] - p.clip[1]);
}

bool Inside(const OruRenderPrimitive& p, const QRectF& box) {
    return !p.clipped || ClipOf(p).contains(box);
}

// The width is set even when it is 0, which Qt draws as a cosmetic line one pixel wide.
QPen PenOf(const QColor& color, float width, bool dotted) {
    QPen pen(color);
    pen.setWidthF(width);
    pen.setStyle(dotted ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// A run of one colour along a pixel row: [x0, x1).
struct Run {
    int x0, x1;
    QRgb color;
};

// The shapes of the frame, all but its texts and icons, drawn as the painter render draws them.
QImage Shapes(const std::vector<OruRenderPrimitive>& primitives, const QColor& background,
              const QRect& frame) {
    QImage shapes(frame.size(), QImage::Format_ARGB32_Premultiplied);
    shapes.fill(background);
    QPainter painter(&shapes);
    for (const OruRenderPrimitive& p : primitives) {
        // An Image primitive without an image is passed over here and in the constructor, so it
        // leaves nothing in the floor.
        if (p.kind == OruRenderPrimitive::Text || p.kind == OruRenderPrimitive::Image)
            continue;
        if (p.clipped)
            painter.setClipRect(ClipOf(p));
        else
            painter.setClipping(false);
        painter.setRenderHint(QPainter::Antialiasing, p.antiAliasing != 0);
        QPolygonF points;
        // Coordinates come in x, y pairs. Testing i + 1 drops an odd last value and is right for
        // an empty list too, where size() - 1 would wrap round.
        for (size_t i = 0; i + 1 < p.pixels.size(); i += 2)
            points << QPointF(p.pixels[i], p.pixels[i + 1]);
        const QColor color(p.r, p.g, p.b, p.a);
        // Winding fill keeps areas that a polygon covers twice in the same direction filled, where
        // the odd-even rule would leave holes.
        if (p.kind == OruRenderPrimitive::Polygon) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawPolygon(points, Qt::WindingFill);
        } else {
            painter.setPen(PenOf(color, static_cast<float>(p.attributes.GetLineWidth()),
                                 p.attributes.IsDotted()));
            painter.setBrush(Qt::NoBrush);
            if (p.closed)
                painter.drawPolygon(points);
            else
                painter.drawPolyline(points);
        }
    }
    return shapes;
}
} // namespace

// Only the size of the frame is used: the shapes image starts at 0, 0, in the same coordinates as
// the primitives.
OruBenchFloor::OruBenchFloor(const std::vector<OruRenderPrimitive>& primitives,
                             const OruQtFont& font, const QColor& background, const QRect& frame) {
    std::map<float, int> fontIndex;
    for (const OruRenderPrimitive& p : primitives) {
        const QRectF box(p.box[0], p.box[1], p.box[2] - p.box[0], p.box[3] - p.box[1]);
        if (p.kind == OruRenderPrimitive::Text) {
            if (!Inside(p, box))
                ++_clippedTexts;
            float ascent = 0;
            // Made for each text, even when its height is already in fontIndex, because the ascent
            // is needed to get from the top of the box to the baseline.
            QFont qfont = font.MakeQFont(p.pixelHeight, ascent);
            auto it = fontIndex.find(p.pixelHeight);
            if (it == fontIndex.end()) {
                it = fontIndex.emplace(p.pixelHeight, static_cast<int>(_fonts.size())).first;
                _fonts.push_back(qfont);
            }
            Text text{QPointF(p.box[0], p.box[1] + ascent),
                      OruQtStrings::ToQString(p.text),
                      QColor(p.r, p.g, p.b, p.a),
                      it->second,
                      {},
                      {}};
            QTextLayout layout(text.text, qfont);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            // Wide enough that the text stays on the one line created here.
            line.setLineWidth(1e7);
            layout.endLayout();
            // Glyph runs are placed from the top of the layout, not from the baseline. Going up by
            // the line's ascent makes both ways of drawing in Draw put the text on the same
            // baseline.
            text.glyphsAt = text.baseline - QPointF(0, line.ascent());
            text.glyphs = layout.glyphRuns();
            _texts.push_back(text);
        } else if (p.kind == OruRenderPrimitive::Image && p.image) {
            const OruPixelImage* image = p.image;
            const int bytes = image->GetBytesPerPixel();
            const QImage::Format format = bytes == 3                 ? QImage::Format_RGB888
                                          : image->GetTransparency() ? QImage::Format_RGBA8888
                                                                     : QImage::Format_RGBX8888;
            // This view borrows the pixels of the image. The row length is passed because QImage
            // otherwise expects rows padded to 4 bytes, and 17 pixels of 3 bytes make 51. The
            // conversion to the premultiplied format below makes the copy that the floor keeps.
            QImage view(image->GetPixels(), image->GetWidth(), image->GetHeight(),
                        image->GetWidth() * bytes, format);
            if (format == QImage::Format_RGBX8888)
                view = view.convertToFormat(QImage::Format_RGB32);
            _images.push_back({QPointF(p.box[0], p.box[1]),
                               view.convertToFormat(QImage::Format_ARGB32_Premultiplied)});
        }
    }
    // Texts of one font and colour together, so that the pen and the font change least.
    std::stable_sort(_texts.begin(), _texts.end(), [](const Text& a, const Text& b) {
        // Texts change order between groups but keep it within one, so the result differs from the
        // frame only where texts of different groups overlap.
        return std::make_tuple(a.font, a.color.rgba()) < std::make_tuple(b.font, b.color.rgba());
    });

    // The shapes as rectangles of one colour. Along each row, a narrow run (a grid line) between
    // two runs of one colour is set apart and the colour around it flows over it; again, so that
    // lines beside lines go too. What stays is filled first, then the narrow runs, the last set
    // apart first; runs that repeat on the rows below are one rectangle.
    const QImage shapes = Shapes(primitives, background, frame);
    // For example, a row has W on [0, 50), A on [50, 51), B on [51, 52), A on [52, 53) and W on
    // [53, 100). Level 1 sets B apart and A becomes [50, 53); level 2 sets A apart, as it is 3
    // wide, and W becomes [0, 100). Drawing W, then A, then B gives the row back.
    constexpr int kNarrow = 3, kLevels = 3;
    struct Key {
        int level, x0, x1;
        QRgb color;
        bool operator<(const Key& o) const {
            return std::tie(level, x0, x1, color) < std::tie(o.level, o.x0, o.x1, o.color);
        }
    };
    // Rectangles that reach the row above, and those that reach this row, each with its index in
    // placed. Indexes stay good when placed grows, which pointers would not.
    std::map<Key, size_t> open, stillOpen;
    std::vector<std::pair<int, Fill>> placed; // level (0 for what stays), rectangle
    auto place = [&](int level, const Run& r, int y) {
        const Key key{level, r.x0, r.x1, r.color};
        auto it = open.find(key);
        if (it != open.end()) {
            // The same span, colour and level on the row above: its rectangle grows down by one
            // row.
            placed[it->second].second.rect.setBottom(y);
            stillOpen.insert(*it);
        } else {
            stillOpen.emplace(key, placed.size());
            placed.push_back({level, {QRect(r.x0, y, r.x1 - r.x0, 1), QColor::fromRgba(r.color)}});
        }
    };
    std::vector<Run> runs, merged;
    for (int y = 0; y < shapes.height(); ++y) {
        stillOpen.clear();
        const auto* line = reinterpret_cast<const QRgb*>(shapes.constScanLine(y));
        runs.clear();
        for (int x = 0; x < shapes.width();) {
            int end = x + 1;
            while (end < shapes.width() && line[end] == line[x])
                ++end;
            runs.push_back({x, end, line[x]});
            x = end;
        }
        for (int level = 1; level <= kLevels; ++level) {
            merged.clear();
            for (size_t i = 0; i < runs.size(); ++i) {
                // A run needs a neighbour on both sides, so one at either end of the row is never
                // set apart.
                const bool narrow = i + 1 < runs.size() && !merged.empty() &&
                                    runs[i].x1 - runs[i].x0 <= kNarrow &&
                                    merged.back().color == runs[i + 1].color;
                if (narrow) {
                    place(level, runs[i], y);
                    merged.back().x1 = runs[i + 1].x1;
                    // The run after the narrow one is already part of merged.back(), so it is
                    // skipped.
                    ++i;
                } else if (!merged.empty() && merged.back().color == runs[i].color) {
                    merged.back().x1 = runs[i].x1;
                } else {
                    merged.push_back(runs[i]);
                }
            }
            runs.swap(merged);
        }
        for (const Run& r : runs)
            place(0, r, y);
        // A rectangle not continued on this row drops out here; the same run further down starts a
        // new one.
        open.swap(stillOpen);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        // Level 0 sorts as 0, level 3 as 1, level 2 as 2 and level 1 as 3. A run set apart early
        // lies on top of those set apart later, which flowed over its place.
        return (a.first == 0 ? 0 : kLevels + 1 - a.first) <
               (b.first == 0 ? 0 : kLevels + 1 - b.first);
    });
    for (const auto& [level, fill] : placed)
        (level == 0 ? _fills : _lines).push_back(fill);
}

// Sets no clip and does not put back the font and pen it changes, so the caller must do so if it
// needs them.
void OruBenchFloor::Draw(QPainter& painter, bool glyphRuns) const {
    for (const Fill& f : _fills)
        painter.fillRect(f.rect, f.color);
    for (const Fill& l : _lines)
        painter.fillRect(l.rect, l.color);
    for (const Image& i : _images)
        painter.drawImage(i.at, i.image);
    int font = -1;
    QRgb pen = 0;
    // Needed because the starting pen value 0 is itself a colour, fully transparent black, that a
    // first text could have.
    bool penSet = false;
    for (const Text& t : _texts) {
        if (t.font != font)
            painter.setFont(_fonts[static_cast<size_t>(font = t.font)]);
        if (!penSet || t.color.rgba() != pen)
            painter.setPen(t.color), pen = t.color.rgba(), penSet = true;
        if (glyphRuns)
            for (const QGlyphRun& run : t.glyphs)
                painter.drawGlyphRun(t.glyphsAt, run);
        else
            painter.drawText(t.baseline, t.text);
    }
}
