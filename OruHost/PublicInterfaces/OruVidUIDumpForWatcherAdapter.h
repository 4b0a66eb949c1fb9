// The widget toolkit's default UI-dump behaviour, as an extension base answering
// OruISYPUIDumpForWatcher through a delegate: an object that is watchable dumps itself as
// {"id": its watcher id, "type": its generic type, "properties": its description} and keeps its
// children out of the dump; any other object does not dump.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"

#include <nlohmann/json.hpp>

class ORUHOST_API OruVidUIDumpForWatcherAdapter : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruVidUIDumpForWatcherAdapter)
public:
    explicit OruVidUIDumpForWatcherAdapter(OruBaseUnknown* extended);

    virtual unsigned char CanDump();
    virtual nlohmann::json Dump();
    virtual unsigned char DumpContent();

protected:
    ~OruVidUIDumpForWatcherAdapter() override = default;
};
