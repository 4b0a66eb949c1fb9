#include "OruQtOffscreen.h"
#include "OruQtPainterRender.h"
#include "OruVizViewer.h"

#include <QBuffer>
#include <QPainter>
#include <cstdio>

void OruQtOffscreen::Paint(QPainter& painter, OruVizViewer* viewer, int width, int height) {
    if (!viewer)
        return;
    float r = 1, g = 1, b = 1;
    viewer->GetBackgroundColor(r, g, b);
    const QColor background = QColor::fromRgbF(r, g, b);
    OruQtPainterRender render(painter);
    const bool whole = painter.device() && width >= painter.device()->width() &&
                       height >= painter.device()->height();
    // On an image, the render fills each band of rows with the background just before it draws
    // there, while those pixels are in the cache, rather than all of the image beforehand.
    if (!whole || !render.ClearLater(background)) {
        painter.fillRect(0, 0, width, height, background);
        if (whole)
            render.SetFreshBackground(background);
    }
    viewer->Draw(render);
}

QImage OruQtOffscreen::Render(OruVizViewer* viewer) {
    if (!viewer)
        return QImage();
    int width = 0, height = 0;
    viewer->GetGraphicSize(width, height);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    Paint(painter, viewer, width, height);
    painter.end();
    return image;
}

HRESULT OruQtOffscreen::SavePNG(OruVizViewer* viewer, const char* path) {
    if (!viewer || !path)
        return E_INVALIDARG;
    QImage image = Render(viewer).convertToFormat(QImage::Format_RGB32);
    // Encoded in memory, then written and closed with every step checked: a full disk shows at
    // the write or at the close, and must not pass for a saved picture.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return E_FAIL;
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return E_FAIL;
    bool written = std::fwrite(png.constData(), 1, static_cast<size_t>(png.size()), file) ==
                   static_cast<size_t>(png.size());
    bool closed = std::fclose(file) == 0;
    return written && closed ? S_OK : E_FAIL;
}
