/*
 * Translates Qt's mouse buttons, modifiers and keys into the host's codes, and the host's pointer
 * shapes into Qt cursors. Input without a counterpart becomes None, no bit or false, and an
 * unknown shape becomes the arrow. The functions share no state; the zoom cursor alone is kept
 * between calls.
 */
#include "OruQtInput.h"
#include "OruHostCodes.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

int OruQtInput::Button(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return OruMouseButton::Left;
    case Qt::MiddleButton:
        return OruMouseButton::Middle;
    case Qt::RightButton:
        return OruMouseButton::Right;
    default:
        return OruMouseButton::None;
    }
}

int OruQtInput::Modifiers(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= OruModifier::Range;
    if (modifiers & Qt::ControlModifier)
        bits |= OruModifier::Toggle;
    if (modifiers & Qt::AltModifier)
        bits |= OruModifier::Alt;
    return bits;
}

// Named keys set keyCode and leave charCode at 0; a character sets both to the same value. On
// false keyCode is not written, so the caller must not read it.
bool OruQtInput::Key(const QKeyEvent& event, unsigned& keyCode, unsigned& charCode) {
    charCode = 0;
    switch (event.key()) {
    case Qt::Key_Up:
        keyCode = OruKey::Up;
        return true;
    case Qt::Key_Down:
        keyCode = OruKey::Down;
        return true;
    case Qt::Key_Left:
        keyCode = OruKey::Left;
        return true;
    case Qt::Key_Right:
        keyCode = OruKey::Right;
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // Shift+Tab; the modifier says Shift
        keyCode = OruKey::Tab;
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        keyCode = OruKey::Enter;
        return true;
    case Qt::Key_Home:
        keyCode = OruKey::Home;
        return true;
    case Qt::Key_End:
        keyCode = OruKey::End;
        return true;
    case Qt::Key_PageUp:
        keyCode = OruKey::PageUp;
        return true;
    case Qt::Key_PageDown:
        keyCode = OruKey::PageDown;
        return true;
    default:
        break;
    }
    unsigned code = 0;
    int key = event.key();
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Control turns letters into control characters; the views want the letter itself.
        bool upper = (event.modifiers() & Qt::ShiftModifier) != 0;
        // Qt reports one key for both cases, so Shift decides: Control+C gives 'a' + 2, which is
        // 'c', and Control+Shift+C gives 'C'.
        code = static_cast<unsigned>((upper ? 'A' : 'a') + (key - Qt::Key_A));
    } else {
        // UCS-4 joins a surrogate pair into one code, so a character beyond U+FFFF arrives whole.
        // Only the first character of the text is passed on.
        QList<uint> text = event.text().toUcs4();
        if (text.isEmpty())
            return false; // a modifier alone, a function key
        code = text.first();
    }
    keyCode = charCode = code;
    return true;
}

namespace {
// A magnifying glass, drawn once: Qt has no zoom cursor.
QCursor ZoomCursor() {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The wide white strokes lie under the narrow black ones and leave a light rim, which keeps
    // the glass visible on dark ground.
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(QRectF(3, 3, 12, 12));
    painter.drawLine(QPointF(14, 14), QPointF(21, 21));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(QRectF(3, 3, 12, 12));
    painter.drawLine(QPointF(14, 14), QPointF(21, 21));
    painter.end();
    // The hot spot is the centre of the lens, 3 + 12 / 2 = 9 both ways.
    return QCursor(pixmap, 9, 9);
}
} // namespace

QCursor OruQtInput::Cursor(int shape) {
    switch (shape) {
    case OruPointerShape::Header:
        return QCursor(Qt::PointingHandCursor);
    case OruPointerShape::ResizeHorizontal:
        return QCursor(Qt::SplitHCursor);
    case OruPointerShape::Zoom: {
        // Made on first use, because a QPixmap needs the application object to exist.
        static const QCursor zoom = ZoomCursor();
        return zoom;
    }
    case OruPointerShape::Pan:
        return QCursor(Qt::OpenHandCursor);
    case OruPointerShape::Cell:
    default:
        return QCursor(Qt::ArrowCursor);
    }
}
