// An object the compass labels: one text and icon per property, a 3D anchor, its path.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruMathPointf.h"
#include "OruPathElement.h"
#include "OruString.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class ORUHOST_API OruIPLMCompassLabel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIPLMCompassLabel)
public:
    virtual OruUnicodeString GetLabel(const OruString& property) = 0;
    virtual OruUnicodeString GetIcon(const OruString& property) = 0;
    virtual HRESULT GetAnchor(OruMathPointf& point) = 0;
    // Not counted: the object keeps it.
    virtual OruPathElement* GetPath() = 0;
};

using OruIPLMCompassLabel_var = OruVar<OruIPLMCompassLabel>;
