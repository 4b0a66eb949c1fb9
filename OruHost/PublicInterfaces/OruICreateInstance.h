// Makes an instance of the class that answers it (the frame finds factories this way).
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruHostExport.h"
#include "OruVar.h"

class ORUHOST_API OruICreateInstance : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruICreateInstance)
public:
    // A new object in *instance (one reference for the caller).
    virtual HRESULT CreateInstance(void** instance) = 0;
};

using OruICreateInstance_var = OruVar<OruICreateInstance>;
