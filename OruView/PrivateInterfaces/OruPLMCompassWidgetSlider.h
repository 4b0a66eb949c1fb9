// The player's slider: a track with a knob at value (0 to 1).
#pragma once

#include "OruPLMCompassWidget.h"

class ORUVIEW_API OruPLMCompassWidgetSlider : public OruPLMCompassWidget {
    ORU_DECLARE_CLASS(OruPLMCompassWidgetSlider)
public:
    OruPLMCompassWidgetSlider(OruCommand* parent, const OruString& name, float value = 0);

    float GetValue() const { return _value; }
    void SetValue(float value) { _value = value; }
    void GetMinSize(OruDrawView* view, float& width, float& height) override;
    // Track, knob frame, knob core and the two grooves, in colours mixed from the viewer's
    // background (254) and foreground (253).
    void Paint(OruDrawView* view, int highlightPass) override;

protected:
    ~OruPLMCompassWidgetSlider() override = default;

private:
    float _value = 0;
};
