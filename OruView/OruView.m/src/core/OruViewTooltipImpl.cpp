/*
 * Gives a visualization viewer its tooltip interface by passing show and hide requests to a
 * handler. The handler is made once, in the constructor, and only if the viewer's father is a
 * dialog with a "MotifObject" child; otherwise both requests do nothing and still return S_OK.
 */
#include "OruViewTooltipImpl.h"

#include "OruDialog.h"
#include "OruIAfrViewTooltip.h"
#include "OruViewTooltipHandler.h"
#include "OruVizViewer.h"

ORU_IMPLEMENT_CLASS(OruViewTooltipImpl, OruBaseUnknown, ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruViewTooltipImpl, OruIAfrViewTooltip,
                       OruIAfrViewTooltipDelegate<OruViewTooltipImpl>);
ORU_DECLARE_EXTENSION(OruVizViewer, OruIAfrViewTooltip, OruViewTooltipImpl);

OruViewTooltipImpl::OruViewTooltipImpl(OruBaseUnknown* viewer) {
    auto* command = dynamic_cast<OruCommand*>(viewer);
    OruCommand* father = command ? command->GetFather() : nullptr;
    if (!father || !father->IsAKindOf(OruDialog::ClassName()))
        return;
    // Looked up once, so an area added to the dialog later is not noticed.
    if (OruCommand* area = father->FindChild("MotifObject"))
        _handler = std::make_unique<OruViewTooltipHandler>(area);
}

OruViewTooltipImpl::~OruViewTooltipImpl() = default;

HRESULT OruViewTooltipImpl::ShowTooltip(OruBaseUnknown* object) {
    if (_handler)
        _handler->Show(object);
    return S_OK;
}

HRESULT OruViewTooltipImpl::HideTooltip() {
    if (_handler)
        _handler->Hide();
    return S_OK;
}
