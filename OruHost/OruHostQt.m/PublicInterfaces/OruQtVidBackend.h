// The declarative widget toolkit on QWidgets: a shown toolkit window becomes a window with its
// title, its content (grids as grid layouts, check boxes, buttons, scrollable layouts as scroll
// areas, selectable rectangles as labels, other widgets as plain containers at their positions)
// and its standard buttons. User actions go back through the widgets' own operations; program
// changes are shown as they come. The toolkit's tooltip frame is a tooltip window of its own.
#pragma once

#include "OruHostQtExport.h"
#include "OruVidBackend.h"

#include <vector>

class QWidget;

class ORUHOSTQT_API OruQtVidBackend : public OruVidBackend {
public:
    OruQtVidBackend();
    ~OruQtVidBackend() override; // uninstalls itself
    OruQtVidBackend(const OruQtVidBackend&) = delete;
    OruQtVidBackend& operator=(const OruQtVidBackend&) = delete;

    void Install();
    void Uninstall();

    // The Qt widget showing a toolkit widget of a shown window, or null.
    QWidget* GetWidget(const OruVidWidget* widget) const;
    // The Qt windows of the shown toolkit windows.
    std::vector<QWidget*> GetShownWindows() const;
    // The tooltip frame's window (null until the frame first shows); hidden while it is not.
    QWidget* GetTooltipFrameWidget() const;

    void WidgetChanged(OruVidWidget* widget, Change change) override;
    void WidgetDestroyed(OruVidWidget* widget) override;
    void TooltipFrameChanged(const OruVidTooltipFrame& frame) override;

private:
    struct Impl;
    Impl* _impl;
};
