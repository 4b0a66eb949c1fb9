/*
 * Shows a part of content larger than the view and keeps track of where that part lies. The
 * constructor settles one of two modes: hosted, where the scrollable layout of an adaptor holds
 * the position, or standalone, where two bar views made here hold it. In standalone mode Layout()
 * hands size and steps to the bars, places them and sets the clip, and the bars report moves back
 * through BarScrolled(). In hosted mode positions are translated to and from the layout's first
 * steps, or percentages for a tree view. Wheel events end in the same SetScrollX() and
 * SetScrollY() as other moves.
 */
#include "OruScrollableView.h"
#include "OruScrollableLayout.h"

#include "OruHostCodes.h"
#include "OruIVidViewAdaptor.h"
#include "OruMathPoint2Df.h"
#include "OruRecord.h"
#include "OruVidLayScrollable.h"
#include "OruVidViewAdaptor.h"
#include "OruViewHosting.h"
#include "OruVizViewer.h"
#include "OruWheelEvent.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruScrollableView, OruDrawView, ORUVIEW_FRAMEWORK);

namespace {
// Steps moved for a wheel delta of 1: with a step of 20 and a scale of 1 that is 60 pixels.
constexpr float kWheelLines = 3.0f;

// The software record level that adds the adaptor's margin at densities above 1; read once.
bool DensityLevelOn() {
    static const bool on = [] {
        int level = 1;
        // A failed read counts as level 1, so the margin stays on unless the level is really read
        // as 0.
        if (OruRecord::GetMain()->GetSoftwareRecordLevel("OruScrollableView_Density", level) !=
            S_OK)
            level = 1;
        return level != 0;
    }();
    return on;
}

// The scrollable layout of the adaptor the view lives in, or null.
OruVidLayScrollable* FindAdaptorScrollable(OruCommand* view) {
    // A view with no such father gives a null here, which the cast passes on, and the caller then
    // builds its own bars.
    auto* adaptor = dynamic_cast<OruVidViewAdaptor*>(
        OruViewHosting::FindFatherOfClass(view, "OruVidViewAdaptor"));
    return adaptor ? adaptor->GetVidScrollable() : nullptr;
}
} // namespace

OruScrollableView::OruScrollableView(OruCommand* father, const char* name, int style)
    : OruDrawView(father, name, style) {
    if (OruVidLayScrollable* scrollable = FindAdaptorScrollable(this)) {
        // The mode is chosen once, here. The early return below means that a hosted view makes no
        // bars, so code that uses them must first rule out this mode or test the pointers.
        _hosted = true;
        _vidScrollableRef = scrollable;
        // The adaptor sends the layout's scroll action on, from the layout, to the view.
        AddAnalyseNotificationCB(scrollable, OruVidLayScrollable::GetScrollActionNotification(),
                                 [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                                     OnScroll();
                                     return 1;
                                 });
        // The toolkit counts sides the other way round: 0 is its right.
        scrollable->SetVerticalScrollbarSide(VerticalBarAtRight() ? 0 : 1);
        return;
    }
    // The bars take the view's high-priority bit so they are drawn above ordinary views too.
    const int high = style & OruDrawView::StyleHighPriority;
    _horizontalBarRef = _horizontalBar =
        new OruScrollbarView(this, "Horizontal", OruScrollbarView::StyleHorizontal | high);
    _verticalBarRef = _verticalBar =
        new OruScrollbarView(this, "Vertical", OruScrollbarView::StyleVertical | high);
    // Both bars have to exist before either is listened to, since BarScrolled() reads the two
    // positions whichever bar has moved.
    ListenToBar(_horizontalBar);
    ListenToBar(_verticalBar);
    Layout();
}

OruScrollableView::~OruScrollableView() = default;

void OruScrollableView::ListenToBar(OruScrollbarView* bar) {
    AddAnalyseNotificationCB(bar, OruScrollbarView::GetPositionChangedNotification(),
                             [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                                 BarScrolled();
                                 return 1;
                             });
    AddAnalyseNotificationCB(bar, OruScrollbarView::GetStartScrollNotification(),
                             [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                                 OnScrollStart();
                                 return 1;
                             });
    AddAnalyseNotificationCB(bar, OruScrollbarView::GetStopScrollNotification(),
                             [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                                 OnScrollStop();
                                 return 1;
                             });
}

// The bars own the position in standalone mode and _scrollX and _scrollY are copies. This also
// picks up a position that a bar clamped by itself when its range shrank.
void OruScrollableView::BarScrolled() {
    _scrollX = _horizontalBar->GetPosition();
    _scrollY = _verticalBar->GetPosition();
    OnScroll();
}

void OruScrollableView::OnScroll() { Invalidate(); }
void OruScrollableView::OnScrollStart() {}
void OruScrollableView::OnScrollStop() {}

// Chooses how a hosted view talks to its layout: a tree view scrolls by percentage of the hidden
// range, other views by a whole number of steps.
bool OruScrollableView::IsTreeView() const { return IsAKindOf("OruTreeView") != 0; }

OruVidLayScrollable* OruScrollableView::GetVidScrollable() const {
    return _vidScrollableRef.As<OruVidLayScrollable>();
}

// Without a layout the factor is 1, so callers such as the wheel handling can multiply by it in
// both modes.
float OruScrollableView::GetDensity() const {
    OruVidLayScrollable* scrollable = GetVidScrollable();
    return scrollable ? scrollable->GetDensity() : 1.0f;
}

OruScrollableView::HostedSize OruScrollableView::Hosted() const {
    HostedSize size;
    if (OruVidLayScrollable* scrollable = GetVidScrollable())
        scrollable->GetDimension(size.width, size.height);
    return size;
}

// A hosted view takes its height from the layout, scaled to pixels and cut to a whole number: 333
// at a density of 1.25 gives 416.
int OruScrollableView::GetHeight() {
    if (IsHosted())
        return static_cast<int>(GetDensity() * Hosted().height);
    return OruDrawView::GetHeight();
}

int OruScrollableView::GetBarThickness() const {
    return static_cast<int>(BarThickness * GetViewerDensity());
}

// Layout -----------------------------------------------------------------------------------------

void OruScrollableView::OnAfterResized() {
    Invalidate();
    Update();
    Layout();
}

// Brings the content area, and in standalone mode the bars and the clip, in line with the present
// size, virtual size and steps. It can be called again at any time, and has to be after one of
// these changes.
void OruScrollableView::Layout() {
    int x = 0, y = 0, w = 0, h = 0;
    GetPosition(x, y, w, h);
    if (IsHosted()) {
        // The toolkit's layout keeps its bars outside the view: all of it is content.
        _contentX = _contentY = 0;
        _contentWidth = static_cast<float>(w);
        // Here the height comes from the layout's dimension, while the width is that of the view's
        // own rectangle.
        _contentHeight = static_cast<float>(GetHeight());
        return;
    }
    const int b = GetBarThickness();
    const OruScrollableLayout l = OruScrollableLayout::Compute(
        x, y, w, h, _virtualWidth, _virtualHeight, b, VerticalBarAtRight());
    // The page is what the bars leave free. With h = 300, b = 16, a horizontal bar and content
    // 1000 high, the vertical page is 284 and the last position 716; a page of 300 would stop at
    // 700 and hide the last 16 pixels.
    _horizontalBar->SetRange(_virtualWidth, l.horizontalPage, _scrollStepX);
    _verticalBar->SetRange(_virtualHeight, l.verticalPage, _scrollStepY);
    _contentX = l.contentX;
    _contentY = l.contentY;
    _contentWidth = l.contentWidth;
    _contentHeight = l.contentHeight;
    // This SetPosition() with four values places the bar's rectangle; the one with a value and
    // allowBeyond moves its thumb.
    _horizontalBar->SetPosition(l.horizontalBar.x, l.horizontalBar.y, l.horizontalBar.width,
                                l.horizontalBar.height);
    _verticalBar->SetPosition(l.verticalBar.x, l.verticalBar.y, l.verticalBar.width,
                              l.verticalBar.height);
    // The clip set by the former call is taken off before the new one goes on, so they don't pile
    // up. The flag keeps the first call from removing a clip this view never set.
    if (_contentClipPushed)
        UnsetClipping();
    SetClipping(l.clipXMin, l.clipYMin, l.clipXMax, l.clipYMax);
    _contentClipPushed = true;
}

void OruScrollableView::GetContentArea(float& x, float& y, float& width, float& height) const {
    x = _contentX;
    y = _contentY;
    width = _contentWidth;
    height = _contentHeight;
}

// Virtual size -----------------------------------------------------------------------------------

void OruScrollableView::GiveContentSize(float extra) {
    // The virtual size is in pixels and the adaptor's in units before density, hence the division,
    // which needs a density above 0. The extra is added after it, to both dimensions: a width of
    // 800 at density 2 with an extra of 16 gives 416.
    OruIVidViewAdaptor_var adaptor = GetVidViewAdaptor();
    const float density = GetDensity();
    if (!adaptor || density <= 0)
        return;
    adaptor->SetMinimumDimension(
        OruMathPoint2Df(_virtualWidth / density + extra, (_virtualHeight + 1) / density + extra));
}

void OruScrollableView::SetVirtualHeight(float height) {
    // An unchanged height still leads to a layout, as the steps or the view's size may have
    // changed since the last one.
    if (height == _virtualHeight) {
        Layout();
        return;
    }
    // Read before the new size reaches the layout, which may move the position. Going back lands
    // on a whole step: with a step of 20, an old position of 47 returns to 40.
    const float old = GetScrollY();
    _virtualHeight = height;
    if (IsHosted()) {
        GiveContentSize(0);
        // The content moved under the layout: back to the line it showed.
        if (GetScrollY() != old && _scrollStepY != 0)
            SetScrollY(static_cast<int>(old / _scrollStepY) * _scrollStepY, 0);
    }
    // With bars the layout sets the range, once, with the page its bars leave: a range with the
    // whole height first would clamp the position a bar's thickness short of the bottom.
    Layout();
}

void OruScrollableView::SetVirtualWidth(float width) {
    if (width == _virtualWidth) {
        Layout();
        return;
    }
    const float old = GetScrollX();
    _virtualWidth = width;
    if (IsHosted()) {
        // The margin of 16 is asked for only when the record level is on and the density is above
        // 1.
        GiveContentSize(DensityLevelOn() && GetDensity() > 1 ? 16.0f : 0.0f);
        if (GetScrollX() != old && _scrollStepX != 0)
            SetScrollX(static_cast<int>(old / _scrollStepX) * _scrollStepX, 0);
    }
    Layout();
}

// Scroll positions -------------------------------------------------------------------------------

float OruScrollableView::GetScrollX() {
    float x = _scrollX;
    // A shown left bar covers the start of the view, so the result is shifted by its width:
    // position 0 with a bar 16 wide gives -16. Code that computes a new position should therefore
    // start from GetHorizontalScrollPosition() instead.
    if (!IsHosted() && !VerticalBarAtRight()) {
        float total = 0, page = 0, step = 0;
        _verticalBar->GetRange(total, page, step);
        if (page < total)
            x -= _verticalBar->GetWidth();
    }
    return x;
}

// In hosted mode this getter also refreshes _scrollY, because the layout can scroll without the
// view having asked for it.
float OruScrollableView::GetScrollY() {
    if (OruVidLayScrollable* scrollable = GetVidScrollable()) {
        const float density = GetDensity();
        if (!IsTreeView()) {
            int firstX = 0, firstY = 0;
            scrollable->GetFirstStep(firstX, firstY);
            // First step 3 with a step of 20 and a density of 2 is pixel 120.
            _scrollY = firstY * _scrollStepY * density;
        } else {
            const float h = density * Hosted().height;
            float px = 0, py = 0;
            // With content 1000 high, 400 of it visible and 25 percent, the position is 600 * 25 /
            // 100 = 150. Content that fits is at 0 whatever the percentage.
            scrollable->GetScrollPercentage(px, py);
            // The toolkit counts percentages from the top.
            _scrollY = _virtualHeight > h ? (_virtualHeight - h) * py / 100 : 0;
        }
    }
    return std::max(0.0f, _scrollY);
}

void OruScrollableView::SetScrollX(float x, int allowBeyond) {
    if (x == _scrollX)
        return;
    if (!IsHosted()) {
        _horizontalBar->SetPosition(x, allowBeyond);
        // Read back because the bar may have limited x to its range; keeping x itself would let
        // view and bar disagree.
        _scrollX = _horizontalBar->GetPosition();
        return;
    }
    OruVidLayScrollable* scrollable = GetVidScrollable();
    if (scrollable && IsTreeView()) {
        // As vertically: a percentage of the range beyond the visible part, so that the far right
        // is 100 and the layout's bar reaches the end of the content.
        float px = 0, py = 0;
        scrollable->GetScrollPercentage(px, py);
        const float range = _virtualWidth - GetDensity() * Hosted().width;
        // With 1000 pixels of content and 600 visible, x = 100 gives 25 percent. When nothing is
        // hidden the range is not positive, and the division is skipped.
        const float percentage = range > 0 ? std::max(0.0f, std::min(x * 100 / range, 100.0f)) : 0;
        scrollable->SetScrollPercentage(percentage, py);
        Invalidate();
    } else if (scrollable && !IsTreeView() && _scrollStepX != 0) {
        int firstX = 0, firstY = 0;
        // The layout takes both first steps in one call, so the vertical one is read and handed
        // back unchanged.
        scrollable->GetFirstStep(firstX, firstY);
        scrollable->SetFirstStep(static_cast<int>(x / _scrollStepX), firstY);
    } else {
        // Reached when there is no layout to tell, or no step to divide by: the position is only
        // remembered.
        _scrollX = x;
    }
}

void OruScrollableView::SetScrollY(float y, int allowBeyond) {
    if (IsHosted()) {
        OruVidLayScrollable* scrollable = GetVidScrollable();
        const float height = static_cast<float>(GetHeight());
        if (scrollable && !IsTreeView() && _scrollStepY != 0) {
            int firstX = 0, firstY = 0;
            scrollable->GetFirstStep(firstX, firstY);
            // The inverse of the reading in GetScrollY(): y = 130 with a step of 20 and a density
            // of 2 gives step 3, which reads back as 120. Content that fits stays at step 0.
            const int first =
                _virtualHeight <= height ? 0 : static_cast<int>(y / (GetDensity() * _scrollStepY));
            scrollable->SetFirstStep(firstX, first);
        } else if (scrollable && IsTreeView()) {
            float px = 0, py = 0;
            scrollable->GetScrollPercentage(px, py);
            const float range = _virtualHeight - height;
            const float percentage =
                range > 0 ? std::max(0.0f, std::min(y * 100 / range, 100.0f)) : 0;
            scrollable->SetScrollPercentage(px, percentage);
        }
        // As long as a layout is there, the next GetScrollY() replaces this with the value the
        // layout really took.
        _scrollY = y;
        Invalidate();
        return;
    }
    if (y == _scrollY)
        return;
    _verticalBar->SetPosition(y, allowBeyond);
    _scrollY = _verticalBar->GetPosition();
}

// Only stored: the horizontal bar learns the step at the next Layout().
void OruScrollableView::SetScrollStepX(float step) { _scrollStepX = step; }

void OruScrollableView::SetScrollStepY(float step) {
    _scrollStepY = step;
    OruVidLayScrollable* scrollable = GetVidScrollable();
    if (scrollable && !IsTreeView()) {
        // The horizontal quantization is read first so that it can be passed back as it was. Tree
        // views scroll by percentage and don't get one.
        float h = 0, v = 0;
        scrollable->GetQuantization(h, v);
        scrollable->SetQuantization(h, step);
    }
}

// Events -----------------------------------------------------------------------------------------

void OruScrollableView::OnVisibility() {
    if (_horizontalBar)
        _horizontalBar->SetVisibility(GetVisibility());
    if (_verticalBar)
        _verticalBar->SetVisibility(GetVisibility());
}

// Takes wheel events only, including those a bar passes on to its father. A wheel turned outside
// the view still returns S_OK but leaves handled as it came.
HRESULT OruScrollableView::OnDeviceAction(OruNotification* notification, unsigned& handled) {
    auto* wheel = dynamic_cast<OruWheelEvent*>(notification);
    if (!wheel)
        return E_NOTIMPL;
    if (ScrollByWheel(*wheel, GetDensity()))
        handled = 0;
    return S_OK;
}

// Returns whether the pointer was over the view, not whether anything moved: at the end of the
// range the wheel still counts as used.
bool OruScrollableView::ScrollByWheel(const OruWheelEvent& wheel, float scale) {
    OruVizViewer* viewer = GetViewer();
    int px = 0, py = 0;
    if (!viewer || viewer->GetMousePosition(px, py) != S_OK)
        return false;
    int x = 0, y = 0, w = 0, h = 0;
    GetPosition(x, y, w, h);
    // The right and bottom edges are excluded, so a pixel on the border of two adjoining views
    // belongs to one of them.
    if (px < x || px >= x + w || py < y || py >= y + h)
        return false;
    float down = wheel.GetDelta(), side = wheel.GetDeltaX();
    // Shift turns the wheel sideways, as does a pointer over the horizontal bar.
    if (down != 0 && ((wheel.GetModifier() & OruModifier::Range) || OverHorizontalBar(px, py))) {
        side += down;
        down = 0;
    }
    // The positions before the move serve both as the start of the move and, further down, to tell
    // whether the content shifted.
    const float beforeX = GetHorizontalScrollPosition(), beforeY = GetScrollY();
    // A positive delta moves towards the start: from 100, with a step of 20, a scale of 1 and a
    // delta of 1, the new position is 40.
    if (side != 0)
        SetScrollX(beforeX - scale * _scrollStepX * side * kWheelLines, 0);
    if (down != 0)
        ScrollDownBy(scale * _scrollStepY * -down * kWheelLines);
    // Other content lies under the still pointer now.
    if (GetHorizontalScrollPosition() != beforeX || GetScrollY() != beforeY)
        ReanalysePointer();
    return true;
}

void OruScrollableView::ScrollDownBy(float pixels) { SetScrollY(GetScrollY() + pixels, 0); }

bool OruScrollableView::OverHorizontalBar(int px, int py) const {
    if (!_horizontalBar || !_horizontalBar->GetVisibility())
        return false;
    float total = 0, page = 0, step = 0;
    _horizontalBar->GetRange(total, page, step);
    if (page >= total)
        return false; // a bar with nothing to scroll is not drawn
    int x = 0, y = 0, w = 0, h = 0;
    _horizontalBar->GetPosition(x, y, w, h);
    return px >= x && px < x + w && py >= y && py < y + h;
}
