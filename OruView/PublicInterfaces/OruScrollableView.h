// A drawn view whose content, a virtual width × height in pixels, can be larger than the view. It
// keeps two scroll positions, shown either by two child scroll bars that it lays out itself or,
// inside a widget adaptor, by the adaptor's scrollable layout of the widget toolkit (the mode is
// fixed at construction). Bar changes become OnScroll() calls; the wheel scrolls; the direct
// manipulation editor "OruScrollableViewVPE" pans and zooms the content.
//
// A subclass (list, tree) sets the virtual size from its model in UpdateState(), draws its
// content inside the content area (GetContentArea, view-local pixels, clipped to it) shifted by
// (−GetScrollX(), −GetScrollY()), and redraws in OnScroll(). Scroll positions are float pixels
// of the content.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruDrawView.h"
#include "OruScrollbarView.h"
#include "OruVar.h"
#include "OruViewExport.h"

class OruVidLayScrollable;
class OruWheelEvent;

class ORUVIEW_API OruScrollableView : public OruDrawView {
    ORU_DECLARE_CLASS(OruScrollableView)
public:
    // Style bit: the vertical bar at the right (without it: at the left).
    static constexpr int StyleVerticalBarAtRight = 2;
    // The bars' thickness at density 1.
    static constexpr int BarThickness = 18;

    OruScrollableView(OruCommand* father, const char* name, int style = 0);

    // Content size, in pixels ------------------------------------------------------------------
    void SetVirtualWidth(float width);
    void SetVirtualHeight(float height);
    float GetVirtualWidth() const { return _virtualWidth; }
    float GetVirtualHeight() const { return _virtualHeight; }

    // Scrolling (content pixels) ----------------------------------------------------------------
    // Without allowBeyond the position is kept within the range the bars allow.
    void SetScrollX(float x, int allowBeyond = 0);
    void SetScrollY(float y, int allowBeyond = 0);
    // The horizontal shift of the content: the scroll position, less the vertical bar's width
    // while that bar stands at the left, so that drawing at x − GetScrollX() also clears the bar.
    float GetScrollX();
    // Never below 0.
    float GetScrollY();
    // The horizontal scroll position itself, without the shift past a left bar.
    float GetHorizontalScrollPosition() const { return _scrollX; }
    // Line steps: what an arrow click and a third of a wheel notch scroll.
    void SetScrollStepX(float step);
    void SetScrollStepY(float step);
    float GetScrollStepX() const { return _scrollStepX; }
    float GetScrollStepY() const { return _scrollStepY; }

    // Layout ------------------------------------------------------------------------------------
    // Places the bars and the content area for the view's rectangle and virtual size.
    void Layout();
    // The part of the view left for the content, view-local pixels.
    void GetContentArea(float& x, float& y, float& width, float& height) const;
    // The bars' thickness in pixels: 18 at the viewer's density.
    int GetBarThickness() const;
    // The bars (not counted); null when hosted.
    OruScrollbarView* GetHorizontalBar() const { return _horizontalBar; }
    OruScrollbarView* GetVerticalBar() const { return _verticalBar; }
    // The widget toolkit's scrollable layout when hosted, else null (not counted).
    OruVidLayScrollable* GetVidScrollable() const;
    // The widget display's density when hosted, else 1.
    float GetDensity() const;
    int GetHeight() override;

    // Hooks -------------------------------------------------------------------------------------
    // The scroll position changed; here: Invalidate().
    virtual void OnScroll();
    // A bar's drag began or ended; here: nothing.
    virtual void OnScrollStart();
    virtual void OnScrollStop();

    void OnVisibility() override;
    // The wheel over the view scrolls three line steps per notch (ScrollByWheel).
    HRESULT OnDeviceAction(OruNotification* notification, unsigned& handled) override;
    void OnAfterResized() override;

protected:
    ~OruScrollableView() override;
    // A wheel step under the viewer's pointer: false, and no scroll, when the pointer is outside
    // the view. Three line steps × scale per notch: down/up for the wheel, sideways for its tilt
    // (or a touchpad's sideways part), and for the wheel itself with Shift or over the
    // horizontal bar.
    bool ScrollByWheel(const OruWheelEvent& wheel, float scale);
    // The wheel's vertical scroll, pixels downwards (negative: up); here SetScrollY. A view that
    // keeps a finer position than the bars (a long list) moves that one.
    virtual void ScrollDownBy(float pixels);

private:
    bool IsHosted() const { return _hosted; }
    bool IsTreeView() const;
    // Viewer pixels over the horizontal bar while it is drawn.
    bool OverHorizontalBar(int px, int py) const;
    bool VerticalBarAtRight() const { return (GetStyle() & StyleVerticalBarAtRight) != 0; }
    void ListenToBar(OruScrollbarView* bar);
    void BarScrolled();
    // Hosted: the visible part of the layout, in toolkit units (times the density for pixels).
    struct HostedSize {
        float width = 0, height = 0;
    };
    HostedSize Hosted() const;
    // Hosted: tells the adaptor the content's size.
    void GiveContentSize(float extra);

    bool _hosted = false; // in a widget adaptor: the layout in _vidScrollableRef scrolls
    OruVar<OruScrollbarView> _horizontalBarRef, _verticalBarRef;
    OruScrollbarView* _horizontalBar = nullptr;
    OruScrollbarView* _verticalBar = nullptr;
    float _virtualWidth = 0, _virtualHeight = 0;
    float _scrollX = 0, _scrollY = 0;
    float _scrollStepY = 1.0f, _scrollStepX = 1.0f;
    float _contentX = 0, _contentY = 0, _contentWidth = 0, _contentHeight = 0;
    OruBaseUnknown_WR _vidScrollableRef;
    bool _contentClipPushed = false;
};

using OruScrollableView_var = OruVar<OruScrollableView>;
