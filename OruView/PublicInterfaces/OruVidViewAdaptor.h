// A control of the widget toolkit that embeds a scrollable drawn view together with the
// toolkit's own scroll bars: its embedded widget is a scrollable layout (name + "Scrollable")
// whose scrolled widget, the internal container (name + "VidViewInternalContainer"), holds the
// view. Views created below the adaptor find it among their fathers by class name. The user's
// scrolling reaches the held view as the layout's scroll-action notification.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruVidCtl.h"
#include "OruViewExport.h"

#include <memory>

class OruNotification;
class OruVidLayScrollable;
class OruVidViewInternalContainer;
class l_OruVidViewAdaptor;

class ORUVIEW_API OruVidViewAdaptor : public OruVidCtl {
    ORU_DECLARE_CLASS(OruVidViewAdaptor)
public:
    OruVidViewAdaptor(OruCommand* father, const char* name);

    OruVidViewInternalContainer* GetInternalVidViewAdaptor() const;
    OruVidLayScrollable* GetVidScrollable() const;
    // The implementation object that answers the watcher's property queries.
    l_OruVidViewAdaptor& GetImplementation() const { return *_implementation; }

    // The layout's scroll action goes on, from the layout, to the held view; nothing without one.
    void TunnelNotification(OruCommand* sender, OruNotification* notification, void* data);

protected:
    ~OruVidViewAdaptor() override;

private:
    OruBaseUnknown_WR _internalContainer, _scrollable;
    std::unique_ptr<l_OruVidViewAdaptor> _implementation;
};
