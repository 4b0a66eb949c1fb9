/*
 * Runs the single tooltip frame shared by the controls. Launch takes over from any earlier
 * tooltip, lets the control's callbacks run, copies the provider's settings into the content,
 * places the frame and starts its timer. Hide ends it on time-out, on a click, or when the control
 * is disconnected or destroyed. The backend is told of changes and reads the frame to draw them.
 */
#include "OruVidTooltipFrame.h"
#include "OruApplication.h"
#include "OruDialogJournal.h"
#include "OruVidCtl.h"
#include "OruVidStyleSheet.h"
#include "OruVidTooltipProvider.h"
#include "OruVizViewer.h"

OruVidTooltipFrame& OruVidTooltipFrame::Get() {
    static auto* frame = new OruVidTooltipFrame;
    return *frame;
}

// The flag alone is not enough, because the control may have gone while the frame was up.
bool OruVidTooltipFrame::IsShown() const { return _shown && _control.Get(); }
OruVidCtl* OruVidTooltipFrame::GetControl() const { return _control.As<OruVidCtl>(); }
OruVizViewer* OruVidTooltipFrame::GetViewer() const { return _viewer.As<OruVizViewer>(); }

const OruVidStyleSheet* OruVidTooltipFrame::GetStyleSheet() const {
    return _content.styleSheet.IsEmpty() ? nullptr
                                         : OruVidStyleSheet::Find(_content.styleSheet.c_str());
}

void OruVidTooltipFrame::Changed() {
    if (OruVidBackend* backend = OruVidBackend::Get())
        backend->TooltipFrameChanged(*this);
}

void OruVidTooltipFrame::Hide() {
    // Removes the pending timer first, so it cannot hide a tooltip launched later.
    if (_timeOut)
        OruApplication::Get().RemoveTimeOut(_timeOut);
    _timeOut = 0;
    const bool was = _shown;
    _shown = false;
    // Journal and backend hear only of a frame that was really up. They are told before the
    // control and viewer are reset, so both can still be read during the call, while IsShown()
    // already says no.
    if (was) {
        OruDialogJournal::Entry entry("frame-hide", "OruVidTooltipFrame", "");
        entry.text = _content.text;
        OruDialogJournal::Get().Add(std::move(entry));
        Changed();
    }
    _control.Reset();
    _viewer.Reset();
    _controlKey = nullptr;
}

void OruVidTooltipFrame::Stop() { Hide(); }

HRESULT OruVidTooltipFrame::Launch(OruVidCtl* control) {
    if (!control)
        return E_INVALIDARG;
    // Hide and the callbacks below may release the control; this keeps it alive through the
    // launch.
    OruBaseUnknown_var keep(control);
    Hide();
    if (!control->IsConnected())
        return E_FAIL;
    OruVizViewer* viewer = control->GetPointerViewer();
    _control = control;
    // Plain address kept for comparison only, so ControlDestroyed can recognise a control that is
    // being destroyed.
    _controlKey = control;
    _viewer = viewer;
    // Before display: the handlers may change the provider's offset and ask for a new place.
    control->BeforeTooltipDisplay(viewer);
    if (GetControl() != control)
        return E_FAIL; // stopped or launched elsewhere meanwhile
    // Fetched after the callbacks, so their changes to the provider are included.
    const OruVidTooltipProvider& provider = control->GetTooltipProvider();
    _content = Content();
    _content.text = provider.GetText();
    _content.type = provider.GetTooltipType();
    // Image, level and style belong to Long tooltips only; other types keep the defaults of the
    // fresh Content.
    if (_content.type == OruVidTooltipProvider::Long) {
        _content.image = provider.GetImage();
        _content.imageSize = provider.GetImageSize();
        _content.level = provider.GetLevel();
        _content.styleSheet = provider.GetStyleSheet();
        _content.styleTemplate = provider.GetLongTooltipTemplate();
    }
    _content.wrapWidth = provider.GetWrapWidth();
    // A tooltip needs text or an image; with neither the launch fails.
    if (_content.text.GetLengthInChar() == 0 && _content.image.GetLengthInChar() == 0) {
        Hide(); // not shown yet: only forgets the control
        return E_FAIL;
    }
    _shown = true;
    Place();
    OruDialogJournal::Entry entry("frame-show", "OruVidTooltipFrame", control->GetName().c_str());
    entry.text = _content.text;
    OruDialogJournal::Get().Add(std::move(entry));
    // A negative delay starts no timer, so the frame stays until something else hides it.
    if (provider.GetDelay() >= 0)
        _timeOut = OruApplication::Get().AddTimeOut(provider.GetDelay(), control, nullptr,
                                                    [this](OruCommand*, void*) {
                                                        // Cleared before Hide, which would otherwise try to
                                                        // remove the timer that is just running.
                                                        _timeOut = 0;
                                                        Hide();
                                                    });
    Changed();
    return S_OK;
}

void OruVidTooltipFrame::Place() {
    OruVidCtl* control = GetControl();
    if (!control)
        return;
    int px = 0, py = 0;
    OruVizViewer* viewer = GetViewer();
    if (!viewer || viewer->GetMousePosition(px, py) != S_OK)
        px = py = 0; // no pointer in the viewer: from its origin
    const OruMathPoint2Df& offset = control->GetTooltipProvider().GetOffset();
    // The offset is cut toward zero before it is added: pointer (100, 50) with offset (12.7, -4.2)
    // gives (112, 46).
    _content.x = px + static_cast<int>(offset.x);
    _content.y = py + static_cast<int>(offset.y);
}

void OruVidTooltipFrame::UpdateLongTooltipPosition() {
    if (!GetControl())
        return;
    Place();
    // A handler may ask for a new place before the frame is up; the position is updated but the
    // backend is not called yet.
    if (_shown)
        Changed();
}

void OruVidTooltipFrame::UserClicked(bool onFrame) {
    // A click hides the frame only if _hideOnAnyClick is set, and a click on the frame itself
    // spares it when it is extractable.
    if (!IsShown() || (onFrame && _extractable) || !_hideOnAnyClick)
        return;
    Hide();
}

void OruVidTooltipFrame::ControlConnectionChanged(OruVidCtl* control) {
    if (control && control == _controlKey && !control->IsConnected())
        Hide();
}

void OruVidTooltipFrame::ControlDestroyed(OruVidCtl* control) {
    // Other controls are destroyed all the time; only the one the tooltip belongs to may close it.
    if (control && control == _controlKey)
        Hide();
}
