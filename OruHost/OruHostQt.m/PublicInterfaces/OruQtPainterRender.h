// The drawing render on a QPainter: every primitive in the resolved colour of its attributes,
// inside its clip, with or without anti-aliasing as the viewer says. Polylines take the
// attributes' line width and dotted type; texts use the viewer's font (DejaVu Sans when it is an
// OruQtFont); images are drawn one pixel per pixel, with their alpha when transparent.
// The painter's state is saved once for the whole render and given back as it was when the render
// goes; between primitives only what changes is set again (clip, anti-aliasing, font). A Latin
// text is drawn from the glyphs of the font's Latin shaper (OruQtLatinShaper), or, drawn again
// over one known colour, from the image of it its font kept (OruQtTextImages); another text drawn
// again, from the glyphs its font kept (OruQtGlyphRuns). On a fresh image, an opaque text inside
// its clip (or plainly cut by it) is blended straight into the image from its glyphs' masks
// (OruQtGlyphMasks), the painter's pixels without its set-up for each glyph run.
#pragma once

#include "OruDrawRender.h"
#include "OruHostQtExport.h"

#include <QColor>
#include <QFont>
#include <QRegion>
#include <array>
#include <memory>

class OruQtFont;
class OruQtDeferredClear;
class OruQtSolidAreas;
class OruQtLatinShaper;
class QImage;
class QPainter;
class QPointF;

class ORUHOSTQT_API OruQtPainterRender : public OruDrawRender {
public:
    explicit OruQtPainterRender(QPainter& painter);
    ~OruQtPainterRender() override;
    OruQtPainterRender(const OruQtPainterRender&) = delete;
    OruQtPainterRender& operator=(const OruQtPainterRender&) = delete;

    // The painter's image was just filled all over with this opaque colour: a translucent
    // rectangle over pixels known to be of one colour (the background, or a fill that nothing
    // has drawn over since) is blended once and filled opaque (the same pixels).
    // Only for a painter on an image, with no clip, transform, opacity or composition of its own.
    void SetFreshBackground(const QColor& background);
    // SetFreshBackground for an image not filled yet: the fill is left to the render, which
    // fills each band of rows as its primitives reach it, and the rest when it goes
    // (OruQtDeferredClear). False, and nothing changed, where the image cannot take it: the
    // caller fills it then.
    bool ClearLater(const QColor& background);

protected:
    void Emit(const OruRenderPrimitive& primitive) override;

private:
    // Everything that draws calls it first: pixels are about to be drawn over (ClearLater).
    void Prepare(const QRect& pixels);
    void ApplyClip(const OruRenderPrimitive& primitive);
    // The pixels of rect inside the primitive's clip, the one ApplyClip set.
    QRect InsideClip(const OruRenderPrimitive& primitive, const QRect& rect) const;
    void ApplyAntiAliasing(bool on);
    // Each draws the primitive and gives back the pixels it may have drawn on.
    QRect EmitText(const OruRenderPrimitive& primitive, const QColor& color);
    QRect EmitImage(const OruRenderPrimitive& primitive);
    // The fresh image a text's ink may be written straight into, and inside, the pixels of the
    // ink to write: all of it inside the clip, or what lies plainly inside the clip when the ink
    // reaches no pixel the clip's edge cuts (inside then may be empty: nothing to draw). Null
    // otherwise.
    QImage* TextTarget(const OruRenderPrimitive& primitive, const QRect& ink, QRect& inside) const;
    // Blends a text the Latin shaper does not take, from its laid-out glyph run (a ligature of
    // the same font), straight into the fresh image where it can; false, nothing drawn, otherwise.
    bool BlendLaidOut(const OruRenderPrimitive& primitive, OruQtFont& font, const QPointF& baseline,
                      const QColor& color);
    // The painter's image, when the pixels of box may be written straight into it as the
    // painter would write them (OruQtDirectPixels): a fresh image (SetFreshBackground) of a
    // plain 32-bit format, box inside it and inside the primitive's clip; null otherwise.
    QImage* DirectImage(const OruRenderPrimitive& primitive, const QRect& box) const;
    // Fills pixels, inside the clip, with an opaque colour, straight into the image where it can.
    void WriteFill(const QRect& pixels, QRgb opaque);
    // Fills whole pixels inside the primitive's clip, what lies under them known or not.
    void FillPixels(const OruRenderPrimitive& primitive, const QRect& pixels, QRgb color);
    // The four one-pixel sides of an outline around box (AsPixelOutline), each pixel once.
    void FillOutline(const OruRenderPrimitive& primitive, const QRect& box, QRgb color);
    // The dots of an opaque dotted run (AsPixelRun) written straight into the image the painter
    // draws on, as its pen writes them, without the pen's set-up for each line; false (and
    // nothing drawn) where the image, its format or the clip do not allow it.
    bool WriteDots(const OruRenderPrimitive& primitive, const QPoint& from, const QPoint& to,
                   QRgb color);
    // Fills pixels, inside the primitive's clip, on a fresh image: a translucent colour is
    // blended once over each part of one known colour (OruQtSolidAreas), by the painter
    // elsewhere. False (nothing drawn) where the image is not fresh or the clip cuts the pixels.
    bool FillRectangle(const OruRenderPrimitive& primitive, const QRect& pixels, QRgb color);
    // FillRectangle for pixels known to lie inside the clip, on a fresh image.
    void FillKnown(const QRect& pixels, QRgb color);
    // Blends a translucent colour over a few pixels inside the clip, whatever their colours,
    // straight into a fresh image; false (nothing drawn) where it cannot or it is not worth it.
    bool BlendDirect(const QRect& pixels, QRgb color);
    // Fills pixels, all of the known opaque colour under, with the translucent colour over it.
    void BlendOver(const QRect& pixels, QRgb color, QRgb under);

    QPainter& _painter;
    // The caller's clip, given back to primitives without a clip of their own.
    bool _callerClipping = false;
    QRegion _callerClip;
    bool _clipped = false;
    std::array<float, 4> _clip{};
    QRect _clipPixels;      // the pixels _clip touches (QRectF::toAlignedRect)
    int _antiAliasing = -1; // unknown until the first primitive
    const OruQtFont* _font = nullptr;
    float _fontHeight = -1;
    float _fontAscent = 0;
    QFont _qfont;
    OruQtLatinShaper* _shaper = nullptr;     // of _qfont
    std::unique_ptr<OruQtSolidAreas> _solid; // on a fresh image only
    // The fresh image, when OruQtDirectPixels may write it (decided once: a painted image is
    // not shared while the painter is on it), and its rectangle.
    QImage* _direct = nullptr;
    QRect _directRect;
    std::unique_ptr<OruQtDeferredClear> _clear; // the fill ClearLater leaves to the render
};
