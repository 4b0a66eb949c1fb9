// Asked of every compass model once at construction, so that an event extension the host
// attaches to compass models (selection, undo and redo events) is made with the model.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"

class ORUHOST_API OruIPLMCompassEventModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIPLMCompassEventModel)
};
