/*
 * Gives the compass its default content: the leaf of each selected path that answers to the label
 * interface, and the "Name" property if there was at least one.
 */
#include "OruPLMCompassFilterBase.h"

#include "OruEnvironment.h"
#include "OruIPLMCompassLabel.h"

ORU_IMPLEMENT_CLASS(OruPLMCompassFilterBase, OruIPLMCompassFilter2, "OruHost");
ORU_DECLARE_COMPONENT(OruPLMCompassFilterBase);

HRESULT OruPLMCompassFilterBase::Fill(const OruPLMCompassMode& mode,
                                      const OruListPtrOruPathElement& selection,
                                      OruListValOruBaseUnknown_var& objects,
                                      OruListValOruString& properties,
                                      OruListValOruBaseUnknown_var&) {
    // Mode 0 outside simulation adds nothing, yet counts as success.
    if (mode.GetMode() == 0 && !mode.GetSimulationMode())
        return S_OK;
    // The list counts from 1. A null path yields no label and is skipped.
    for (int i = 1; i <= selection.Size(); ++i) {
        OruPathElement* path = selection[i];
        OruIPLMCompassLabel_var label(path ? path->GetLeaf() : nullptr);
        if (label)
            objects.Append(OruBaseUnknown_var(label->GetIdentity()));
    }
    if (!objects.IsEmpty())
        properties.Append(OruString("Name"));
    return S_OK;
}
