// A control: a widget with one embedded widget that does its work, a tooltip provider (what the
// toolkit's tooltip frame shows when launched on the control, OruVidTooltipFrame) and the toolkit
// event TooltipBeforeDisplay, dispatched (as a callback on the control, with the viewer the
// pointer moves in as call data) just before its tooltip shows.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruVidTooltipProvider.h"
#include "OruVidWidget.h"

class ORUHOST_API OruVidCtl : public OruVidWidget {
    ORU_DECLARE_CLASS(OruVidCtl)
public:
    static constexpr const char* TooltipBeforeDisplay = "OruVidCtlTooltipBeforeDisplayEvt";

    OruVidCtl(OruCommand* father, const char* name);

    // The embedded widget (not counted); it should be a child of the control.
    void SetEmbeddedWidget(OruVidWidget* widget);
    OruVidWidget* GetEmbeddedWidget() const;

    // The tooltip frame is about to show the control's tooltip.
    void BeforeTooltipDisplay(void* data = nullptr);
    OruVidTooltipProvider& GetTooltipProvider() { return _tooltipProvider; }
    const OruVidTooltipProvider& GetTooltipProvider() const { return _tooltipProvider; }
    // The viewer whose pointer the control's tooltips follow: the control's viewer here.
    virtual OruVizViewer* GetPointerViewer() const { return GetViewer(); }

    void TunnelInformation(int type) override;

protected:
    ~OruVidCtl() override;

private:
    OruBaseUnknown_WR _embedded;
    OruVidTooltipProvider _tooltipProvider;
};
