/*
 * Makes list and tree views answer OruISYPUIDumpForWatcher through one shared extension class,
 * which leaves the behaviour to its adapter base and just passes on the extended object.
 */
#include "OruViewUIDumpForWatcherExt.h"

#include "OruISYPUIDumpForWatcher.h"
#include "OruListView.h"
#include "OruTreeView.h"
#include "OruViewExport.h"

ORU_IMPLEMENT_CLASS(OruViewUIDumpForWatcherExt, OruVidUIDumpForWatcherAdapter, ORUVIEW_FRAMEWORK);

ORU_DECLARE_EXTENSION(OruListView, OruISYPUIDumpForWatcher, OruViewUIDumpForWatcherExt);
ORU_DECLARE_EXTENSION(OruTreeView, OruISYPUIDumpForWatcher, OruViewUIDumpForWatcherExt);

OruViewUIDumpForWatcherExt::OruViewUIDumpForWatcherExt(OruBaseUnknown* extended)
    : OruVidUIDumpForWatcherAdapter(extended) {}
