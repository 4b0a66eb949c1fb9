/*
 * Builds the watcher's JSON dump of an object from what its OruISYPWatchable interface reports.
 * The delegate passes interface calls to the adapter, and CanDump and Dump query the watchable
 * afresh from GetIdentity(), so nothing is cached between calls.
 */
#include "OruVidUIDumpForWatcherAdapter.h"

#include "OruDictionary.h"
#include "OruISYPUIDumpForWatcher.h"
#include "OruISYPWatchable.h"
#include "OruSYPWatcher.h"

ORU_IMPLEMENT_CLASS(OruVidUIDumpForWatcherAdapter, OruBaseUnknown, "OruHost");

namespace {
class UIDumpDelegate : public OruDelegate<OruISYPUIDumpForWatcher, OruVidUIDumpForWatcherAdapter> {
public:
    using OruDelegate::OruDelegate;
    unsigned char CanDump() override { return _impl->CanDump(); }
    nlohmann::json Dump() override { return _impl->Dump(); }
    unsigned char DumpContent() override { return _impl->DumpContent(); }
};
} // namespace

ORU_DECLARE_DELEGATION(OruVidUIDumpForWatcherAdapter, OruISYPUIDumpForWatcher, UIDumpDelegate);

OruVidUIDumpForWatcherAdapter::OruVidUIDumpForWatcherAdapter(OruBaseUnknown*) {}

unsigned char OruVidUIDumpForWatcherAdapter::CanDump() {
    OruISYPWatchable_var watchable(GetIdentity());
    return !!watchable && watchable->ToBeLogged() ? 1 : 0;
}

nlohmann::json OruVidUIDumpForWatcherAdapter::Dump() {
    OruISYPWatchable_var watchable(GetIdentity());
    // Repeats the CanDump test, so a direct call on an object that opts out gives JSON null and
    // registers nothing with the watcher.
    if (!watchable || !watchable->ToBeLogged())
        return nullptr;
    return {{"id", OruSYPWatcher::RegisterObject(GetIdentity())},
            {"type", watchable->GetGenericType()},
            {"properties", watchable->GetDescription()}};
}

// Always 0, even when CanDump says 1.
unsigned char OruVidUIDumpForWatcherAdapter::DumpContent() { return 0; }
