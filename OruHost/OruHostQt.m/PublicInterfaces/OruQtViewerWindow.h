// A viewer on screen: a QWidget that is the viewer's peer. It paints the viewer with the painter
// render when a redraw is asked, tells it its size, feeds it the pointer, wheel and keys of the
// window through its Inject... entry points, and shows its pointer shape. It gives the viewer
// the DejaVu font. The viewer is not owned: the command tree owns it, and the window lets go when
// it is destroyed.
#pragma once

#include "OruHostQtExport.h"
#include "OruVizViewerPeer.h"

#include <QWidget>

class OruDialog;
class OruVizViewer;

class ORUHOSTQT_API OruQtViewerWindow : public QWidget, public OruVizViewerPeer {
public:
    explicit OruQtViewerWindow(OruVizViewer* viewer, QWidget* parent = nullptr);
    ~OruQtViewerWindow() override;

    // Null once the viewer is gone.
    OruVizViewer* GetViewer() const { return _viewer; }
    // Shows a pointer shape (OruPointerShape).
    void ShowPointerShape(int shape);
    int GetPointerShape() const { return _shape; }

    // The live window of a viewer, or of the dialog object of its viewer; null when none.
    static OruQtViewerWindow* FindForViewer(const OruVizViewer* viewer);
    static OruQtViewerWindow* FindForDialog(const OruDialog* dialog);

    // OruVizViewerPeer
    void RedrawRequested() override;
    void CursorChanged(int shape) override;
    void PointerWarped(int x, int y) override;
    void ViewerDestroyed() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Tab goes to the viewer, not to the next widget.
    bool focusNextPrevChild(bool next) override;

private:
    // A button event to the viewer entry point (press, release or double click).
    void Button(QMouseEvent* event, void (OruVizViewer::*inject)(int, int, int, int));
    void Key(QKeyEvent* event, bool press);

    OruVizViewer* _viewer;
    int _shape = 0;
    bool _entered = false; // entering injected a move at _enteredAt
    QPoint _enteredAt;
};
