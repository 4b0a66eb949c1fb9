/*
 * A scrollbar view that keeps a range and a position, draws them and changes the position on
 * clicks and drags. Clicks and drags get their target from OruScrollbarGeometry and go through
 * MoveTo(), which stores the position, notifies listeners and asks for a repaint. The owner sets
 * the range first, as the limits on the position follow from it. Wheel events are not treated here
 * but passed to a scrollable father.
 */
#include "OruScrollbarView.h"
#include "OruScrollbarGeometry.h"

#include "OruEnvironment.h"
#include "OruViz3DViewer.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruScrollbarView, OruDrawView, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruScrollbarViewStartScrollNotification, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruScrollbarViewStopScrollNotification, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruScrollbarViewPositionChangedNotification, ORUVIEW_FRAMEWORK);

namespace {
constexpr float kArrow = OruScrollbarGeometry::ArrowSize;
} // namespace

OruScrollbarView::OruScrollbarView(OruCommand* father, const char* name, int style)
    : OruDrawView(father, name, style) {}

OruNotification* OruScrollbarView::GetStartScrollNotification() {
    return OruOruScrollbarViewStartScrollNotification::Shared();
}
OruNotification* OruScrollbarView::GetStopScrollNotification() {
    return OruOruScrollbarViewStopScrollNotification::Shared();
}
OruNotification* OruScrollbarView::GetPositionChangedNotification() {
    return OruOruScrollbarViewPositionChangedNotification::Shared();
}

// A bar with neither style bit has no direction: it is not drawn or picked, and it ignores the
// pointer.
bool OruScrollbarView::IsOriented() const {
    return (GetStyle() & (StyleHorizontal | StyleVertical)) != 0;
}

// The horizontal bit wins if both are set.
bool OruScrollbarView::IsVertical() const {
    return !(GetStyle() & StyleHorizontal) && (GetStyle() & StyleVertical);
}

float OruScrollbarView::Length() {
    return static_cast<float>(IsVertical() ? GetHeight() : GetWidth());
}

float OruScrollbarView::Thickness() {
    return static_cast<float>(IsVertical() ? GetWidth() : GetHeight());
}

// Built anew at each use from the current size, range and position, so there is no stored geometry
// to keep up to date.
OruScrollbarGeometry OruScrollbarView::Geometry() {
    return OruScrollbarGeometry(Length(), _total, _page, _position, _minThumbLength);
}

// Range and position -----------------------------------------------------------------------------

HRESULT OruScrollbarView::SetRange(float total, float page, float step) {
    if (total == _total && page == _page && step == _step)
        return S_OK;
    auto positive = [](float v) { return v > 0 ? v : 1.0f; }; // also for a value that is no number
    // Values of 0 or less become 1, since the geometry divides by the total. Empty content thus
    // gives a total of 1, and with a page of at least 1 the position falls to 0.
    _total = positive(total);
    _page = positive(page);
    _step = positive(step);
    // A shrinking range can leave the position past its end: at 600, with a new total of 500 and a
    // page of 200, it goes to 300. Listeners hear of it only after the whole range is stored.
    const float clamped = OruScrollbarGeometry::Clamp(_position, _total, _page);
    if (clamped != _position) {
        _position = clamped;
        SendNotification(this, GetPositionChangedNotification());
    }
    Invalidate();
    return S_OK;
}

HRESULT OruScrollbarView::GetRange(float& total, float& page, float& step) const {
    total = _total;
    page = _page;
    step = _step;
    return S_OK;
}

// allowBeyond lifts only the upper limit. The test for 0 comes second because the upper limit
// itself is negative when the page exceeds the total.
HRESULT OruScrollbarView::SetPosition(float value, int allowBeyond) {
    if (!allowBeyond && value > _total - _page)
        value = _total - _page;
    if (value < 0)
        value = 0;
    MoveTo(value);
    return S_OK;
}

// Applies no limits, so callers pass a value already clamped. The position is stored before the
// notification because listeners read it back, and an equal value sends none.
void OruScrollbarView::MoveTo(float value) {
    if (value == _position)
        return;
    _position = value;
    SendNotification(this, GetPositionChangedNotification());
    Invalidate();
}

OruScrollbarView::Position OruScrollbarView::AnalysePosition(float x, float y) {
    if (!IsOriented())
        return None;
    return Geometry().HitTest(IsVertical() ? y : x);
}

// Pointer ----------------------------------------------------------------------------------------

void OruScrollbarView::Act(int part) {
    // For the thumb, or for no part, the target is the present position and nothing happens.
    MoveTo(OruScrollbarGeometry::ClickTarget(part, _position, _total, _page, _step));
}

void OruScrollbarView::OnClick(float x, float y) {
    if (!IsOriented())
        return;
    // Kept for OnRepeatClick(), which goes on with the part first pressed even if the thumb has
    // since moved under the pointer.
    _pressedPart = AnalysePosition(x, y);
    Act(_pressedPart);
}

void OruScrollbarView::OnDoubleClick(float x, float y) { OnClick(x, y); }

void OruScrollbarView::OnRepeatClick(float, float) {
    if (IsOriented())
        Act(_pressedPart);
}

// Phase 1 begins a drag and -1 ends it. The displacement counts from the beginning of the drag,
// not from the last call, which is why it is added to _dragStartPosition.
void OruScrollbarView::OnDrag(float x, float y, float dx, float dy, int phase) {
    if (!IsOriented())
        return;
    if (phase == 1) {
        // The host activates at the release, so a drag is the first the bar hears of a press:
        // the part pressed is the one where the drag began.
        _pressedPart = AnalysePosition(x, y);
        _dragStartPosition = _position;
        _thumbDragging = _pressedPart == Thumb ? 1.0f : 0.0f;
        if (_thumbDragging)
            SwitchDragDrawing(1);
        // Start and stop are announced for a press on an arrow or the track too, though only a
        // drag of the thumb moves the position.
        SendNotification(this, GetStartScrollNotification());
    } else if (phase == -1) {
        // Before anything else: the end carries no displacement, and applying it would bring the
        // thumb back to where the drag began.
        const bool wasDragging = _thumbDragging != 0;
        _thumbDragging = 0;
        // Switched back only if the thumb was being dragged, so that each switch on is matched by
        // one switch off.
        if (wasDragging)
            SwitchDragDrawing(0);
        SendNotification(this, GetStopScrollNotification());
    }
    if (!_thumbDragging)
        return;
    const float along = IsVertical() ? dy : dx;
    MoveTo(OruScrollbarGeometry::DragTarget(_dragStartPosition, along, _total, _page, Length(),
                                            Thickness()));
}

void OruScrollbarView::SwitchDragDrawing(int on) {
    auto* viewer = dynamic_cast<OruViz3DViewer*>(GetViewer());
    if (!viewer)
        return;
    OruSettingRepository* tree = OruSettingRepository::GetRepository("Tree");
    // Without the repository the setting counts as 1, which leads to the sprites.
    const int displayGeometry = tree ? tree->ReadInt("DisplayGeometry", 1) : 1;
    if (displayGeometry == 0) {
        // The scene keeps its geometry drawn: the main 3D viewpoint's scroll drawing would be
        // switched here, which this host draws no differently. The end redraws the scene.
        if (!on)
            viewer->Draw();
    } else {
        viewer->ActivateSprites(on ? 2 : 0);
    }
}

// Lets the wheel work while the pointer is over the bar: a scrollable father gets the event as if
// it were its own. With any other father the event is declined.
HRESULT OruScrollbarView::OnDeviceAction(OruNotification* notification, unsigned& handled) {
    OruCommand* father = GetFather();
    if (father && father->IsAKindOf("OruScrollableView"))
        if (auto* scrollable = dynamic_cast<OruViewBase*>(father))
            return scrollable->OnDeviceAction(notification, handled);
    return E_NOTIMPL;
}

// Painting ---------------------------------------------------------------------------------------

void OruScrollbarView::UseColor(OruGraphicAttributeSet& set, float mix, float transparency) {
    // Each colour starts again from the background's attributes, so nothing set for an earlier use
    // of the same set remains.
    set = BackgroundGas();
    GetColor(mix, transparency, set);
    SetGAS(set);
}

void OruScrollbarView::Paint() {
    if (!IsOriented() || !OruScrollbarGeometry::IsPainted(IsVertical(), _total, _page, _step))
        return;
    const bool vertical = IsVertical();
    const OruScrollbarGeometry g = Geometry();
    const float length = g.GetLength();
    const float c = Thickness() / 2;
    // Along the bar, a0 to e is the track between the arrows and t0 to t1 the thumb; c is the
    // middle across it.
    const float a0 = kArrow;
    const float t0 = a0 + g.GetThumbOffset();
    const float t1 = t0 + g.GetThumbLength();
    const float e = length - kArrow;

    // Drawn as a horizontal bar; a vertical one swaps x and y.
    auto fill = [&](float x, float y, float w, float h) {
        // Width and height change places along with x and y, otherwise a vertical bar would be
        // drawn lying down.
        if (vertical)
            FillRect(y, x, h, w);
        else
            FillRect(x, y, w, h);
    };
    auto outline = [&](float x, float y, float w, float h) {
        if (vertical)
            DrawRect(y, x, h, w);
        else
            DrawRect(x, y, w, h);
    };
    auto points = [&](std::initializer_list<float> xy) {
        std::vector<float> p(xy);
        if (vertical)
            for (size_t i = 0; i + 1 < p.size(); i += 2)
                std::swap(p[i], p[i + 1]);
        return p;
    };

    // The band comes first because the arrows, track and thumb are painted over it.
    UseColor(_bandGas, 0, 0.7f);
    fill(0, c - 9, length + 1, 19);

    UseColor(_arrowGas, 1, 0.5f);
    auto head0 = points({13, c - 7, 7, c - 1, 7, c, 13, c + 6});
    auto head1 = points({e + 5, c - 7, e + 11, c - 1, e + 11, c, e + 5, c + 6});
    FillPolygon(head0.data(), 4);
    FillPolygon(head1.data(), 4);
    UseColor(_arrowGas, 1, 0.2f);
    auto line0 = points({12, c - 5, 8, c - 1, 8, c, 12, c + 4});
    auto line1 = points({e + 6, c - 5, e + 10, c - 1, e + 10, c, e + 6, c + 4});
    DrawLines(line0.data(), 4);
    DrawLines(line1.data(), 4);

    UseColor(_trackGas, 0.3f, 0);
    // The track is drawn in two pieces that stop short of the thumb. The test for more than 4
    // keeps a piece wider than 1 pixel; without it the width could become negative next to the
    // thumb.
    if (t0 - a0 > 4)
        fill(a0, c - 3, t0 - a0 - 3, 7);
    if (e - t1 > 4)
        fill(t1 + 4, c - 3, e - t1 - 3, 7);

    UseColor(_thumbGas, 0.4f, 0);
    fill(t0, c - 5, t1 - t0 + 1, 11);
    UseColor(_thumbGas, 1, 0.2f);
    outline(t0, c - 5, t1 - t0 + 1, 11);
}

void OruScrollbarView::PaintForPick() {
    // Tests less than Paint() does: a vertical bar with under one step to scroll is not drawn but
    // can still be picked, over its whole rectangle.
    if (!IsOriented() || !OruScrollbarGeometry::IsPicked(_total, _page))
        return;
    // The line-type field (bits 8..11) goes up by one, up to 15.
    const uint32_t word = _pickGas.GetAttributeWord();
    // A word of 0x300 becomes 0x400, while 0xF00 stays. Without the limit, 16 would spill into bit
    // 12, outside the field.
    const uint32_t field = std::min<uint32_t>(((word >> 8) & 0xFu) + 1, 15u);
    _pickGas.SetAttributeWord((word & ~0xF00u) | (field << 8));
    SetGAS(_pickGas);
    FillRect(0, 0, static_cast<float>(GetWidth()), static_cast<float>(GetHeight()));
}
