// The compass's west toolbar (new look): one row of tools to the west of the compass, built from
// the command headers that the application's extension of this object lists
// (OruIPLMCompassToolbar), shown progressively as the west bar slides out.
//
// Coordinates are compass-view pixels (y down). The last tool sits next to the compass, the first
// farthest west.
#pragma once

#include "OruBaseUnknown.h"
#include "OruListVal.h"
#include "OruUnicodeString.h"
#include "OruViewExport.h"

#include <vector>

class OruPLMCompass;
class OruPLMCompassWidgetTool;

class ORUVIEW_API OruPLMCompassWestToolbar : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruPLMCompassWestToolbar)
public:
    explicit OruPLMCompassWestToolbar(OruPLMCompass* compass);

    // Makes one hidden tool per header of headers, or of the extension's list without one; then
    // the compass's west quadrant follows (UpdateModeWest).
    void UpdateToolbar(const OruListValOruUnicodeString* headers = nullptr);
    // Every tool goes (delayed destruction); the height drops to 0.
    void EmptyToolbar();

    // Not owned: the tools are command children of the compass.
    const std::vector<OruPLMCompassWidgetTool*>& GetToolbar() const { return _tools; }
    float GetToolbarHeight() const { return _height; }
    float GetToolbarWidth() const { return _width; }
    void SetToolbarHeight(float height) { _height = height; }
    void SetToolbarWidth(float width) { _width = width; }
    void GetGeometry(float& x, float& y, float& width, float& height) const;

    // Places the tools in one row west of the compass of centre (cx, cy) and outer radius, and
    // sizes the bar around them.
    void ComputeToolbarSizeAndPosition(int cx, int cy, int radius);
    // Progress 0 to 100: the k-th tool from the compass shows from progress (95·k) div n.
    void UpdateToolsVisibility(int progress);
    // Whether progress shows the k-th tool from the compass (k from 1) of n.
    static bool IsToolShown(int progress, int k, int n) { return progress >= (95 * k) / n; }

protected:
    ~OruPLMCompassWestToolbar() override;

private:
    std::vector<OruPLMCompassWidgetTool*> _tools;
    float _x = 0, _y = 0, _height = 0, _width = 0;
    OruPLMCompass* _compass;
};
