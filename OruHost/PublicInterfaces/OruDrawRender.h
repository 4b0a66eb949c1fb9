// A render that puts pixels somewhere (the Qt painter) or keeps what would be drawn
// (OruRecordingRender): the redraw pass, as opposed to the pick pass.
#pragma once

#include "OruRender.h"

class ORUHOST_API OruDrawRender : public OruRender {
public:
    OruDrawRender* AsDrawRender() override { return this; }

    // Views bracket their painting with SetDimensionAsPixel(1) ... (0): line widths and image
    // sizes are then device pixels, whatever the viewpoint's scale. Every primitive carries it.
    void SetDimensionAsPixel(int on) { _dimensionAsPixel = on != 0; }
    int GetDimensionAsPixel() const { return _dimensionAsPixel ? 1 : 0; }

protected:
    bool IsDimensionAsPixel() const override { return _dimensionAsPixel; }

private:
    bool _dimensionAsPixel = false;
};
