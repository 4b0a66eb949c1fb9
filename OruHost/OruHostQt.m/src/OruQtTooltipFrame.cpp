/*
 * Puts the toolkit's tooltip in a top-level Qt window and reports mouse presses back while it is
 * up. Show either hides the window or has Build replace the old labels with new ones, then sizes,
 * places and raises it. Content and style are read anew from the passed frame whenever it shows,
 * so no copy of them has to be kept in step. The event filter stays on the application as long as
 * the object lives, but acts only while the window is visible.
 */
#include "OruQtTooltipFrame.h"
#include "OruEnvironment.h"
#include "OruPixelImage.h"
#include "OruQtStrings.h"
#include "OruQtViewerWindow.h"
#include "OruVar.h"
#include "OruVidStyleSheet.h"
#include "OruVidTooltipFrame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace {
QString Color(const OruVidStyleSheet* sheet, const std::string& name, const char* property,
              const char* fallback) {
    float r = 0, g = 0, b = 0;
    // QColor::name() gives the #rrggbb form that a Qt style sheet accepts: 1, 0, 0 becomes
    // #ff0000.
    if (sheet && sheet->GetColor(name, property, r, g, b))
        return QColor::fromRgbF(r, g, b).name();
    return QString(fallback);
}

int Int(const OruVidStyleSheet* sheet, const std::string& name, const char* property, int fallback,
        int most) {
    int value = fallback;
    if (sheet)
        sheet->GetInt(name, property, value);
    // Bounds what the sheet holds: with a most of 64, a padding of 100 becomes 64 and -3 becomes
    // 0.
    return std::clamp(value, 0, most);
}

// The picture of a path, relative paths in the resources folder; null when unreadable.
QPixmap Picture(const OruUnicodeString& image, const OruMathPoint2Df& size) {
    const std::string path = OruGetResourcePath(image.ToUTF8().c_str());
    if (path.empty())
        return QPixmap();
    OruVar<OruPixelImage> picture = OruAdopt(OruPixelImage::CreateFromFile(path.c_str()));
    if (!picture || picture->GetWidth() < 1)
        return QPixmap();
    picture->ConvertTo(OruPixelImage::RGBA);
    // The QImage only borrows the pixels, 4 bytes each without row padding, so the conversion to
    // RGBA must come first (a width of 16 makes rows of 64 bytes). The copy owns its pixels,
    // independent of picture, which is released on return.
    QImage view(picture->GetPixels(), picture->GetWidth(), picture->GetHeight(),
                picture->GetWidth() * 4, QImage::Format_RGBA8888);
    QPixmap pixmap = QPixmap::fromImage(view.copy());
    if (size.x >= 1 && size.y >= 1)
        pixmap = pixmap.scaled(static_cast<int>(size.x), static_cast<int>(size.y),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}
} // namespace

OruQtTooltipFrame::OruQtTooltipFrame()
    : QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("OruTooltipFrame");
    setAttribute(Qt::WA_ShowWithoutActivating);
    // On the application rather than on one widget, so that presses outside the tooltip are seen
    // too.
    qApp->installEventFilter(this);
}

OruQtTooltipFrame::~OruQtTooltipFrame() { qApp->removeEventFilter(this); }

void OruQtTooltipFrame::Build(const OruVidTooltipFrame& frame) {
    // A QWidget accepts a new layout only when it has none, and deleting a layout leaves its
    // widgets alive, so both are removed. Only direct children are listed: each deletes its own
    // children, which would otherwise be deleted twice.
    delete layout();
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    const OruVidTooltipFrame::Content& content = frame.GetContent();
    const OruVidStyleSheet* sheet = frame.GetStyleSheet();
    const std::string name = content.styleTemplate.c_str();
    const int padding = Int(sheet, name, "padding", 4, 64);
    const int spacing = Int(sheet, name, "image-spacing", 6, 64);
    // The selector needs the object name set in the constructor; it keeps the border off the
    // labels, which are QFrames too.
    setStyleSheet(QString("QFrame#OruTooltipFrame { background-color: %1; border: %2px solid %3; }"
                          " QLabel { color: %4; background: transparent; border: none; }")
                      .arg(Color(sheet, name, "background", "#FFFFE1"))
                      .arg(Int(sheet, name, "border-width", 1, 16))
                      .arg(Color(sheet, name, "border-color", "#767676"),
                           Color(sheet, name, "color", "#000000")));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(spacing);
    const QPixmap picture = Picture(content.image, content.imageSize);
    if (!picture.isNull()) {
        auto* image = new QLabel(this);
        image->setObjectName("OruTooltipImage");
        image->setPixmap(picture);
        row->addWidget(image, 0, Qt::AlignTop);
    }
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    row->addLayout(column);
    if (content.level.GetLengthInChar() > 0) {
        auto* level = new QLabel(OruQtStrings::ToQString(content.level), this);
        level->setObjectName("OruTooltipLevel");
        QFont bold = level->font();
        bold.setBold(true);
        level->setFont(bold);
        column->addWidget(level);
    }
    auto* text = new QLabel(OruQtStrings::ToQString(content.text), this);
    text->setObjectName("OruTooltipText");
    text->setTextFormat(Qt::PlainText);
    // Measured before wrapping: at a wrapWidth of 200, a text 350 wide is wrapped at 200, while
    // one 120 wide keeps its narrower size. A wrapWidth of 0 never wraps.
    if (content.wrapWidth > 0 && text->sizeHint().width() > content.wrapWidth) {
        text->setWordWrap(true);
        text->setFixedWidth(content.wrapWidth);
    }
    column->addWidget(text);
}

void OruQtTooltipFrame::Show(const OruVidTooltipFrame& frame) {
    if (!frame.IsShown()) {
        hide();
        return;
    }
    Build(frame);
    adjustSize();
    const OruVidTooltipFrame::Content& content = frame.GetContent();
    const QPoint at(content.x, content.y);
    OruQtViewerWindow* window = OruQtViewerWindow::FindForViewer(frame.GetViewer());
    // The position is relative to the viewer's window; without such a window it is taken as screen
    // coordinates.
    move(window ? window->mapToGlobal(at) : at);
    show();
    raise();
}

bool OruQtTooltipFrame::eventFilter(QObject* watched, QEvent* event) {
    if (isVisible() && (event->type() == QEvent::MouseButtonPress ||
                        event->type() == QEvent::MouseButtonDblClick)) {
        // A press passes the filter once for its window and once for its widget: the frame's
        // answer is the same both times.
        bool onFrame = watched == windowHandle();
        // For a QWindow the cast fails and the comparison with windowHandle() stands; for a
        // widget, the labels inside the tooltip count as the frame too.
        if (auto* widget = qobject_cast<QWidget*>(watched))
            onFrame = widget == this || isAncestorOf(widget);
        OruVidTooltipFrame::Get().UserClicked(onFrame); // may hide this frame
    }
    return QFrame::eventFilter(watched, event);
}
