// The application's choice of the objects the compass labels: asked with the mode and the
// selection, it fills the objects and the property names (one label line each).
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruListVal.h"
#include "OruPLMCompassMode.h"
#include "OruPathElement.h"
#include "OruString.h"
#include "OruVar.h"

using OruListPtrOruPathElement = OruListPtr<OruPathElement>;

class ORUHOST_API OruIPLMCompassFilter : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIPLMCompassFilter)
public:
    virtual HRESULT Fill(const OruPLMCompassMode& mode, const OruListPtrOruPathElement& selection,
                         OruListValOruBaseUnknown_var& objects,
                         OruListValOruString& properties) = 0;
};

using OruIPLMCompassFilter_var = OruVar<OruIPLMCompassFilter>;
