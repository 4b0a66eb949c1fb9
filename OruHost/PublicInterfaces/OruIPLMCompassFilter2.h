// The compass filter that also gives the legend entries of the labelled objects.
#pragma once

#include "OruIPLMCompassFilter.h"

class ORUHOST_API OruIPLMCompassFilter2 : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIPLMCompassFilter2)
public:
    virtual HRESULT Fill(const OruPLMCompassMode& mode, const OruListPtrOruPathElement& selection,
                         OruListValOruBaseUnknown_var& objects, OruListValOruString& properties,
                         OruListValOruBaseUnknown_var& legend) = 0;
};

using OruIPLMCompassFilter2_var = OruVar<OruIPLMCompassFilter2>;
