// Qt input values to the host's: buttons, pointer modifier bits, key codes and cursors. The one
// place where they are mapped.
#pragma once

#include "OruHostQtExport.h"

#include <QCursor>
#include <Qt>

class QKeyEvent;

class ORUHOSTQT_API OruQtInput {
public:
    // OruMouseButton; None for buttons the host does not know.
    static int Button(Qt::MouseButton button);
    // The pointer bits of OruModifier (Range, Toggle, Alt).
    static int Modifiers(Qt::KeyboardModifiers modifiers);
    // A key event as the host's key code and character code; false for keys it does not know
    // (modifier keys alone, function keys).
    static bool Key(const QKeyEvent& event, unsigned& keyCode, unsigned& charCode);
    // The cursor of a pointer shape (OruPointerShape); the arrow for unknown shapes.
    static QCursor Cursor(int shape);

    OruQtInput() = delete;
};
