// A compass filter over a list: it labels chosen rows of a list model by their name and status.
// Each quadrant labels its own share of the rows (north the first of every four, east the second,
// south the third, west the fourth), the simulation alone labels them all, no mode none. The
// legend lists the statuses of the labelled rows.
#pragma once

#include "OruCompassRowLabel.h"
#include "OruIPLMCompassFilter2.h"

#include <vector>

class OruCompassRowFilter : public OruIPLMCompassFilter2 {
    ORU_DECLARE_CLASS(OruCompassRowFilter)
public:
    // rows: 0-based rows of list, in the order of their labels.
    OruCompassRowFilter(OruListViewModel* list, const std::vector<int>& rows);

    HRESULT Fill(const OruPLMCompassMode& mode, const OruListPtrOruPathElement& selection,
                 OruListValOruBaseUnknown_var& objects, OruListValOruString& properties,
                 OruListValOruBaseUnknown_var& legend) override;

protected:
    ~OruCompassRowFilter() override = default;

private:
    std::vector<OruVar<OruCompassRowLabel>> _labels;
};
