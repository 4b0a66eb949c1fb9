// The drawing render on a QPainter: every primitive in the resolved colour of its attributes,
// inside its clip, with or without anti-aliasing as the viewer says. Polylines take the
// attributes' line width and dotted type; texts use the viewer's font (DejaVu Sans when it is an
// OruQtFont); images are drawn one pixel per pixel, with their alpha when transparent.
#pragma once

#include "OruDrawRender.h"
#include "OruHostQtExport.h"

class QPainter;

class ORUHOSTQT_API OruQtPainterRender : public OruDrawRender {
public:
    explicit OruQtPainterRender(QPainter& painter);

protected:
    void Emit(const OruRenderPrimitive& primitive) override;

private:
    void EmitText(const OruRenderPrimitive& primitive);
    void EmitImage(const OruRenderPrimitive& primitive);

    QPainter& _painter;
};
