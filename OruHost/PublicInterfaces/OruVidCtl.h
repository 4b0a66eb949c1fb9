// A control: a widget with one embedded widget that does its work, and the toolkit event
// TooltipBeforeDisplay, dispatched (as a callback on the control, with the backend's data as call
// data) just before its tooltip shows.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruVidWidget.h"

class ORUHOST_API OruVidCtl : public OruVidWidget {
    ORU_DECLARE_CLASS(OruVidCtl)
public:
    static constexpr const char* TooltipBeforeDisplay = "OruVidCtlTooltipBeforeDisplayEvt";

    OruVidCtl(OruCommand* father, const char* name);

    // The embedded widget (not counted); it should be a child of the control.
    void SetEmbeddedWidget(OruVidWidget* widget);
    OruVidWidget* GetEmbeddedWidget() const;

    // The backend is about to show the control's tooltip.
    void BeforeTooltipDisplay(void* data = nullptr);

protected:
    ~OruVidCtl() override = default;

private:
    OruBaseUnknown_WR _embedded;
};
