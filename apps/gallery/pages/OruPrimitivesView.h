// The view of the primitives page: a grid of tiles, each a labelled header (framed while hovered,
// selected once clicked) over a sample of the drawn view's primitives and a one-line caption
// saying what the sample shows. Tiles are its objects: found under the pointer, shown in tooltips
// and recorded by name. The two buttons of the Buttons tile press and release under the pointer.
#pragma once

#include "OruPrimitivesModel.h"

#include "OruDrawView.h"
#include "OruGraphicWindow.h"
#include "OruPixelImage.h"

#include <vector>

class OruPrimitivesView : public OruDrawView {
public:
    static constexpr int Columns = 3;
    static constexpr float HeaderHeight = 22;
    static constexpr float Margin = 6;

    OruPrimitivesView(OruCommand* father, const char* name);

    void UpdateState() override;
    void CleanupState() override;
    void Paint() override;
    void PaintForPick() override;
    HRESULT AnalysePosition(float x, float y, OruBaseUnknown_var& object) override;
    OruUnicodeString GetTooltip() override;
    OruUnicodeString GetRecordId(const OruBaseUnknown_var& object) override;
    OruBaseUnknown_var GetReplayObject(const OruUnicodeString& id) override;

    struct Box {
        float x, y, w, h;
    };
    // The tile rectangles of the last layout, in the model's order (view-local pixels).
    const std::vector<Box>& GetTileBoxes() const { return _boxes; }
    // The buttons of the Buttons tile: a push button, sunk while the left button is held on it,
    // and a toggle that goes down and up with each click.
    enum Button { NoButton = -1, Push = 0, Toggle = 1 };
    Box GetButtonBox(Button button) const;
    bool IsButtonDown(Button button) const;
    // A click on a button presses it; it selects no tile.
    void OnClick(float x, float y) override;

protected:
    ~OruPrimitivesView() override;

private:
    OruPrimitivesModel* GetPageModel() const;
    void PaintTile(const OruPrimitivesTile& tile, const Box& content);
    void PaintLabels(const Box& c);
    void PaintButtons(const Box& c);
    void PaintArrows(const Box& c);
    void PaintRectangles(const Box& c);
    void PaintOutlines(const Box& c);
    void PaintLines(const Box& c);
    void PaintPolygons(const Box& c);
    void PaintTexts(const Box& c);
    void PaintImages(const Box& c);
    // The caption line at the bottom of a tile.
    static Box CaptionBox(const Box& tile);
    Button ButtonAt(float x, float y) const;
    // Presses and releases of the left button on the viewer's window.
    void OnDevice(OruNotification* event);

    std::vector<Box> _boxes;
    unsigned _variant = 0;
    // The sample image as it is, colourised and inverted.
    OruPixelImage_var _images[3];
    // The viewer's anti-aliasing before the page changed it, restored when the view goes.
    int _viewerAntiAliasing = -1;
    // The buttons' places (from UpdateState), the one the left button is held on, the toggle.
    Box _buttons[2] = {};
    Button _held = NoButton;
    bool _toggleDown = true;
    OruVar<OruGraphicWindow> _window;
    int _deviceCallback = 0;
};
