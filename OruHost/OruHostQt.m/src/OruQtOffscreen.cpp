#include "OruQtOffscreen.h"
#include "OruQtPainterRender.h"
#include "OruVizViewer.h"

#include <QPainter>

void OruQtOffscreen::Paint(QPainter& painter, OruVizViewer* viewer, int width, int height) {
    if (!viewer)
        return;
    float r = 1, g = 1, b = 1;
    viewer->GetBackgroundColor(r, g, b);
    painter.fillRect(0, 0, width, height, QColor::fromRgbF(r, g, b));
    OruQtPainterRender render(painter);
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
    return image.save(QString::fromUtf8(path), "PNG") ? S_OK : E_FAIL;
}
