// Lets list and tree views answer the host's UI-dump interface with the toolkit's defaults.
#pragma once

#include "OruVidUIDumpForWatcherAdapter.h"
#include "OruViewExport.h"

class ORUVIEW_API OruViewUIDumpForWatcherExt : public OruVidUIDumpForWatcherAdapter {
    ORU_DECLARE_CLASS(OruViewUIDumpForWatcherExt)
public:
    explicit OruViewUIDumpForWatcherExt(OruBaseUnknown* extended);

protected:
    ~OruViewUIDumpForWatcherExt() override = default;
};
