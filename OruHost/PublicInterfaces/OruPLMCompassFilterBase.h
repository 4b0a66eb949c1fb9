// The frame's default compass filter, made by class name ("OruPLMCompassFilterBase"): in any mode
// but none (quadrant 0 without simulation) it labels the selected objects that can label
// themselves (the leaves of the selection's paths answering OruIPLMCompassLabel), by their
// "Name", with no legend.
#pragma once

#include "OruHostExport.h"
#include "OruIPLMCompassFilter2.h"

class ORUHOST_API OruPLMCompassFilterBase : public OruIPLMCompassFilter2 {
    ORU_DECLARE_CLASS(OruPLMCompassFilterBase)
public:
    OruPLMCompassFilterBase() = default;
    HRESULT Fill(const OruPLMCompassMode& mode, const OruListPtrOruPathElement& selection,
                 OruListValOruBaseUnknown_var& objects, OruListValOruString& properties,
                 OruListValOruBaseUnknown_var& legend) override;

protected:
    ~OruPLMCompassFilterBase() override = default;
};
