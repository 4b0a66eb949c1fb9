/*
 * Hit-tests and paints one area of the round compass. HitTest relies on the centre and radii from
 * SetCompassGeometry, sorts a point by distance and then by Quadrant, and answers whether that
 * area belongs to this button's mode.
 */
#include "OruPLMCompassWidgetMode.h"

#include <cmath>

ORU_IMPLEMENT_CLASS(OruPLMCompassWidgetMode, OruPLMCompassWidgetButton, ORUVIEW_FRAMEWORK);

OruPLMCompassWidgetMode::OruPLMCompassWidgetMode(OruCommand* parent, const OruString& name,
                                                 const OruPLMCompassMode& mode)
    : OruPLMCompassWidgetButton(parent, name), _mode(mode) {}

void OruPLMCompassWidgetMode::SetCompassGeometry(float cx, float cy, float outerRadius,
                                                 float innerRadius, float designRadius) {
    _centerX = cx, _centerY = cy;
    _outerRadius = outerRadius, _innerRadius = innerRadius, _designRadius = designRadius;
}

// Gives 0 for the positive x side, 1 for positive y, 2 for negative x and 3 for negative y. For
// (-1, 1) the arctangent is 45 degrees, mirrored to 135, and 135 / 360 * 4 + 0.5 = 2.
int OruPLMCompassWidgetMode::Quadrant(float dx, float dy) {
    const double pi = 3.14159265358979323846;
    double angle;
    if (dx == 0)
        angle = dy < 0 ? -pi / 2 : pi / 2;
    else
        angle = std::atan(dy / std::fabs(dx));
    if (dx < 0)
        angle = pi - angle;
    if (angle < 0)
        angle += 2 * pi;
    // Each quadrant spans 90 degrees centred on an axis; the half rounds up.
    int q = static_cast<int>(angle / (2 * pi) * 4 + 0.5);
    // An angle of 350 degrees gives 4.39, cut to 4, which has to wrap to quadrant 0.
    return ((q % 4) + 4) % 4;
}

int OruPLMCompassWidgetMode::HitTest(float x, float y) {
    if (!_visibility)
        return 0;
    float dx = x - _centerX, dy = y - _centerY, d2 = dx * dx + dy * dy;
    if (d2 > _outerRadius * _outerRadius)
        return 0;
    // The inner disc ignores direction and answers only for a mode with a simulation mode.
    if (d2 < _innerRadius * _innerRadius)
        return _mode.GetSimulationMode() ? 1 : 0;
    switch (Quadrant(dx, dy)) {
    case 0:
        return _mode.GetMode() == OruPLMCompassMode::East;
    case 1:
        return _mode.GetMode() == OruPLMCompassMode::South;
    case 3:
        return _mode.GetMode() == OruPLMCompassMode::North;
    default:
        // In the new look a non-zero design radius splits the west side: the outer ring is
        // WestDesign, the rest West.
        if (IsNewLook() && _designRadius != 0 && d2 > _designRadius * _designRadius)
            return _mode.GetMode() == OruPLMCompassMode::WestDesign;
        return _mode.GetMode() == OruPLMCompassMode::West;
    }
}

void OruPLMCompassWidgetMode::Paint(OruDrawView* view, int highlightPass) {
    if (view && highlightPass && _state == Highlighted && _lastPaintedState == Highlighted)
        return;
    OruPLMCompassWidgetButton::Paint(view, highlightPass);
}

// Pass 0 keeps the repeated-highlight shortcut in Paint from leaving the pick area empty.
void OruPLMCompassWidgetMode::PaintForPick(OruDrawView* view) {
    if (_visibility)
        Paint(view, 0);
}
