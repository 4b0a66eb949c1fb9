/*
 * Joins an OruVizViewer to a Qt widget in both directions. The constructor makes the widget the
 * viewer's peer and takes its size; after that, Qt's mouse, wheel, key and resize events are
 * converted to widget pixels and toolkit codes and injected into the viewer, while redraw, cursor
 * and pointer-warp requests act on the widget. The viewer can go before the widget:
 * ViewerDestroyed then clears the pointer, which is why the handlers test it first. A process-wide
 * list of live widgets serves the lookups by viewer and by dialog.
 */
#include "OruQtViewerWindow.h"
#include "OruQtFont.h"
#include "OruQtInput.h"
#include "OruQtOffscreen.h"
#include "OruVizViewer.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

namespace {
std::vector<OruQtViewerWindow*>& Windows() {
    // Allocated once and kept until the process ends, so a widget destroyed during static
    // destruction can still take itself out.
    static auto* windows = new std::vector<OruQtViewerWindow*>;
    return *windows;
}

// Rounds to the nearest pixel: (10.6, 20.4) becomes (11, 20).
QPoint Pixel(const QPointF& position) { return position.toPoint(); }
} // namespace

OruQtViewerWindow::OruQtViewerWindow(OruVizViewer* viewer, QWidget* parent)
    : QWidget(parent), _viewer(viewer) {
    Windows().push_back(this);
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget, even
    // without a viewer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!_viewer)
        return;
    _viewer->SetPeer(this);
    if (OruQtFont* font = OruQtFont::GetShared())
        _viewer->SetFont(font);
    int width = 0, height = 0;
    _viewer->GetGraphicSize(width, height);
    resize(width, height);
}

OruQtViewerWindow::~OruQtViewerWindow() {
    auto& windows = Windows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    // Another widget may have become the peer since; clearing it then would cut that one off.
    if (_viewer && _viewer->GetPeer() == this)
        _viewer->SetPeer(nullptr);
}

OruQtViewerWindow* OruQtViewerWindow::FindForViewer(const OruVizViewer* viewer) {
    // A null argument must not match a widget whose viewer is gone, since that one holds null too.
    for (OruQtViewerWindow* w : Windows())
        if (viewer && w->_viewer == viewer)
            return w;
    return nullptr;
}

OruQtViewerWindow* OruQtViewerWindow::FindForDialog(const OruDialog* dialog) {
    for (OruQtViewerWindow* w : Windows())
        if (dialog && w->_viewer && w->_viewer->GetDialog() == dialog)
            return w;
    return nullptr;
}

void OruQtViewerWindow::ShowPointerShape(int shape) {
    _shape = shape;
    setCursor(OruQtInput::Cursor(shape));
}

void OruQtViewerWindow::RedrawRequested() { update(); }
void OruQtViewerWindow::CursorChanged(int shape) { ShowPointerShape(shape); }

void OruQtViewerWindow::PointerWarped(int x, int y) { QCursor::setPos(mapToGlobal(QPoint(x, y))); }

void OruQtViewerWindow::ViewerDestroyed() {
    _viewer = nullptr;
    update();
}

QSize OruQtViewerWindow::sizeHint() const {
    int width = 640, height = 480;
    if (_viewer)
        _viewer->GetGraphicSize(width, height);
    return QSize(width, height);
}

void OruQtViewerWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!_viewer) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    OruVizViewer_var keep(_viewer);
    OruQtOffscreen::Paint(painter, _viewer, width(), height());
}

void OruQtViewerWindow::resizeEvent(QResizeEvent*) {
    // An empty widget leaves the viewer at its last graphic size.
    if (_viewer && width() > 0 && height() > 0) {
        OruVizViewer_var keep(_viewer);
        _viewer->SetGraphicSize(width(), height());
    }
}

void OruQtViewerWindow::Button(QMouseEvent* event,
                               void (OruVizViewer::*inject)(int, int, int, int)) {
    // A button with no toolkit code gives 0 and is dropped.
    int button = OruQtInput::Button(event->button());
    if (!_viewer || button == 0)
        return;
    QPoint p = Pixel(event->position());
    (_viewer->*inject)(p.x(), p.y(), button, OruQtInput::Modifiers(event->modifiers()));
}

void OruQtViewerWindow::mousePressEvent(QMouseEvent* event) {
    Button(event, &OruVizViewer::InjectMousePress);
}

void OruQtViewerWindow::mouseReleaseEvent(QMouseEvent* event) {
    Button(event, &OruVizViewer::InjectMouseRelease);
}

void OruQtViewerWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    Button(event, &OruVizViewer::InjectMouseDoubleClick);
}

void OruQtViewerWindow::mouseMoveEvent(QMouseEvent* event) {
    QPoint p = Pixel(event->position());
    // Entering at (5, 7) injects a move there, so a following move to (5, 7) is skipped. A move to
    // (6, 7) clears the flag, and a later return to (5, 7) is injected.
    if (!_viewer || (_entered && p == _enteredAt))
        return; // the move that comes with entering was injected on entering
    _entered = false;
    _viewer->InjectMouseMove(p.x(), p.y(), OruQtInput::Modifiers(event->modifiers()));
}

void OruQtViewerWindow::wheelEvent(QWheelEvent* event) {
    if (!_viewer)
        return;
    QPoint p = Pixel(event->position());
    // Notches of 120 eighths of a degree; positive away from the user, and to the left.
    float delta = static_cast<float>(event->angleDelta().y()) / 120.0f;
    // Fractions are kept: an angle of 30 gives 0.25 of a notch.
    float deltaX = static_cast<float>(event->angleDelta().x()) / 120.0f;
    if (delta != 0 || deltaX != 0)
        _viewer->InjectWheel(p.x(), p.y(), delta, OruQtInput::Modifiers(event->modifiers()),
                             deltaX);
    event->accept();
}

void OruQtViewerWindow::Key(QKeyEvent* event, bool press) {
    unsigned keyCode = 0, charCode = 0;
    if (!_viewer || !OruQtInput::Key(*event, keyCode, charCode)) {
        // An ignored key goes on to the parent widget.
        event->ignore();
        return;
    }
    int modifiers = OruQtInput::Modifiers(event->modifiers());
    if (press)
        _viewer->InjectKeyPress(keyCode, charCode, modifiers);
    else
        _viewer->InjectKeyRelease(keyCode, charCode, modifiers);
    event->accept();
}

void OruQtViewerWindow::keyPressEvent(QKeyEvent* event) { Key(event, true); }
void OruQtViewerWindow::keyReleaseEvent(QKeyEvent* event) { Key(event, false); }

void OruQtViewerWindow::enterEvent(QEnterEvent* event) {
    if (!_viewer)
        return;
    QPoint p = Pixel(event->position());
    _entered = true;
    _enteredAt = p;
    _viewer->InjectMouseMove(p.x(), p.y(), OruQtInput::Modifiers(event->modifiers()));
}

void OruQtViewerWindow::leaveEvent(QEvent*) {
    _entered = false;
    if (_viewer)
        _viewer->InjectMouseLeave();
}

// Refusing the focus change makes Tab and Backtab reach keyPressEvent like other keys.
bool OruQtViewerWindow::focusNextPrevChild(bool) { return false; }
