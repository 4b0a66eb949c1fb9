// A quadrant of the compass ring (north, south, east, west, west design) or its centre (the
// simulation button): a button whose hit area is its part of the ring.
#pragma once

#include "OruPLMCompassMode.h"
#include "OruPLMCompassWidgetButton.h"

class ORUVIEW_API OruPLMCompassWidgetMode : public OruPLMCompassWidgetButton {
    ORU_DECLARE_CLASS(OruPLMCompassWidgetMode)
public:
    OruPLMCompassWidgetMode(OruCommand* parent, const OruString& name,
                            const OruPLMCompassMode& mode);

    const OruPLMCompassMode& GetMode() const { return _mode; }
    void SetCompassGeometry(float cx, float cy, float outerRadius, float innerRadius,
                            float designRadius);
    // The ring split in four quarters centred on the axes (y grows downwards); inside the inner
    // circle only the simulation widget answers; in the west quarter beyond designRadius the
    // west design widget answers under the new look.
    int HitTest(float x, float y) override;
    // A highlight pass while the pointer stays on the quadrant draws nothing: its highlight is
    // already there.
    void Paint(OruDrawView* view, int highlightPass) override;
    void PaintForPick(OruDrawView* view) override;

    // The quadrant of a point relative to the centre: 0 east, 1 south, 2 west, 3 north.
    static int Quadrant(float dx, float dy);

protected:
    ~OruPLMCompassWidgetMode() override = default;

private:
    float _centerX = 0, _centerY = 0, _outerRadius = 0, _innerRadius = 0, _designRadius = 0;
    OruPLMCompassMode _mode;
};
