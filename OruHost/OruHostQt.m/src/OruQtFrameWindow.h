// A frame or a viewer dialog shown as a window: its title and size, and inside it a viewer window
// for every viewer dialog among its children (for a viewer dialog: its own), placed on the frame's
// grid by their grid constraints, filling the frame when attached on all sides, else at their
// rectangles. Closing the window hides the dialog.
#pragma once

#include "OruQtDialogWidget.h"

class QWidget;

class OruQtFrameWindow : public OruQtDialogWidget {
public:
    explicit OruQtFrameWindow(OruDialog* dialog);
    void Update(OruDialogBackend::Change change) override;

    // Whether the backend shows this dialog as a window of its own.
    static bool IsWindowDialog(const OruDialog* dialog);

private:
    class Window;
    void Build(QWidget* window);

    OruDialog* _dialog;
};
