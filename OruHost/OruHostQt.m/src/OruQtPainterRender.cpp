#include "OruQtPainterRender.h"
#include "OruQtDeferredClear.h"
#include "OruQtDirectPixels.h"
#include "OruQtFont.h"
#include "OruQtGlyphRuns.h"
#include "OruQtKeptImages.h"
#include "OruQtLatinShaper.h"
#include "OruQtRects.h"
#include "OruQtSolidAreas.h"
#include "OruQtTextImages.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {
QPolygonF Points(const OruRenderPrimitive& p) {
    QPolygonF polygon;
    polygon.reserve(p.GetPointCount());
    for (size_t i = 0; i + 1 < p.pixels.size(); i += 2)
        polygon << QPointF(p.pixels[i], p.pixels[i + 1]);
    return polygon;
}

// QPainter hands a blended fill of about 96 rows or more to its thread pool; for the narrow, tall
// translucent rectangles of scroll bars the hand-off costs more than the fill. Such a rectangle is
// filled in bands of whole pixel rows, which touch exactly the pixels of the whole.
constexpr float kBlendBandRows = 64;

// The rectangle of four points along the axes.
bool IsRectangle(const OruRenderPrimitive& p, QRectF& rect) {
    if (p.pixels.size() != 8)
        return false;
    const float* v = p.pixels.data();
    const bool horizontalFirst = v[1] == v[3] && v[2] == v[4] && v[5] == v[7] && v[6] == v[0];
    const bool verticalFirst = v[0] == v[2] && v[3] == v[5] && v[4] == v[6] && v[7] == v[1];
    if (!horizontalFirst && !verticalFirst)
        return false;
    rect = QRectF(QPointF(std::min(v[0], v[4]), std::min(v[1], v[5])),
                  QPointF(std::max(v[0], v[4]), std::max(v[1], v[5])));
    return true;
}

// The pixels an aliased fill of a rectangle covers, to be filled in one go: those whose centre
// lies inside, as the painter's rasterizer decides, wherever the edges fall (a label box as wide
// as its text). An edge on or next to a pixel centre is left to the rasterizer, whose choice
// there depends on the other edges.
bool CoveredPixels(const QRectF& rect, QRect& pixels) {
    const auto nearCentre = [](qreal v) { return std::fabs(v - std::floor(v) - 0.5) < 1.0 / 128; };
    if (nearCentre(rect.left()) || nearCentre(rect.top()) || nearCentre(rect.right()) ||
        nearCentre(rect.bottom()))
        return false;
    const auto edge = [](qreal v) { return static_cast<int>(std::floor(v + 0.5)); };
    pixels = QRect(QPoint(edge(rect.left()), edge(rect.top())),
                   QPoint(edge(rect.right()) - 1, edge(rect.bottom()) - 1));
    return !pixels.isEmpty();
}

// An outlined rectangle of one-pixel aliased solid lines, at least two pixels each way: the
// pixels of its four sides, each once (its corners too). A side at x draws pixel column floor(x)
// (a row likewise), wherever the corners fall.
bool AsPixelOutline(const OruRenderPrimitive& p, QRect& pixels) {
    QRectF rect;
    if (!p.closed || p.antiAliasing || p.attributes.IsDotted() || p.attributes.GetLineWidth() > 1 ||
        !IsRectangle(p, rect) || rect.width() < 2 || rect.height() < 2)
        return false;
    pixels = QRect(
        QPoint(static_cast<int>(std::floor(rect.left())), static_cast<int>(std::floor(rect.top()))),
        QPoint(static_cast<int>(std::floor(rect.right())),
               static_cast<int>(std::floor(rect.bottom()))));
    return true;
}

// A one-pixel aliased line along an axis, a pixel long at least: the pen draws the pixels from
// column floor(x0) to floor(x1) on row floor(y) (a vertical line likewise), a dotted pen every
// third of them from the first end. The ends come back in drawing order.
bool AsPixelRun(const OruRenderPrimitive& p, QPoint& from, QPoint& to) {
    if (p.closed || p.antiAliasing || p.pixels.size() != 4 || p.attributes.GetLineWidth() > 1)
        return false;
    const float* v = p.pixels.data();
    const bool horizontal = v[1] == v[3] && std::fabs(v[0] - v[2]) >= 1;
    const bool vertical = v[0] == v[2] && std::fabs(v[1] - v[3]) >= 1;
    if (!horizontal && !vertical)
        return false;
    const auto pixel = [](float x, float y) {
        return QPoint(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    };
    from = pixel(v[0], v[1]);
    to = pixel(v[2], v[3]);
    return true;
}

// The pixels from one end of a run to the other, both included.
QRect RunBox(const QPoint& from, const QPoint& to) {
    return QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                 QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
}

// The part inside shown of a dotted run along an axis, its dots where the whole run puts them
// (every third pixel from the first end): from moves on to the first dot inside, to back to the
// last pixel inside. False when no dot lies inside.
bool CutDottedRun(QPoint& from, QPoint& to, const QRect& shown) {
    const auto sign = [](int d) { return (d > 0) - (d < 0); };
    const QPoint step(sign(to.x() - from.x()), sign(to.y() - from.y()));
    const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    int first = 0, last = length; // steps from the first end
    const auto within = [&](int start, int s, int low, int high) {
        if (s == 0) {
            if (start < low || start > high)
                last = -1;
            return;
        }
        first = std::max(first, s > 0 ? low - start : start - high);
        last = std::min(last, s > 0 ? high - start : start - low);
    };
    within(from.x(), step.x(), shown.left(), shown.right());
    within(from.y(), step.y(), shown.top(), shown.bottom());
    first = (first + 2) / 3 * 3;
    if (first > last)
        return false;
    to = from + step * last;
    from += step * first;
    return true;
}

QRectF ClipRect(const OruRenderPrimitive& p) {
    return QRectF(QPointF(p.clip[0], p.clip[1]), QPointF(p.clip[2], p.clip[3]));
}

// Whether the primitive draws all of pixels, a rectangle that is not empty, inside its clip:
// ClipRect(p).contains(QRectF(pixels)) without the calls into QtCore, asked for most primitives.
bool ClipHolds(const OruRenderPrimitive& p, const QRect& pixels) {
    if (!p.clipped)
        return true;
    const auto spans = [](double a, double b, int from, int length) {
        const double low = std::min(a, b), high = std::max(a, b);
        return low != high && length > 0 && from >= low && from + double(length) <= high;
    };
    return spans(p.clip[0], p.clip[2], pixels.x(), pixels.width()) &&
           spans(p.clip[1], p.clip[3], pixels.y(), pixels.height());
}

// Cuts pixels to the primitive's clip where the painter's choice is plain: a pixel wholly inside
// the clip is drawn, one wholly outside is not, and the painter rounds an edge between pixels
// its own way. False, pixels as they were, where pixels reach a pixel the clip's edge cuts.
bool CutByClip(const OruRenderPrimitive& p, QRect& pixels) {
    for (float edge : p.clip)
        if (!(std::fabs(edge) < 1e7f))
            return false;
    if (p.clip[2] < p.clip[0] || p.clip[3] < p.clip[1])
        return false;
    const auto low = [](float v) { return static_cast<int>(std::floor(v)); };
    const auto high = [](float v) { return static_cast<int>(std::ceil(v)); };
    const QRect inside(QPoint(high(p.clip[0]), high(p.clip[1])),
                       QPoint(low(p.clip[2]) - 1, low(p.clip[3]) - 1));
    const QRect touched(QPoint(low(p.clip[0]), low(p.clip[1])),
                        QPoint(high(p.clip[2]) - 1, high(p.clip[3]) - 1));
    const QRect cut = OruQtRects::Intersected(pixels, inside);
    if (cut != OruQtRects::Intersected(pixels, touched))
        return false;
    pixels = cut;
    return true;
}

// The pixels a primitive may touch: its box or its points, with room for pen widths and
// anti-aliased edges, inside its clip.
QRect Touched(const OruRenderPrimitive& p) {
    QRectF r;
    if (p.kind == OruRenderPrimitive::Text || p.kind == OruRenderPrimitive::Image) {
        r = QRectF(QPointF(p.box[0], p.box[1]), QPointF(p.box[2], p.box[3])).adjusted(-3, -3, 3, 3);
    } else {
        if (p.pixels.size() < 2)
            return QRect();
        float x0 = p.pixels[0], x1 = x0, y0 = p.pixels[1], y1 = y0;
        for (size_t i = 0; i + 1 < p.pixels.size(); i += 2) {
            x0 = std::min(x0, p.pixels[i]), x1 = std::max(x1, p.pixels[i]);
            y0 = std::min(y0, p.pixels[i + 1]), y1 = std::max(y1, p.pixels[i + 1]);
        }
        const float margin = static_cast<float>(std::max(p.attributes.GetLineWidth(), 1)) + 2;
        r = QRectF(QPointF(x0 - margin, y0 - margin), QPointF(x1 + margin, y1 + margin));
    }
    if (p.clipped)
        r &= ClipRect(p);
    return OruQtRects::Aligned(r);
}

// The four sides of an outline as whole-pixel rectangles, each pixel once (the corners too).
std::array<QRect, 4> OutlineSides(const QRect& r) {
    std::array<QRect, 4> sides = {QRect(r.left(), r.top(), r.width(), 1),
                                  QRect(r.left(), r.bottom(), r.width(), 1), QRect(), QRect()};
    if (r.height() > 2) {
        sides[2] = QRect(r.left(), r.top() + 1, 1, r.height() - 2);
        sides[3] = QRect(r.right(), r.top() + 1, 1, r.height() - 2);
    }
    return sides;
}

using OruQtRects::Contains;

void FillInBands(QPainter& painter, const QRectF& rect) {
    for (float top = rect.top(); top < rect.bottom();) {
        const float bottom = std::min<float>(std::floor(top) + kBlendBandRows, rect.bottom());
        const QPointF band[] = {
            {rect.left(), top}, {rect.right(), top}, {rect.right(), bottom}, {rect.left(), bottom}};
        painter.drawPolygon(band, 4, Qt::WindingFill);
        top = bottom;
    }
}
} // namespace

OruQtPainterRender::OruQtPainterRender(QPainter& painter) : _painter(painter) {
    _painter.save();
    _callerClipping = _painter.hasClipping();
    if (_callerClipping)
        _callerClip = _painter.clipRegion();
    // Texts are smooth whatever the viewer's mode for lines.
    _painter.setRenderHint(QPainter::TextAntialiasing, true);
}

OruQtPainterRender::~OruQtPainterRender() {
    if (_clear)
        _clear->Finish();
    _painter.restore();
}

void OruQtPainterRender::SetFreshBackground(const QColor& background) {
    _clear.reset();
    _solid.reset();
    _direct = nullptr;
    QPaintDevice* device = _painter.device();
    if (!device || device->devType() != QInternal::Image || _callerClipping ||
        !_painter.worldTransform().isIdentity() || _painter.opacity() != 1.0 ||
        _painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        background.alpha() != 255)
        return;
    auto* image = static_cast<QImage*>(device);
    _solid = std::make_unique<OruQtSolidAreas>(*image, background);
    if (OruQtDirectPixels::Writable(*image)) {
        _direct = image;
        _directRect = image->rect();
    }
}

bool OruQtPainterRender::ClearLater(const QColor& background) {
    SetFreshBackground(background);
    // The late fill is written straight into the image.
    if (!_direct) {
        _solid.reset();
        return false;
    }
    _clear = std::make_unique<OruQtDeferredClear>(*_direct, background.rgb());
    return true;
}

QRect OruQtPainterRender::InsideClip(const OruRenderPrimitive& p, const QRect& rect) const {
    return p.clipped ? OruQtRects::Intersected(rect, _clipPixels) : rect;
}

void OruQtPainterRender::Prepare(const QRect& pixels) {
    if (_clear)
        _clear->Prepare(pixels);
}

void OruQtPainterRender::FillPixels(const OruRenderPrimitive& p, const QRect& pixels, QRgb color) {
    if (FillRectangle(p, pixels, color))
        return;
    // Pixels all outside the clip (a list's rows below its window) have nothing to draw.
    const QRect inside = InsideClip(p, pixels);
    if (inside.isEmpty())
        return;
    Prepare(inside);
    _painter.fillRect(pixels, QColor::fromRgba(color));
    if (_solid)
        _solid->Touch(inside);
}

void OruQtPainterRender::FillOutline(const OruRenderPrimitive& p, const QRect& box, QRgb color) {
    // The sides lie inside the box: one clip test holds for the four.
    const bool known = _solid && ClipHolds(p, box);
    // Most often (a cell's frame over its fill) all four sides lie over one known colour, and
    // are blended once and written in one go.
    QRgb under = 0;
    if (known && (qAlpha(color) == 255 || _solid->ColourOfOutline(box, under))) {
        const QRgb opaque = qAlpha(color) == 255 ? color : _solid->Over(color, under);
        // A side that leaves the known colour as it is has nothing to draw (see BlendOver).
        if (qAlpha(color) != 255 && opaque == under)
            return;
        const bool direct = _direct && Contains(_directRect, box);
        Prepare(box);
        if (direct)
            OruQtDirectPixels::Outline(*_direct, box, opaque);
        for (const QRect& side : OutlineSides(box)) {
            if (side.isEmpty())
                continue;
            if (!direct)
                _painter.fillRect(side, QColor::fromRgb(opaque));
            _solid->Fill(side, opaque);
        }
        return;
    }
    for (const QRect& side : OutlineSides(box)) {
        if (side.isEmpty())
            continue;
        if (known)
            FillKnown(side, color);
        else
            FillPixels(p, side, color);
    }
}

QImage* OruQtPainterRender::DirectImage(const OruRenderPrimitive& p, const QRect& box) const {
    return _direct && !box.isEmpty() && Contains(_directRect, box) && ClipHolds(p, box) ? _direct
                                                                                        : nullptr;
}

void OruQtPainterRender::WriteFill(const QRect& pixels, QRgb opaque) {
    Prepare(pixels);
    if (_direct && OruQtDirectPixels::WorthIt(pixels) && Contains(_directRect, pixels))
        OruQtDirectPixels::Fill(*_direct, pixels, opaque);
    else
        _painter.fillRect(pixels, QColor::fromRgb(opaque));
}

bool OruQtPainterRender::WriteDots(const OruRenderPrimitive& p, const QPoint& from,
                                   const QPoint& to, QRgb color) {
    if (!_direct || qAlpha(color) != 255)
        return false;
    QRect shown = RunBox(from, to);
    if (DirectImage(p, shown)) {
        Prepare(shown);
        OruQtDirectPixels::Dots(*_direct, from, to, color); // opaque: the same in the formats
        _solid->Touch(shown);
        return true;
    }
    // A run that leaves its clip or the image (a connector to a last child far below, a row
    // half shown at the bottom) keeps the dots inside, where a clip's edge is plain.
    if (!ClipHolds(p, shown) && !CutByClip(p, shown))
        return false;
    shown &= _directRect;
    if (shown.isEmpty())
        return true; // nothing of it shows
    // From a first end outside the image the painter starts the dots afresh at its edge.
    if (!_directRect.contains(from))
        return false;
    QPoint first = from, last = to;
    if (!CutDottedRun(first, last, shown))
        return true; // no dot falls inside
    Prepare(RunBox(first, last));
    OruQtDirectPixels::Dots(*_direct, first, last, color);
    _solid->Touch(RunBox(first, last));
    return true;
}

bool OruQtPainterRender::FillRectangle(const OruRenderPrimitive& p, const QRect& pixels,
                                       QRgb color) {
    if (pixels.isEmpty())
        return true;
    if (!_solid || !ClipHolds(p, pixels))
        return false;
    FillKnown(pixels, color);
    return true;
}

void OruQtPainterRender::FillKnown(const QRect& pixels, QRgb color) {
    if (qAlpha(color) == 255) {
        WriteFill(pixels, color);
        _solid->Fill(pixels, color);
        return;
    }
    QRgb under = 0;
    if (_solid->ColourOf(pixels, under)) {
        BlendOver(pixels, color, under);
        return;
    }
    // Over several colours (a scroll bar's track beside a header and the background): band by
    // band, each of the solid areas' rows of tiles, blended once where it is over one known colour
    // and by the painter elsewhere.
    constexpr int kBand = OruQtSolidAreas::kTileHeight;
    for (int top = pixels.top(); top <= pixels.bottom();) {
        const int bottom = std::min(pixels.bottom(), (top / kBand + 1) * kBand - 1);
        const QRect band(QPoint(pixels.left(), top), QPoint(pixels.right(), bottom));
        if (_solid->ColourOf(band, under)) {
            BlendOver(band, color, under);
        } else {
            Prepare(band);
            if (!BlendDirect(band, color))
                _painter.fillRect(band, QColor::fromRgba(color));
            _solid->Touch(band);
        }
        top = bottom + 1;
    }
}

bool OruQtPainterRender::BlendDirect(const QRect& pixels, QRgb color) {
    // One pixel at a time: worth it over the painter's set-up for a side of a frame over a text
    // (a tree's label box), not for a fill.
    constexpr qsizetype kMaxPixels = 48;
    if (!_direct || static_cast<qsizetype>(pixels.width()) * pixels.height() > kMaxPixels ||
        !Contains(_directRect, pixels))
        return false;
    return OruQtDirectPixels::Blend(*_direct, pixels, OruQtSolidAreas::SourceOf(color));
}

void OruQtPainterRender::BlendOver(const QRect& pixels, QRgb color, QRgb under) {
    const QRgb blended = _solid->Over(color, under);
    // A translucent fill that leaves the known colour as it is (a tree's label box in the
    // background colour over the background) has nothing to draw. Such an area is still kept as
    // a fill, which spares what is drawn over it (a cell's text and frame) a look through the
    // tiles; a line is not: nothing is drawn over it.
    if (blended != under)
        WriteFill(pixels, blended);
    if (blended != under || (pixels.width() > 1 && pixels.height() > 1))
        _solid->Fill(pixels, blended);
}

void OruQtPainterRender::ApplyClip(const OruRenderPrimitive& p) {
    if (!p.clipped) {
        if (_clipped) {
            if (_callerClipping)
                _painter.setClipRegion(_callerClip);
            else
                _painter.setClipping(false);
            _clipped = false;
        }
        return;
    }
    const std::array<float, 4> clip{p.clip[0], p.clip[1], p.clip[2], p.clip[3]};
    if (_clipped && clip == _clip)
        return;
    // Like a clip set on a saved painter: the primitive's clip stands in for the caller's.
    _painter.setClipRect(QRectF(clip[0], clip[1], clip[2] - clip[0], clip[3] - clip[1]));
    _clipped = true;
    _clip = clip;
    _clipPixels = OruQtRects::Aligned(ClipRect(p));
}

void OruQtPainterRender::ApplyAntiAliasing(bool on) {
    if (_antiAliasing == static_cast<int>(on))
        return;
    _painter.setRenderHint(QPainter::Antialiasing, on);
    _antiAliasing = on;
}

void OruQtPainterRender::Emit(const OruRenderPrimitive& p) {
    ApplyClip(p);
    ApplyAntiAliasing(p.antiAliasing != 0);
    const QRgb rgba = qRgba(p.r, p.g, p.b, p.a);
    const QColor color(p.r, p.g, p.b, p.a);
    // What the primitive drew over, when it is not just its pixels in one known colour.
    std::optional<QRect> touched;
    switch (p.kind) {
    case OruRenderPrimitive::Polyline: {
        if (QRect box; AsPixelOutline(p, box)) {
            FillOutline(p, box, rgba);
            break;
        }
        if (QPoint from, to; AsPixelRun(p, from, to)) {
            if (!p.attributes.IsDotted()) {
                FillPixels(p, RunBox(from, to), rgba);
                break;
            }
            if (WriteDots(p, from, to, rgba))
                break;
        }
        touched = Touched(p);
        Prepare(*touched);
        QPen pen(color);
        pen.setWidthF(p.attributes.GetLineWidth());
        pen.setStyle(p.attributes.IsDotted() ? Qt::DotLine : Qt::SolidLine);
        // Square ends and mitred corners: a line covers the pixels of both its end points.
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        _painter.setPen(pen);
        _painter.setBrush(Qt::NoBrush);
        if (p.closed)
            _painter.drawPolygon(Points(p));
        else
            _painter.drawPolyline(Points(p));
        break;
    }
    case OruRenderPrimitive::Polygon: {
        QRectF rect;
        const bool rectangle = IsRectangle(p, rect);
        QRect pixels;
        const bool covered = rectangle && CoveredPixels(rect, pixels);
        if (covered && FillRectangle(p, pixels, rgba))
            break;
        const bool inBands = rectangle && p.a != 255 && rect.height() > kBlendBandRows;
        if (covered && !inBands) {
            touched = InsideClip(p, pixels);
            if (!touched->isEmpty()) { // else all outside the clip
                Prepare(*touched);
                _painter.fillRect(pixels, color);
            }
            break;
        }
        touched = Touched(p);
        Prepare(*touched);
        _painter.setPen(Qt::NoPen);
        _painter.setBrush(color);
        if (inBands)
            FillInBands(_painter, rect);
        else
            _painter.drawPolygon(Points(p), Qt::WindingFill);
        break;
    }
    case OruRenderPrimitive::Text:
        touched = EmitText(p, color);
        break;
    case OruRenderPrimitive::Image:
        touched = EmitImage(p);
        break;
    }
    if (_solid && touched)
        _solid->Touch(*touched);
}

QRect OruQtPainterRender::EmitText(const OruRenderPrimitive& p, const QColor& color) {
    auto* font = dynamic_cast<OruQtFont*>(GetFont());
    if (!font)
        font = OruQtFont::GetShared();
    if (!font)
        return QRect();
    if (font != _font || p.pixelHeight != _fontHeight) {
        _qfont = font->MakeQFont(p.pixelHeight, _fontAscent);
        _painter.setFont(_qfont);
        _shaper = &font->GetLatinShaper(_qfont);
        _font = font;
        _fontHeight = p.pixelHeight;
    }
    const QPointF baseline(p.box[0], p.box[1] + _fontAscent);
    const OruQtLatinShaper::Run* run = _shaper->Shape(p.text.Std());
    if (!run) {
        // Glyphs of other scripts may reach further from the box than Touched allows for.
        const float reach = p.pixelHeight;
        Prepare(InsideClip(p, QRectF(QPointF(p.box[0] - reach, p.box[1] - reach),
                                     QPointF(p.box[2] + reach, p.box[3] + reach))
                                  .toAlignedRect()));
        if (!BlendLaidOut(p, *font, baseline, color)) {
            _painter.setPen(color);
            font->GetGlyphRuns().Draw(_painter, _qfont, p.pixelHeight, baseline, p.text);
        }
        return Touched(p);
    }
    const QRect ink = OruQtLatinShaper::Ink(*run, baseline);
    Prepare(InsideClip(p, ink));
    QRgb under = 0;
    if (_solid && !ink.isEmpty() && ClipHolds(p, ink) && _solid->ColourOf(ink, under)) {
        // The text images set the pen only when they draw glyphs.
        font->GetTextImages().Draw(_painter, DirectImage(p, ink), _solid->GetFormat(), *_shaper,
                                   *run, p.text.Std(), baseline, ink, color, under);
        return InsideClip(p, ink);
    }
    QRect inside;
    QImage* target = TextTarget(p, ink, inside);
    if (target && inside.isEmpty())
        return QRect(); // all of it clipped
    if (!target || !_shaper->Blend(*target, inside, baseline, *run, color.rgba())) {
        _painter.setPen(color);
        _shaper->Draw(_painter, baseline, *run);
    }
    return InsideClip(p, ink);
}

QImage* OruQtPainterRender::TextTarget(const OruRenderPrimitive& p, const QRect& ink,
                                       QRect& inside) const {
    inside = ink;
    if (!_solid || ink.isEmpty())
        return nullptr;
    if (QImage* image = DirectImage(p, ink))
        return image;
    if (!_direct || !p.clipped || !CutByClip(p, inside))
        return nullptr;
    inside &= _directRect;
    return _direct;
}

bool OruQtPainterRender::BlendLaidOut(const OruRenderPrimitive& p, OruQtFont& font,
                                      const QPointF& baseline, const QColor& color) {
    if (!_solid || color.alpha() != 255)
        return false;
    qreal ascent = 0;
    const QGlyphRun* run = font.GetGlyphRuns().Laid(_qfont, p.pixelHeight, p.text, ascent);
    if (!run)
        return false;
    const QPointF origin(baseline.x(), baseline.y() - ascent);
    QRect inside;
    QImage* target = TextTarget(p, _shaper->Ink(*run, origin), inside);
    return target &&
           (inside.isEmpty() || _shaper->Blend(*target, inside, origin, *run, color.rgba()));
}

QRect OruQtPainterRender::EmitImage(const OruRenderPrimitive& p) {
    const OruPixelImage* image = p.image;
    if (!image || image->GetWidth() < 1 || image->GetHeight() < 1)
        return QRect();
    // Written straight into the image where it can, at the pixel the painter rounds its corner
    // to.
    const QRect pixels(
        QPoint(qRound(static_cast<qreal>(p.box[0])), qRound(static_cast<qreal>(p.box[1]))),
        QSize(image->GetWidth(), image->GetHeight()));
    if (QImage* target = OruQtDirectPixels::WorthIt(pixels) ? DirectImage(p, pixels) : nullptr) {
        Prepare(pixels);
        // Over one known colour (an icon over its cell's fill), as kept from an earlier draw.
        QRgb under = 0;
        if (_solid->ColourOf(pixels, under) &&
            OruQtKeptImages::ForThread().Draw(*target, pixels.topLeft(), *image, under))
            return pixels;
        if (OruQtDirectPixels::Draw(*target, pixels.topLeft(), *image))
            return pixels;
    }
    int bytes = image->GetBytesPerPixel();
    QImage::Format format = bytes == 3                 ? QImage::Format_RGB888
                            : image->GetTransparency() ? QImage::Format_RGBA8888
                                                       : QImage::Format_RGBX8888;
    QImage view(image->GetPixels(), image->GetWidth(), image->GetHeight(),
                image->GetWidth() * bytes, format);
    if (format == QImage::Format_RGBX8888) // the alpha bytes are to be ignored, not trusted
        view = view.convertToFormat(QImage::Format_RGB32);
    const QPointF at(p.box[0], p.box[1]);
    // Its pixels, and the next ones where it lies between pixels.
    const QRect touched = InsideClip(p, QRectF(at, QSizeF(view.size())).toAlignedRect());
    Prepare(touched);
    _painter.drawImage(at, view);
    return touched;
}
