// The compass's size and images, and the places of its widgets.
#include "OruPLMCompass.h"

#include "Oru3DViewpoint.h"
#include "OruAfrPLMCompassServices.h"
#include "OruBagRep.h"
#include "OruFilePath.h"
#include "OruIPLMCompassFetcher.h"
#include "OruIPLMCompassPlayer.h"
#include "OruPLMCompassWestToolbar.h"
#include "OruPLMCompassWidgetButton.h"
#include "OruPLMCompassWidgetCombo.h"
#include "OruPLMCompassWidgetGhost.h"
#include "OruPLMCompassWidgetLegend.h"
#include "OruPLMCompassWidgetMode.h"
#include "OruPLMCompassWidgetSlider.h"
#include "OruPixelImage.h"
#include "OruVizViewer.h"

#include <algorithm>
#include <cmath>

namespace {
OruPixelImage* Load(const char* path) { return OruPLMCompassWidget::LoadImage(OruFilePath(path)); }

// A private copy: the compass recolours it.
OruPixelImage* LoadCopy(const char* path) {
    OruPixelImage* shared = Load(path);
    // A failed load gives null; ColorizeBackground and PaintBackground both test _background for
    // null and then draw nothing.
    if (!shared)
        return nullptr;
    OruPixelImage* copy = shared->CreateCopy();
    // The copy holds its own pixels, so the reference that Load gave is released here and the
    // caller owns only the copy.
    shared->Release();
    // ColorizeBackground steps through the pixels four bytes at a time, so the copy has to be
    // RGBA.
    copy->ConvertTo(OruPixelImage::RGBA);
    copy->SetTransparency(1);
    return copy;
}

void Icon(OruPLMCompassWidget* widget, const char* name, OruPLMCompassWidgetButton::Size size) {
    // dynamic_cast gives null for a null widget as well as for one of another type, so buttons
    // that were not created are skipped without a test at each call.
    if (auto* button = dynamic_cast<OruPLMCompassWidgetButton*>(widget))
        button->SetIcon(OruUnicodeString(name), size);
}

void Centre(OruPLMCompassWidget* widget, OruDrawView* view, float x, float y) {
    if (widget)
        widget->SetPosition(view, x, y);
}
} // namespace

// Returns the gap in pixels between the compass circle and the window's edges, never below zero.
// When scaled, the factor follows the tighter of the two window ratios and does not drop under
// 0.5: a 1600 by 900 window gives min(2, 1.5) = 1.5, and with pixelsPerMM at 4 and a radius of
// 54.5 the margin is 1.5 * 28 * 4 - 54.5 = 113.5. Unscaled, the factor is 1 whatever the window's
// size. The factor pointer may be null.
float OruPLMCompass::ComputeMargin(float width, float height, bool scaled, float pixelsPerMM,
                                   float outerRadius, float* factor) {
    float f = std::max(0.5f, std::min(width / 800.0f, height / 600.0f));
    if (!scaled)
        f = 1.0f;
    if (factor)
        *factor = f;
    return std::max(0.0f, f * 28.0f * pixelsPerMM - outerRadius);
}

void OruPLMCompass::SetWidgetSize(WidgetSize size) {
    // A window under 800 wide or under 600 high overrides the requested size. This has to come
    // before the comparison with _widgetSize, so that a request for a larger size in a small
    // window does not reload the images each time.
    if ((_scalable || OruAfrPLMCompassServices::IsCompassScalable()) &&
        (GetWidth() < 800 || GetHeight() < 600))
        size = Small;
    if (size == _widgetSize)
        return;
    _widgetSize = size;
    ReleaseImages();
    bool small = size == Small;
    bool playerOnly = _newLook && _playerOnlyDesign;
    if (!_newLook) {
        _face = Load(small ? "OruPLMCompassOldLook/OruPLMCompass75.png"
                           : "OruPLMCompassOldLook/OruPLMCompass.png");
        _background = LoadCopy(small ? "OruPLMCompassOldLook/OruPLMCompassBack75.png"
                                     : "OruPLMCompassOldLook/OruPLMCompassBack.png");
    } else if (playerOnly) {
        _face = Load(small ? "OruPLMCompass_Play_75.png" : "OruPLMCompass_Play.png");
        _background =
            LoadCopy(small ? "OruPLMCompassBack_Play_75.png" : "OruPLMCompassBack_Play.png");
    } else {
        _face = Load(small ? "OruPLMCompass75.png" : "OruPLMCompass.png");
        _background = LoadCopy(small ? "OruPLMCompassBack75.png" : "OruPLMCompassBack.png");
        _ring = LoadCopy(small ? "OruPLMCompassRing75.png" : "OruPLMCompassRing.png");
    }
    // No channel between 0 and 1 equals -1, so the next ColorizeBackground sees a changed colour
    // and tints the freshly loaded background.
    std::fill(std::begin(_backgroundColor), std::end(_backgroundColor), -1.0f);
    auto s = small ? OruPLMCompassWidgetButton::SmallSize : OruPLMCompassWidgetButton::NormalSize;
    Icon(_modeSimulation, "I_Play", s);
    Icon(_modeEast, "I_East", s);
    Icon(_modeSouth, "I_South", s);
    bool tools = _newLook && _westToolbar && !_westToolbar->GetToolbar().empty();
    Icon(_modeWest, tools ? "I_WestInfo" : "I_West", s);
    Icon(_modeNorth, "I_North", s);
    if (_newLook)
        Icon(_modeWestDesign, "I_WestDesign", s);
    Icon(_playerBack, "I_CompassPlayerBack", s);
    Icon(_playerPlay, "I_CompassPlayerPlay", s);
    Icon(_playerPause, "I_CompassPlayerPause", s);
    Icon(_playerNext, "I_CompassPlayerNext", s);
    Icon(_playerFirst, "I_CompassPlayerFirst", s);
    Icon(_playerLast, "I_CompassPlayerLast", s);
    Icon(_playerBeta, "I_OruWrenWorkbenchBeta", s);
    Icon(_arrowLeft, "I_CompassArrowLeft", s);
    Icon(_arrowRight, "I_CompassArrowRight", s);
}

// Finds the anchor's place in the compass's own pixels. On failure cx and cy keep their values,
// and since Layout ignores the result, the compass then stays where it last was.
bool OruPLMCompass::AnchorCenter(float& cx, float& cy) const {
    if (!_viewer || !_viewer->GetMain3DViewpoint())
        return false;
    // The anchor through the bags of the path, from the leaf up.
    OruMathPointf p = _anchorPoint;
    // The index is unsigned, so it is tested before it is decremented; an empty path runs no step.
    // Path elements that are not bags leave the point as it is.
    for (size_t i = _anchorPath.size(); i-- > 0;)
        if (auto* bag = _anchorPath[i].As<OruBagRep>())
            p = bag->Apply(p);
    float px = 0, py = 0;
    if (_viewer->GetMain3DViewpoint()->Point3DToPixel(p, px, py) != S_OK)
        return false;
    int vx = 0, vy = 0, vw = 0, vh = 0;
    GetPosition(vx, vy, vw, vh);
    // Point3DToPixel answers in the viewer's pixels, so the compass's own origin is taken off. The
    // floor keeps the centre on whole pixels.
    cx = std::floor(px - vx);
    cy = std::floor(py - vy);
    return true;
}

// Sets the radii first, then the margin, the centre and the widgets, as each step reads the ones
// before it. Paint and PaintForPick call it before drawing, so that both passes use the same
// places. LayoutLegend is not called from here but reads the centre and outer radius set here.
void OruPLMCompass::Layout() {
    _ringWidth = 7.5f;
    if (_widgetSize == Small) {
        _outerRadius = 41.5f;
        _innerRadius = 14.5f;
    } else {
        _designRadius = 50.0f;
        _outerRadius = 54.5f;
        _innerRadius = 19.5f;
    }
    float width = static_cast<float>(GetWidth()), height = static_cast<float>(GetHeight());
    if (_viewer) {
        bool scaled = _scalable && OruAfrPLMCompassServices::IsCompassScalable();
        _margin = ComputeMargin(width, height, scaled, _viewer->GetMMInSupportUnit(), _outerRadius,
                                nullptr);
    }
    // The standard place (also where the ghost waits while the compass is anchored).
    float sx = _newLook ? width * 0.5f : width - _outerRadius - _margin;
    float sy = _newLook ? height - _outerRadius : height - _outerRadius - _margin;
    if (_position == Standard && _viewer) {
        _centerX = sx;
        _centerY = sy;
    } else if (_position == Anchored) {
        Centre(_ghost, this, sx, sy);
        AnchorCenter(_centerX, _centerY);
    }
    float cx = _centerX, cy = _centerY, up = 0;
    if (_newLook) {
        cx = std::floor(cx);
        cy = std::floor(cy);
        up = 1;
    }
    // The mode buttons are centred halfway across the band between the two circles: (54.5 + 19.5)
    // / 2 = 37 pixels from the centre at normal size, 28 when small. Y grows downwards, so north
    // subtracts r and south adds it.
    float r = (_outerRadius + _innerRadius) * 0.5f;
    for (OruPLMCompassWidgetMode* mode :
         {_modeSimulation, _modeEast, _modeSouth, _modeWest, _modeNorth, _modeWestDesign})
        if (mode)
            mode->SetCompassGeometry(_centerX, _centerY, _outerRadius, _innerRadius, _designRadius);
    Centre(_modeSimulation, this, cx, cy - up);
    Centre(_modeEast, this, cx + r, cy - up);
    Centre(_modeSouth, this, cx, cy + r - up);
    Centre(_modeWest, this, cx - r, cy - up);
    Centre(_modeNorth, this, cx, cy - r - up);
    // This button takes the same place as _modeWest, so it is placed only while it is visible.
    if (_modeWestDesign && _modeWestDesign->GetVisibility())
        Centre(_modeWestDesign, this, cx - r, cy - up);
    LayoutPlayer(cx, cy);
    LayoutToolbar();
}

// Places the player's row above the compass in the new look and below it in the old one, 4 pixels
// clear of the circle. The pause button's minimum size stands for all the buttons; without that
// button the sizes stay 0.
void OruPLMCompass::LayoutPlayer(float cx, float cy) {
    float w = 0, h = 0;
    if (_playerPause)
        _playerPause->GetMinSize(this, w, h);
    float R = _outerRadius;
    float rowY = _newLook ? cy - R - 4 - h / 2 : cy + R + 4 + h / 2;
    if (_newLook && _playerOnlyDesign && !_composed)
        rowY = cy + R - h / 2 + 2;
    // Play and pause share the centre of the row. With a fetcher and no player there is no centre
    // button: back and next sit 8 pixels either side of the centre, and first and last 12 + w
    // pixels away. For w = 16 these are -28, -8, 8 and 28, which leaves 4 pixels between
    // neighbours on each side.
    if (_player || !_fetcher) {
        Centre(_playerBack, this, cx - w - 4, rowY);
        Centre(_playerPause, this, cx, rowY);
        Centre(_playerPlay, this, cx, rowY);
        Centre(_playerNext, this, cx + w + 4, rowY);
    } else {
        Centre(_playerBack, this, cx - 8, rowY);
        Centre(_playerNext, this, cx + 8, rowY);
        Centre(_playerFirst, this, cx - 8 - w - 4, rowY);
        Centre(_playerLast, this, cx + 8 + w + 4, rowY);
    }
    if (_newLook)
        Centre(_playerBeta, this, cx - 146, rowY + 103);
    float W = _bigPlayer ? 165.0f : 55.0f, H = _bigPlayer ? 20.0f : 10.0f;
    // The slider's centre line is 27 pixels beyond the row, away from the compass.
    float line = _newLook ? rowY - (4 + 2 + 21) : rowY + (4 + 2 + 21);
    if (_playerSlider)
        _playerSlider->SetPosition(cx - W / 2, line - H / 2, W, H);
    if (_playerLegend)
        _playerLegend->SetPosition(cx - W, line - 2 * H, W, H);
}

// Stacks the visible combo and then the legend rows beside the compass, to the right in the new
// look and to the left in the old, each row starting where the circle's curve lets it.
void OruPLMCompass::LayoutLegend() {
    std::vector<OruPLMCompassWidget*> rows;
    if (_legendCombo && _legendCombo->GetVisibility())
        rows.push_back(_legendCombo);
    for (OruPLMCompassWidgetLegend* widget : _legendWidgets)
        rows.push_back(widget);
    std::vector<float> widths, heights;
    float H = 0, W = 0;
    for (OruPLMCompassWidget* row : rows) {
        float w = 0, h = 0;
        row->GetMinSize(this, w, h);
        widths.push_back(w);
        heights.push_back(h);
        H += h;
        W = std::max(W, w);
    }
    float a = 0, aw = 0, ah = 0;
    OruPLMCompassWidget* arrow = _newLook && _arrowLeft ? _arrowLeft : _arrowRight;
    if (arrow) {
        arrow->GetMinSize(this, aw, ah);
        a = aw;
    }
    // All rows get one width: the widest row plus room for the arrow and 8 pixels.
    W = W + a + 8;
    float R = _outerRadius, t = -H / 2;
    // A stack taller than the circle is moved up until its bottom is level with the circle's: with
    // H = 150 and R = 54.5, t goes from -75 to -95.5 and the stack ends at 54.5.
    if (H / 2 > R)
        t -= H / 2 - R;
    float r = R - 5.5f;
    for (size_t i = 0; i < rows.size(); ++i) {
        float h = heights[i], m = t + h / 2;
        // cos(theta) * r is half the circle's width at the row's middle height m. A middle row (m
        // = 0) is pushed out by the full r; a row beyond the circle gets a right angle, whose
        // cosine is practically 0. The test also keeps asin within its domain.
        float theta = std::fabs(m) < std::fabs(r) ? std::asin(m / r) : 3.14159265f / 2;
        float x = _newLook ? _centerX + std::cos(theta) * r + a + 16 + 5.5f
                           : _centerX - std::cos(theta) * r - W - 16 - 5.5f;
        rows[i]->SetPosition(x, _centerY + t, W + 4, h);
        t += h;
    }
    // ComputeBands reads these two sizes for the legend's background band.
    _legendAreaHeight = H + 8;
    _legendAreaWidth = W + 16;
    // The arrows wait at the compass's edge on the legend's side.
    float ax = _newLook ? _centerX + R + 8 + aw / 2 : _centerX - R - 8 - aw / 2;
    if (_arrowLeft)
        _arrowLeft->SetPosition(this, ax, _centerY);
    if (_arrowRight)
        _arrowRight->SetPosition(this, ax, _centerY);
}

// Copies the stored values without a new layout, so a changed window or anchor shows here only
// once Layout has run again.
void OruPLMCompass::GetGeometry(float& cx, float& cy, float& outerRadius) const {
    cx = _centerX, cy = _centerY, outerRadius = _outerRadius;
}
