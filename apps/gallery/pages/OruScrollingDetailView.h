// The scrolling page's second pane: what the canvas's controller has selected and where the
// canvas is scrolled, painted as lines of text.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruDrawView.h"

class OruBasicViewController;
class OruScrollingCanvas;

class OruScrollingDetailView : public OruDrawView {
    ORU_DECLARE_CLASS(OruScrollingDetailView)
public:
    OruScrollingDetailView(OruCommand* father, const char* name);

    // The canvas and its controller it reports on; not held.
    void Watch(OruScrollingCanvas* canvas, OruBasicViewController* controller);

    void Paint() override;
    void PaintForPick() override;

protected:
    ~OruScrollingDetailView() override = default;

private:
    OruBaseUnknown_WR _canvas, _controller;
};
