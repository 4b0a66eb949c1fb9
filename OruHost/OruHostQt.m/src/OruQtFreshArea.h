// What of a freshly cleared image nothing has drawn on yet. A translucent fill that lands there
// only has the background under it: it is blended once beforehand, as the painter blends it, and
// filled opaque, which gives the same pixels without blending each of them.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <vector>

class OruQtFreshArea {
public:
    // The image, just filled all over with an opaque colour.
    OruQtFreshArea(const QImage& image, const QColor& background);

    bool IsUntouched(const QRect& rect) const;
    void Touch(const QRect& rect);
    // The colour the painter leaves drawing color over the background.
    QColor OverBackground(const QColor& color);

private:
    static constexpr int kBandRows = 32; // the touched rectangles kept by bands of rows

    QImage::Format _format;
    QColor _background;
    std::vector<std::vector<QRect>> _bands;
    QRgb _lastColor = 0;
    QColor _lastBlend;
    bool _hasLast = false;
};
