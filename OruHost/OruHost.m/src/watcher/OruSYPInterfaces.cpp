// The meta-classes of the UI watcher's interfaces.
#include "OruISYPUIDumpForWatcher.h"
#include "OruISYPVisitorActor.h"
#include "OruISYPWatchable.h"

ORU_IMPLEMENT_INTERFACE(OruISYPWatchable, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804201")
ORU_IMPLEMENT_INTERFACE(OruISYPUIDumpForWatcher, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804202")
ORU_IMPLEMENT_INTERFACE(OruISYPVisitorActor, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804203")

namespace {
// The lambda runs during static initialisation, so all three MetaObject calls are made when this
// code is loaded, without waiting for a caller to use one of the interfaces.
const bool registered = [] {
    OruISYPWatchable::MetaObject();
    OruISYPUIDumpForWatcher::MetaObject();
    OruISYPVisitorActor::MetaObject();
    return true;
}();
} // namespace
