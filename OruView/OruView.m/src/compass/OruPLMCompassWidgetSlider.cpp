/*
 * Draws a horizontal slider at the position given by _value, using plain rectangles in shades
 * mixed from two viewer colours.
 */
#include "OruPLMCompassWidgetSlider.h"

#include "OruDrawView.h"
#include "OruVizViewer.h"

ORU_IMPLEMENT_CLASS(OruPLMCompassWidgetSlider, OruPLMCompassWidget, ORUVIEW_FRAMEWORK);

OruPLMCompassWidgetSlider::OruPLMCompassWidgetSlider(OruCommand* parent, const OruString& name,
                                                     float value)
    : OruPLMCompassWidget(parent, name), _value(value) {}

void OruPLMCompassWidgetSlider::GetMinSize(OruDrawView*, float& width, float& height) {
    width = 10, height = 10;
}

void OruPLMCompassWidgetSlider::Paint(OruDrawView* view, int) {
    if (!view)
        return;
    // White and black serve when the view has no viewer.
    float back[3] = {1, 1, 1}, fore[3] = {0, 0, 0};
    if (OruVizViewer* viewer = view->GetViewer()) {
        viewer->GetColorMapEntry(254, back[0], back[1], back[2]);
        viewer->GetColorMapEntry(253, fore[0], fore[1], fore[2]);
    }
    // A t of 0 gives the back colour, 1 the fore colour. The result stays set on the view, so each
    // call must come before the rectangles it colours.
    auto mix = [&](float t) {
        OruGraphicAttributeSet gas(0xFF040400u, 255u);
        gas.SetColor(static_cast<unsigned char>(((1 - t) * back[0] + t * fore[0]) * 255),
                     static_cast<unsigned char>(((1 - t) * back[1] + t * fore[1]) * 255),
                     static_cast<unsigned char>(((1 - t) * back[2] + t * fore[2]) * 255), 255);
        view->SetGAS(gas);
    };
    float x = _x, w = _width, h = _height, u = h / 5, m = _y + h / 2;
    // Values from 0 to 1 run from x + 2 to x + w - 2. With x 0, w 104 and _value 0.5, k is 2 + 0.5
    // * 100 = 52.
    float k = x + 2 + _value * (w - 4);
    mix(0);
    view->FillRect(x, m - u, w, 2 * u + 1);
    mix(1);
    view->FillRect(k - 0.5f * u, m - 2 * u, 1.5f * u + 1, 4 * u + 1);
    mix(0.5f);
    view->FillRect(k, m - u, 0.5f * u + 1, 2 * u + 1);
    view->FillRect(x + 0.5f * u, m - 0.5f * u, k - x - u, u + 1);
    view->FillRect(k + 1.5f * u, m - 0.5f * u, x + w - k - 2 * u + 1, u + 1);
}
