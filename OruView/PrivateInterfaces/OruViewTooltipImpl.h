// The tooltip service of a host viewer: made by the runtime beside a viewer the first time the
// viewer is asked for OruIAfrViewTooltip, it shows and hides, over the viewer's drawing area (the
// "MotifObject" child of the viewer's dialog), the tooltip of an object that answers
// OruIAfrViewTooltipModel. A viewer outside a dialog, or whose dialog has no drawing area, gets a
// service that does nothing. The drawing area is looked for once, at creation.
#pragma once

#include "OruBaseUnknown.h"
#include "OruViewExport.h"

#include <memory>

class OruViewTooltipHandler;

class ORUVIEW_API OruViewTooltipImpl : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruViewTooltipImpl)
public:
    explicit OruViewTooltipImpl(OruBaseUnknown* viewer);

    HRESULT ShowTooltip(OruBaseUnknown* object);
    HRESULT HideTooltip();
    // Null when the viewer has no drawing area to show tooltips over.
    OruViewTooltipHandler* GetHandler() const { return _handler.get(); }

protected:
    ~OruViewTooltipImpl() override;

private:
    std::unique_ptr<OruViewTooltipHandler> _handler;
};
