// The compass's passes: the translucent background with its bands, the face and the widgets for
// the paint pass; the widgets, the background and the ghost for the pick pass; the highlighted
// widgets for the highlight pass.
#include "OruPLMCompass.h"

#include "OruIPLMCompassFetcher.h"
#include "OruPLMCompassBands.h"
#include "OruPLMCompassWestToolbar.h"
#include "OruPLMCompassWidgetButton.h"
#include "OruPLMCompassWidgetGhost.h"
#include "OruPLMCompassWidgetLegend.h"
#include "OruPixelImage.h"
#include "OruVizViewer.h"

#include <algorithm>
#include <cmath>

namespace {
void ViewerColor(OruVizViewer* viewer, int entry, float rgb[3]) {
    rgb[0] = rgb[1] = rgb[2] = 1.0f;
    // White is set again after a failed call, because the call may already have changed some of
    // the channels.
    if (viewer && viewer->GetColorMapEntry(entry, rgb[0], rgb[1], rgb[2]) != S_OK)
        rgb[0] = rgb[1] = rgb[2] = 1.0f;
}

// Expects a channel from 0 to 1 and cuts off the fraction: 0.5 gives 127, and 1 gives 255.
unsigned char Byte(float channel) { return static_cast<unsigned char>(channel * 255); }
} // namespace

// Fills four pairs of depth and breadth, in the order west, south, north, east that
// PaintBackground takes them; a pair left at 0 draws no band. The old look puts the legend west
// and the player south. The new look puts the toolbar west, the player north and the legend east,
// matching the sides chosen in LayoutLegend and LayoutPlayer.
void OruPLMCompass::ComputeBands(float b[8]) {
    std::fill(b, b + 8, 0.0f);
    bool legendShown = _legendVisibility > 0 && _legend && !_legendWidgets.empty();
    bool playerShown = _playerVisibility > 0;
    if (!_newLook) {
        if (legendShown)
            b[0] = _legendAreaWidth, b[1] = _legendAreaHeight;
        if (playerShown)
            b[2] = _playerAreaHeight, b[3] = _playerAreaWidth;
        return;
    }
    if (_westToolbar && _toolbarVisibility > 0)
        b[0] = _westToolbar->GetToolbarWidth(), b[1] = _westToolbar->GetToolbarHeight();
    if (playerShown)
        b[4] = _playerAreaHeight, b[5] = _playerAreaWidth;
    if (legendShown)
        b[6] = _legendAreaWidth, b[7] = _legendAreaHeight;
}

// Tints the background with the viewer's colour, and returns early when the colour is the one
// already applied. SetWidgetSize resets the stored colour so that new images are tinted too.
void OruPLMCompass::ColorizeBackground() {
    if (!_background)
        return;
    float c[3];
    ViewerColor(_viewer, 254, c);
    if (c[0] == _backgroundColor[0] && c[1] == _backgroundColor[1] && c[2] == _backgroundColor[2])
        return;
    std::copy(c, c + 3, _backgroundColor);
    _background->ConvertTo(OruPixelImage::RGBA);
    uint8_t* p = _background->GetPixels();
    // The fourth byte, the alpha, is left alone, so the image keeps its shape and soft edges.
    for (int i = 0, n = _background->GetWidth() * _background->GetHeight(); i < n; ++i, p += 4)
        p[0] = Byte(c[0]), p[1] = Byte(c[1]), p[2] = Byte(c[2]);
}

void OruPLMCompass::PaintBackground(float westDepth, float westHeight, float southDepth,
                                    float southWidth, float northDepth, float northWidth,
                                    float eastDepth, float eastHeight) {
    if (!_background)
        return;
    float R = _outerRadius;
    westDepth = OruPLMCompassBands::AnimatedWestDepth(_newLook, westDepth, _progressivePaint);
    // Done before the cache key is built, so that the key, the merged cap and the drawn band all
    // use the same height.
    eastHeight = OruPLMCompassBands::CappedEastHeight(eastHeight, R);
    // Has to run before _backgroundColor is read below, as it brings that colour up to date.
    ColorizeBackground();
    const float* c = _backgroundColor;
    // The composed background depends only on the breadth of each cap merged in (none for a band
    // not drawn) and the colour: the animated west depth changes it only when the band appears.
    const float caps[4] = {westDepth > 0 ? westHeight : 0, southDepth > 0 ? southWidth : 0,
                           northDepth > 0 ? northWidth : 0, eastDepth > 0 ? eastHeight : 0};
    const float key[7] = {caps[0], caps[1], caps[2], caps[3], c[0], c[1], c[2]};
    if (!_composed || !std::equal(key, key + 7, _bandCache)) {
        std::copy(key, key + 7, _bandCache);
        if (_composed)
            _composed->Release();
        // The caps are merged into a fresh copy. Merging into _background itself would leave the
        // cap of a band that is later hidden.
        _composed = _background->CreateCopy();
        _composed->SetTransparency(1);
        unsigned char rgb[3] = {Byte(c[0]), Byte(c[1]), Byte(c[2])};
        const OruPLMCompassBands::Side sides[4] = {
            OruPLMCompassBands::West, OruPLMCompassBands::South, OruPLMCompassBands::North,
            OruPLMCompassBands::East};
        for (int side = 0; side < 4; ++side)
            OruPLMCompassBands::MergeCap(_composed, sides[side], caps[side], R, rgb);
    }
    int W = _composed->GetWidth(), H = _composed->GetHeight();
    float cx = std::floor(_centerX), cy = std::floor(_centerY);
    // The halves are whole numbers rounded up: widths of 109 and 110 both put the left edge 55
    // pixels from the centre. Paint rounds the face the same way, which keeps the two images
    // aligned.
    float left = cx - (W + 1) / 2, top = cy - (H + 1) / 2;
    DrawImage(left, top, _composed, 0.5f);
    OruGraphicAttributeSet band(0xFF040400u | OruGraphicAttributeSet::TransparencyFlag, 0);
    band.SetColor(Byte(c[0]), Byte(c[1]), Byte(c[2]), 128);
    SetGAS(band);
    // Each band on the centre line of its side, from the image's edge outwards.
    int longer = _newLook ? (_progressivePaint < 100 ? 2 : 1) : 0;
    if (westDepth > 0 && westHeight > 0) {
        // In the old look the west band is moved towards the compass by the depth of its cap; in
        // the new look it starts at the image's edge.
        float cap = OruPLMCompassBands::CapDepth(westHeight, R);
        if (_newLook)
            FillRect(left - westDepth, cy - westHeight / 2 - 1, westDepth + longer, westHeight);
        else
            FillRect(left - westDepth + cap, cy - westHeight / 2 - 1, westDepth + 1, westHeight);
    }
    if (eastDepth > 0 && eastHeight > 0)
        FillRect(left + W - longer, cy - eastHeight / 2 - 1, eastDepth + longer, eastHeight);
    if (southDepth > 0 && southWidth > 0)
        FillRect(cx - southWidth / 2, top + H, southWidth, southDepth);
    if (northDepth > 0 && northWidth > 0)
        FillRect(cx - northWidth / 2, top - northDepth, northWidth, northDepth + longer);
}

// Shared by the paint and highlight passes. Null and hidden widgets are skipped, and with
// highlightPass set, so are those that are not highlighted. On a grey compass the widget is set to
// Unavailable before it is drawn, so that it paints in that state.
void OruPLMCompass::PaintWidget(OruPLMCompassWidget* widget, int highlightPass) {
    if (!widget || !widget->GetVisibility())
        return;
    if (highlightPass && !IsDrawHighlight(OruBaseUnknown_var(widget)))
        return;
    if (IsCompassGrey())
        widget->SetState(OruPLMCompassWidget::Unavailable, false);
    widget->Paint(this, highlightPass);
}

void OruPLMCompass::Paint() {
    // Gives the centre, radius and widget places that everything below draws with. The background
    // comes first, then the face, then the widgets, so that later parts lie on top.
    Layout();
    float b[8];
    ComputeBands(b);
    PaintBackground(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
    if (_face) {
        int w = _face->GetWidth(), h = _face->GetHeight();
        DrawImage(std::floor(_centerX) - (w + 1) / 2, std::floor(_centerY) - (h + 1) / 2, _face,
                  0.5f);
    }
    // The big player writes the fetcher's position beside the mouse, such as 3/12, 10 pixels from
    // it in y. Nothing is written when the mouse position cannot be had.
    if (_bigPlayer) {
        float mx = 0, my = 0;
        if (_fetcher && GetMousePosition(mx, my) == S_OK) {
            SetGAS(OruGraphicAttributeSet(0xFD040400u, 255u));
            DrawTextW(mx, my + 10,
                      OruUnicodeString(OruString::Format("%d", _fetcher->GetIndex()) + "/" +
                                       OruString::Format("%d", _fetcher->GetCount())),
                      0);
        }
    }
    // The loop ends at the first null entry, which is how the iterator shows that it is past the
    // last widget.
    for (OruHashCodeIter it(_widgets.GetHashDico()); _widgets[it]; it.Advance())
        PaintWidget(static_cast<OruPLMCompassWidget*>(_widgets[it]), 0);
}

void OruPLMCompass::PaintForPick() {
    // A grey compass draws nothing in this pass, so none of its parts can be picked.
    if (IsCompassGrey())
        return;
    Layout();
    OruGraphicAttributeSet pick = GetGAS();
    uint32_t word = pick.GetAttributeWord();
    // Raises the four-bit field in bits 8 to 11 by one and stops at 15, so that it cannot spill
    // into the next bits: 0x300 becomes 0x400, and 0xF00 stays. The other bits of the word are
    // kept.
    uint32_t field = std::min<uint32_t>(((word >> 8) & 0xFu) + 1, 15u);
    pick.SetAttributeWord((word & ~0xF00u) | (field << 8));
    SetGAS(pick);
    for (OruHashCodeIter it(_widgets.GetHashDico()); _widgets[it]; it.Advance())
        static_cast<OruPLMCompassWidget*>(_widgets[it])->PaintForPick(this);
    float b[8];
    ComputeBands(b);
    PaintBackground(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
    OruPLMCompassWidget* closedArrow = _newLook ? _arrowRight : _arrowLeft;
    if (closedArrow && closedArrow->GetVisibility()) {
        float x, y, w, h;
        closedArrow->GetPosition(x, y, w, h);
        // Fills the arrow's whole rectangle, so that a pick between the strokes of its icon also
        // counts.
        FillRect(x, y, w, h);
    }
    if (_ghost && _ghost->GetVisibility()) {
        _ghost->Paint(this, 0);
        // With a visible ghost, this pass also asks for the compass's place: Standard while the
        // ghost is highlighted, Anchored in any other state.
        SetPosition(_ghost->GetState() == OruPLMCompassWidget::Highlighted ? Standard : Anchored);
    }
}

// Does not call Layout; the widgets are drawn where the last layout put them. The 1 makes
// PaintWidget leave out those that are not highlighted.
void OruPLMCompass::PaintForHighlight() {
    for (OruHashCodeIter it(_widgets.GetHashDico()); _widgets[it]; it.Advance())
        PaintWidget(static_cast<OruPLMCompassWidget*>(_widgets[it]), 1);
}
