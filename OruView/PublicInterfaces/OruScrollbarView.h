// One scroll bar, horizontal or vertical: an arrow at each end, a track and a thumb. It keeps a
// position within a range, moves it on clicks, held buttons (the repeat timer of the drawn view)
// and thumb drags, and announces every change with notifications that it sends to itself, so
// that its fathers (normally an OruScrollableView) hear them.
//
// Range and position are in the bar's own units (a scrollable view uses content pixels);
// pointer coordinates are view-local pixels.
#pragma once

#include "OruDrawView.h"
#include "OruGraphicAttributeSet.h"
#include "OruNotification.h"
#include "OruViewExport.h"

ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruScrollbarViewStartScrollNotification)
ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruScrollbarViewStopScrollNotification)
ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruScrollbarViewPositionChangedNotification)

class OruScrollbarGeometry;

class ORUVIEW_API OruScrollbarView : public OruDrawView {
    ORU_DECLARE_CLASS(OruScrollbarView)
public:
    // Style bits; the horizontal one is tested first. A bar with neither ignores the pointer and
    // paints nothing.
    static constexpr int StyleVertical = 0x2000;
    static constexpr int StyleHorizontal = 0x4000;

    // The parts of the bar.
    enum Position {
        None = 0,
        DecrementArrow = 1,
        TrackBefore = 2,
        Thumb = 3,
        TrackAfter = 4,
        IncrementArrow = 5
    };

    OruScrollbarView(OruCommand* father, const char* name, int style);

    using OruDrawView::AnalysePosition;
    using OruDrawView::GetPosition;
    using OruDrawView::SetPosition;

    // Values at or below 0 become 1; the position is then kept within 0 .. total − page. Always
    // S_OK.
    HRESULT SetRange(float total, float page, float step);
    HRESULT GetRange(float& total, float& page, float& step) const;
    // Without allowBeyond a value above total − page is cut to it; a negative one becomes 0.
    HRESULT SetPosition(float value, int allowBeyond);
    float GetPosition() const { return _position; }
    // The part under view-local (x, y).
    Position AnalysePosition(float x, float y);
    bool IsVertical() const;

    static OruNotification* GetStartScrollNotification();
    static OruNotification* GetStopScrollNotification();
    static OruNotification* GetPositionChangedNotification();

    // Pointer ------------------------------------------------------------------------------------
    void OnClick(float x, float y) override;
    void OnDoubleClick(float x, float y) override;
    // A held button keeps acting on the part first pressed.
    void OnRepeatClick(float x, float y) override;
    void OnDrag(float x, float y, float dx, float dy, int phase) override;
    // Wheel events go to the scrollable view the bar belongs to.
    HRESULT OnDeviceAction(OruNotification* notification, unsigned& handled) override;

    // Painting -----------------------------------------------------------------------------------
    void Paint() override;
    void PaintForPick() override;

protected:
    ~OruScrollbarView() override = default;

private:
    bool IsOriented() const;
    // The bar's length along its direction and its thickness across it.
    float Length();
    float Thickness();
    OruScrollbarGeometry Geometry();
    // Stores value when it differs, then announces it and invalidates.
    void MoveTo(float value);
    void Act(int part);
    // The 3D viewer's lighter drawing while the thumb is dragged; on 1 at the start, 0 at the end.
    void SwitchDragDrawing(int on);
    // A colour of the bar: the background mixed towards the foreground.
    void UseColor(OruGraphicAttributeSet& set, float mix, float transparency);

    float _minThumbLength = 9.0f;
    Position _pressedPart = None;
    float _dragStartPosition = 0;
    float _position = 0;
    float _total = 10, _page = 1, _step = 1;
    float _thumbDragging = 0;
    // Band, pick, arrows, track and thumb.
    OruGraphicAttributeSet _bandGas, _pickGas, _arrowGas, _trackGas, _thumbGas;
};

using OruScrollbarView_var = OruVar<OruScrollbarView>;
