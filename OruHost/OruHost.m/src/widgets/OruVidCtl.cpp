/*
 * A widget that hosts another widget and keeps the shared tooltip frame informed when it is
 * disconnected or destroyed, so the frame does not stay up for a control that is gone.
 */
#include "OruVidCtl.h"
#include "OruVidTooltipFrame.h"

ORU_IMPLEMENT_CLASS(OruVidCtl, OruVidWidget, "OruHost");

OruVidCtl::OruVidCtl(OruCommand* father, const char* name) : OruVidWidget(father, name) {}

OruVidCtl::~OruVidCtl() { OruVidTooltipFrame::Get().ControlDestroyed(this); }

void OruVidCtl::TunnelInformation(int type) {
    OruVidWidget::TunnelInformation(type);
    if (type == ConnectionInfo)
        OruVidTooltipFrame::Get().ControlConnectionChanged(this);
}

void OruVidCtl::SetEmbeddedWidget(OruVidWidget* widget) {
    _embedded = widget;
    Changed(OruVidBackend::Content);
}

OruVidWidget* OruVidCtl::GetEmbeddedWidget() const { return _embedded.As<OruVidWidget>(); }

void OruVidCtl::BeforeTooltipDisplay(void* data) {
    // A callback may release the control, so this reference holds it until dispatch returns.
    OruBaseUnknown_var keep(this);
    DispatchCallbacks(TooltipBeforeDisplay, nullptr, data);
}
