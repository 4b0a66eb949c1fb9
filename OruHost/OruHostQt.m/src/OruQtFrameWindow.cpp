/*
 * Shows a dialog as a Qt window and keeps the two in step both ways. Changes of the dialog come in
 * through Update and are applied to the window; a resize or close by the user goes from the nested
 * Window back to the dialog. Build places the viewer areas once, from the constructor. The dialog
 * is held by a plain pointer here and must still exist whenever Update is called.
 */
#include "OruQtFrameWindow.h"
#include "OruBaseUnknown_WR.h"
#include "OruDlgFrame.h"
#include "OruQtStrings.h"
#include "OruQtViewerWindow.h"
#include "OruViewer.h"

#include <QCloseEvent>
#include <QGridLayout>

class OruQtFrameWindow::Window : public QWidget {
public:
    explicit Window(OruDialog* dialog) : _dialog(dialog) {
        setObjectName(QString::fromUtf8(dialog->GetName().c_str()));
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore(); // the dialog decides; hiding it removes this window
        if (auto* d = _dialog.As<OruDialog>())
            d->SetVisibility(OruDialog::Hidden);
    }
    void resizeEvent(QResizeEvent*) override {
        if (auto* d = _dialog.As<OruDialog>()) {
            int x = 0, y = 0, w = 0, h = 0;
            // Only the size comes from the window: the dialog's position is read first and written
            // back unchanged. The new size is stored before the frame is laid out again.
            d->GetRectDimensions(x, y, w, h);
            d->SetRectDimensions(x, y, width(), height());
            if (auto* frame = dynamic_cast<OruDlgFrame*>(d))
                frame->Layout();
        }
        // The areas Build marked are in no grid layout, so they follow the window's size only
        // through this loop.
        for (auto* child : findChildren<OruQtViewerWindow*>(Qt::FindDirectChildrenOnly))
            if (child->property("oruFill").toBool())
                child->setGeometry(rect());
    }

private:
    OruBaseUnknown_WR _dialog;
};

bool OruQtFrameWindow::IsWindowDialog(const OruDialog* dialog) {
    // A viewer inside a frame has a father and gets its area in that frame's window instead.
    return (dynamic_cast<const OruDlgFrame*>(dialog) || dynamic_cast<const OruViewer*>(dialog)) &&
           !dialog->GetDialogFather();
}

OruQtFrameWindow::OruQtFrameWindow(OruDialog* dialog) : _dialog(dialog) {
    auto* window = new Window(dialog);
    SetWidget(window);
    Build(window);
}

void OruQtFrameWindow::Build(QWidget* window) {
    std::vector<OruViewer*> viewers;
    if (auto* viewer = dynamic_cast<OruViewer*>(_dialog))
        viewers.push_back(viewer);
    else
        for (int i = 0; i < _dialog->GetChildCount(); ++i)
            if (auto* v = dynamic_cast<OruViewer*>(_dialog->GetChildFromChildNumber(i)))
                viewers.push_back(v);
    auto* frame = dynamic_cast<OruDlgFrame*>(_dialog);
    QGridLayout* grid = frame && frame->HasGrid() ? new QGridLayout(window) : nullptr;
    for (OruViewer* viewer : viewers) {
        auto* area = new OruQtViewerWindow(viewer->GetVizViewer(), window);
        if (grid) {
            int column = 0, row = 0, columns = 1, rows = 1, constraint = 0;
            viewer->GetGridConstraints(column, row, columns, rows, constraint);
            // Spans below 1 become 1; QGridLayout would read -1 as reaching to the edge of the
            // grid.
            grid->addWidget(area, row, column, std::max(rows, 1), std::max(columns, 1));
        } else if (viewer == _dialog || viewer->GetFrameAttachment() == OruDialog::AllSides) {
            area->setProperty("oruFill", true);
        } else {
            int x = 0, y = 0, w = 0, h = 0;
            viewer->GetRectDimensions(x, y, w, h);
            area->setGeometry(x, y, w, h);
        }
    }
}

void OruQtFrameWindow::Update(OruDialogBackend::Change change) {
    QWidget* window = GetWidget();
    if (!window)
        return;
    switch (change) {
    case OruDialogBackend::Visibility:
    case OruDialogBackend::Geometry: {
        int x = 0, y = 0, w = 0, h = 0;
        _dialog->GetRectDimensions(x, y, w, h);
        // Resizing only on a difference ends the round trip: after a resize by the user the dialog
        // already holds the window's size, so a Geometry change reported back does nothing. A
        // width or height of 0 leaves the window's size alone.
        if (w > 0 && h > 0 && (w != window->width() || h != window->height()))
            window->resize(w, h);
        window->setWindowTitle(OruQtStrings::ToQString(_dialog->GetTitle()));
        if (_dialog->IsVisible() && !window->isVisible())
            window->show();
        break;
    }
    case OruDialogBackend::Title:
        window->setWindowTitle(OruQtStrings::ToQString(_dialog->GetTitle()));
        break;
    case OruDialogBackend::Sensitivity:
        window->setEnabled(_dialog->IsSensitive());
        break;
    default:
        break;
    }
}
