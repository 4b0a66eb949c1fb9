/*
 * Creates the compass's filter component from the class named in the OruPLMCompass environment
 * variable, or from OruPLMCompassFilterBase when that is not set. The caller gets an empty
 * reference when creation fails or a replay rules the filter out.
 */
#include "OruPLMCompassFilterFactory.h"

#include "OruEnvironment.h"
#include "OruRecord.h"

OruBaseUnknown_var OruPLMCompassFilterFactory::CreateFilter() {
    OruRecord* record = OruRecord::GetMain();
    // A capture notes level 1 in the record; a replay whose record lacks it runs without a filter.
    if (record->IsReplay()) {
        int level = 0;
        if (record->GetSoftwareRecordLevel("PLMCompass", level) != S_OK || level < 1)
            return OruBaseUnknown_var();
    } else if (record->IsCapture()) {
        record->SetSoftwareRecordLevel("PLMCompass", 1);
    }
    const char* name = OruGetEnv("OruPLMCompass");
    OruBaseUnknown* made = nullptr;
    if (OruInstantiateComponent(name ? name : "OruPLMCompassFilterBase", OruBaseUnknown::ClassId(),
                                &made) != S_OK)
        return OruBaseUnknown_var();
    return OruAdopt(made);
}
