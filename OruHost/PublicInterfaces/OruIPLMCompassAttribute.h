// A legend entry of the compass that is a check box: a text, a click that toggles it, a state.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class ORUHOST_API OruIPLMCompassAttribute : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIPLMCompassAttribute)
public:
    virtual OruUnicodeString GetAttributeText() = 0; // 1
    virtual HRESULT OnAttributeClick() = 0;          // 2
    virtual bool IsAttributeChecked() = 0;           // 3
};

using OruIPLMCompassAttribute_var = OruVar<OruIPLMCompassAttribute>;
