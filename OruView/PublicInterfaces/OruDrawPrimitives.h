// The drawing primitives of a drawn view, in view-local pixels (x to the right, y downwards):
// outlines, fills, lines, images, arrows and buttons in the current attribute set, clipped to a
// stack of rectangles. They draw only while a pass of the view runs (a render is set) and do
// nothing otherwise. OruDrawView runs the passes and places view-local pixels in its viewpoint's
// model units (Space); a subclass of the view calls the primitives from Paint().
#pragma once

#include "OruGraphicAttributeSet.h"
#include "OruViewExport.h"

#include <vector>

class OruPixelImage;
class OruRender;

class ORUVIEW_API OruDrawPrimitives {
public:
    // Where view-local pixels land in model units of the view's viewpoint: X = scale·x and
    // Y = top − y, or Y = y when y is not flipped (a view in a widget adaptor).
    struct Space {
        float scale = 1.0f;
        float top = 0.0f; // model y of the view's top edge
        bool yFlipped = true;
        // Inline: every point of every primitive goes through it.
        void ToModel(float x, float y, float& modelX, float& modelY) const {
            modelX = scale * x;
            modelY = yFlipped ? top - y : y;
        }
        void FromModel(float modelX, float modelY, float& x, float& y) const;
    };

    // The pass in progress --------------------------------------------------------------------
    // The render of the pass in progress, or null.
    OruRender* GetRender() const { return _render; }
    bool IsPickPass() const;
    int IsHighlightPass() const { return _highlightPass; }
    void SetGAS(const OruGraphicAttributeSet& attributes);
    const OruGraphicAttributeSet& GetGAS() const { return _currentGas; }
    // Whether the background set (of the last paint pass) is dark: r + g + b below 385.
    int IsDarkBackground() const;

    // Clipping ----------------------------------------------------------------------------------
    // Pushes a rectangle; drawing is clipped to the intersection of the stack and the view.
    void SetClipping(float xmin, float ymin, float xmax, float ymax);
    // Pops the last rectangle pushed; the view's own rectangle stays.
    void UnsetClipping();
    void GetEffectiveClipping(float& xmin, float& ymin, float& xmax, float& ymax) const;

    // Primitives --------------------------------------------------------------------------------
    // Outline through (x, y) and (x + w − 1, y + h − 1); four 2-pixel bands with anti-aliasing.
    void DrawRect(float x, float y, float w, float h);
    // Filled quad over x .. x + w − 1, y .. y + h − 1.
    void FillRect(float x, float y, float w, float h);
    // points are n (x, y) pairs; n must be 2 .. 511, otherwise nothing is drawn.
    void DrawLines(const float* points, int n);
    void FillPolygon(const float* points, int n);
    // Image whose upper-left corner lands at (x − offset, y − offset).
    void DrawImage(float x, float y, OruPixelImage* image, float offset = 0);
    // A filled triangle in a square of side size − 1; direction 0 left, 1 right, 2 up, 3 down.
    void DrawArrow(float x, float y, float size, int direction);
    void DrawButton(float x, float y, float w, float h, const OruGraphicAttributeSet& face,
                    const OruGraphicAttributeSet& light, const OruGraphicAttributeSet& shadow);

    // Images: both convert the image to RGBA first; alpha is kept.
    // Each colour byte becomes byte · attribute colour / 255 (truncated).
    static void ColorizeImage(OruPixelImage* image, const OruGraphicAttributeSet& attributes);
    // Each colour byte becomes 255 − byte.
    static void InvertImage(OruPixelImage* image);

protected:
    OruDrawPrimitives();
    ~OruDrawPrimitives();
    OruDrawPrimitives(const OruDrawPrimitives&) = delete;
    OruDrawPrimitives& operator=(const OruDrawPrimitives&) = delete;

    // The attribute sets of the background and frame, text, selection and a spare one.
    OruGraphicAttributeSet& BackgroundGas() { return _backgroundGas; }
    OruGraphicAttributeSet& TextGas() { return _textGas; }
    OruGraphicAttributeSet& SelectionGas() { return _selectionGas; }
    OruGraphicAttributeSet& SpareGas() { return _spareGas; }

    // The view's side ---------------------------------------------------------------------------
    // A pass starts drawing on render (highlight 1 for the highlight pass) in the attribute set
    // it has; smoothLines when the viewer anti-aliases, so outlines become bands.
    void BeginPass(OruRender& render, int highlight, bool smoothLines);
    void EndPass();
    const Space& GetSpace() const { return _space; }
    void SetSpace(const Space& space) { _space = space; }
    // The view's own rectangle, the bottom of the clipping stack.
    void SetBaseClip(float width, float height);
    // Called after the clipping stack changed, to apply it to the render of the pass.
    virtual void OnClippingChanged() = 0;
    // Each point of points in model units, offset first by (offsetX, offsetY) pixels, into
    // model, 2 n floats.
    void ToModelPoints(const float* points, int n, float offsetX, float offsetY,
                       float* model) const;

private:
    struct ClipRect {
        float xmin, ymin, xmax, ymax;
    };

    OruGraphicAttributeSet _backgroundGas, _textGas, _selectionGas, _spareGas;
    OruGraphicAttributeSet _currentGas;
    OruRender* _render = nullptr;
    int _highlightPass = 0;
    bool _smoothLines = false;
    Space _space;
    ClipRect _baseClip{0, 0, 0, 0};
    std::vector<ClipRect> _clipStack;
};
