// The toolkit's tooltip frame on screen: a tooltip window with the level as a bold title, the
// image and the text (wrapped at the frame's width), styled by the template of the frame's style
// sheet (background, color, border-color, border-width, padding, image-spacing), placed at the
// frame's position in its viewer's window. While it shows, every press of the application is
// told to the frame (OruVidTooltipFrame::UserClicked), which may hide it.
#pragma once

#include <QFrame>

class OruVidTooltipFrame;

class OruQtTooltipFrame : public QFrame {
public:
    OruQtTooltipFrame();
    ~OruQtTooltipFrame() override;

    // Shows the frame's content, or hides the window when the frame no longer shows.
    void Show(const OruVidTooltipFrame& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(const OruVidTooltipFrame& frame);
};
