// An activator: a toolkit helper that holds widgets of a viewer active (raised, focused) while
// the pointer works with them. A click in a drawn view ends every activator of its viewer.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruVidWidget.h"

class ORUHOST_API OruVidFraActivator : public OruVidWidget {
    ORU_DECLARE_CLASS(OruVidFraActivator)
public:
    OruVidFraActivator(OruCommand* father, const char* name, OruVizViewer* viewer);

    void Activate();
    void End();
    bool IsActive() const { return _active; }
    OruVizViewer* GetViewer() const override;

    // Ends every live activator of viewer; returns how many were active.
    static int EndActivators(OruVizViewer* viewer);

protected:
    ~OruVidFraActivator() override;

private:
    OruBaseUnknown_WR _viewer;
    bool _active = false;
};
