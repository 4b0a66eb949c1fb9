// The widget toolkit's tooltip frame: one tooltip window for the whole process, launched on a
// control to show what the control's tooltip provider holds. Launching dispatches the control's
// TooltipBeforeDisplay event, with the viewer the pointer moves in over the control as call data
// (OruVidCtl::GetPointerViewer), then places the frame at the pointer plus the provider's offset,
// in that viewer's pixels, and tells the backend (OruVidBackend::TooltipFrameChanged). It hides
// when stopped, when its delay runs out, on a click of the user when it is hidden on any click
// (an extractable frame clicked on itself stays: the user takes it), and when its control goes
// or loses its connection. Shows and hides are written in OruDialogJournal ("frame-show",
// "frame-hide", with the control's name and the text).
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruHostExport.h"
#include "OruMathPoint2Df.h"
#include "OruResult.h"
#include "OruString.h"
#include "OruUnicodeString.h"

class OruVidCtl;
class OruVidStyleSheet;
class OruVizViewer;

class ORUHOST_API OruVidTooltipFrame {
public:
    // What the shown frame shows, taken from the provider at launch; positions in pixels of the
    // viewer.
    struct Content {
        OruUnicodeString text, image, level;
        OruMathPoint2Df imageSize;
        int type = 1;
        int wrapWidth = 0; // 0: no wrapping
        OruString styleSheet, styleTemplate;
        int x = 0, y = 0;
    };

    static OruVidTooltipFrame& Get();

    // Hides the frame's tooltip; nothing when none shows.
    void Stop();
    // Shows the tooltip of the control's provider. E_INVALIDARG for null; E_FAIL, and nothing
    // shown, when the control is not connected or there is nothing to show (no text, no image).
    HRESULT Launch(OruVidCtl* control);
    // Places the shown tooltip again from the pointer and the provider's current offset.
    void UpdateLongTooltipPosition();

    void SetExtractable(int on) { _extractable = on != 0; }
    int GetExtractable() const { return _extractable ? 1 : 0; }
    void SetHiddenOnAnyClick(int on) { _hideOnAnyClick = on != 0; }
    int GetHiddenOnAnyClick() const { return _hideOnAnyClick ? 1 : 0; }

    // A click of the user: on the frame itself or anywhere else. Presses on viewers and clicks
    // of toolkit widgets tell it themselves; the backend tells the others.
    void UserClicked(bool onFrame);

    bool IsShown() const;
    OruVidCtl* GetControl() const;
    OruVizViewer* GetViewer() const;
    const Content& GetContent() const { return _content; }
    // The style sheet of the shown content, or null.
    const OruVidStyleSheet* GetStyleSheet() const;

    // From the control: its connection changed, or it is being destroyed.
    void ControlConnectionChanged(OruVidCtl* control);
    void ControlDestroyed(OruVidCtl* control);

    OruVidTooltipFrame(const OruVidTooltipFrame&) = delete;
    OruVidTooltipFrame& operator=(const OruVidTooltipFrame&) = delete;

private:
    OruVidTooltipFrame() = default;
    void Place();
    void Hide();
    void Changed();

    OruBaseUnknown_WR _control, _viewer;
    const void* _controlKey = nullptr; // the control's address, to know it in its destructor
    bool _shown = false;
    bool _extractable = true;
    bool _hideOnAnyClick = false;
    int _timeOut = 0;
    Content _content;
};
