// How an object takes part in the UI watcher's dump of a dialog.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruVar.h"

#include <nlohmann/json.hpp>

class ORUHOST_API OruISYPUIDumpForWatcher : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruISYPUIDumpForWatcher)
public:
    // 1 when the object dumps itself.
    virtual unsigned char CanDump() = 0;
    // The object's dumped element, or null.
    virtual nlohmann::json Dump() = 0;
    // 1 when the dump goes on into the object's children.
    virtual unsigned char DumpContent() = 0;

protected:
    ~OruISYPUIDumpForWatcher() override = default;
};

using OruISYPUIDumpForWatcher_var = OruVar<OruISYPUIDumpForWatcher>;
