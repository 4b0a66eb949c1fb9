#include "OruVidCtl.h"

ORU_IMPLEMENT_CLASS(OruVidCtl, OruVidWidget, "OruHost");

OruVidCtl::OruVidCtl(OruCommand* father, const char* name) : OruVidWidget(father, name) {}

void OruVidCtl::SetEmbeddedWidget(OruVidWidget* widget) {
    _embedded = widget;
    Changed(OruVidBackend::Content);
}

OruVidWidget* OruVidCtl::GetEmbeddedWidget() const { return _embedded.As<OruVidWidget>(); }

void OruVidCtl::BeforeTooltipDisplay(void* data) {
    OruBaseUnknown_var keep(this);
    DispatchCallbacks(TooltipBeforeDisplay, nullptr, data);
}
