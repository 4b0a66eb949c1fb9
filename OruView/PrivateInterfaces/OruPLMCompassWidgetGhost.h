// The ghost: the marker left at the compass's standard place while the compass is anchored to an
// object. Round: it answers inside the ellipse inscribed in its rectangle.
#pragma once

#include "OruPLMCompassWidget.h"

class ORUVIEW_API OruPLMCompassWidgetGhost : public OruPLMCompassWidget {
    ORU_DECLARE_CLASS(OruPLMCompassWidgetGhost)
public:
    // size 0 normal, 1 small (75 %).
    OruPLMCompassWidgetGhost(OruCommand* parent, const OruString& name, int size);

    OruPixelImage* GetImage() const { return _image; }
    void GetMinSize(OruDrawView* view, float& width, float& height) override;
    void Paint(OruDrawView* view, int highlightPass) override;
    int HitTest(float x, float y) override;

protected:
    ~OruPLMCompassWidgetGhost() override;

private:
    OruPixelImage* _image = nullptr;
};
