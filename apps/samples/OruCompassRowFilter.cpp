/*
 * Makes compass labels from chosen list rows and hands out a part of them according to the compass
 * mode. The constructor fetches the rows once and keeps a label for each; Fill picks among these
 * by position and builds a legend from the statuses it meets. The status texts are read through
 * the labels at each Fill.
 */
#include "OruCompassRowFilter.h"

#include "OruCompassSampleLegend.h"
#include "OruPLMCompassMode.h"

#include <string>

ORU_IMPLEMENT_CLASS(OruCompassRowFilter, OruIPLMCompassFilter2, "OruSamples");

namespace {
// The share of the labels a quadrant shows: its place among every four rows.
int ShareOf(int mode) {
    switch (mode) {
    case OruPLMCompassMode::North:
        return 0;
    case OruPLMCompassMode::East:
        return 1;
    case OruPLMCompassMode::South:
        return 2;
    case OruPLMCompassMode::West:
        return 3;
    default:
        // Not a place among the four: Fill reads it as no labels or, in simulation, as all of
        // them.
        return -1;
    }
}

void StatusColour(const std::string& status, unsigned char rgb[3]) {
    static const struct {
        const char* status;
        unsigned char r, g, b;
    } colours[] = {{"In Work", 230, 160, 40},
                   {"Released", 60, 170, 90},
                   {"Frozen", 80, 140, 220},
                   {"Review", 190, 110, 200}};
    // Grey stays for a status that is not in the table.
    rgb[0] = rgb[1] = rgb[2] = 150;
    for (const auto& c : colours)
        if (status == c.status)
            rgb[0] = c.r, rgb[1] = c.g, rgb[2] = c.b;
}
} // namespace

OruCompassRowFilter::OruCompassRowFilter(OruListViewModel* list, const std::vector<int>& rows) {
    for (int row : rows) {
        OruListValOruBaseUnknown_var items;
        // A row that cannot be fetched gets no label, and those after it move up one place, which
        // shifts their quadrants. The list's first element has index 1.
        if (list && list->GetItems(OruBaseUnknown_var(), row, 1, items) == S_OK && items.Size())
            _labels.push_back(OruAdopt(new OruCompassRowLabel(list, items[1])));
    }
}

HRESULT OruCompassRowFilter::Fill(const OruPLMCompassMode& mode, const OruListPtrOruPathElement&,
                                  OruListValOruBaseUnknown_var& objects,
                                  OruListValOruString& properties,
                                  OruListValOruBaseUnknown_var& legend) {
    const int share = ShareOf(mode.GetMode());
    // Succeeds with the caller's three lists left as they were.
    if (share < 0 && !mode.GetSimulationMode())
        return S_OK;
    std::vector<std::string> statuses;
    for (size_t i = 0; i < _labels.size(); ++i) {
        // Of ten labels, East takes those at index 1, 5 and 9. A quadrant keeps to its share in
        // simulation mode too.
        if (share >= 0 && static_cast<int>(i % 4) != share)
            continue;
        objects.Append(OruBaseUnknown_var(_labels[i].Get()));
        std::string status = _labels[i]->GetLabel("Status").ToUTF8();
        bool seen = false;
        for (const std::string& s : statuses)
            seen = seen || s == status;
        // Skips just the legend entry; the label itself has been appended above.
        if (seen)
            continue;
        statuses.push_back(status);
        unsigned char rgb[3];
        StatusColour(status, rgb);
        legend.Append(OruBaseUnknown_var(
            OruAdopt(new OruCompassSampleLegend(status.c_str(), rgb[0], rgb[1], rgb[2]))));
    }
    properties.Append(OruString("Name"));
    properties.Append(OruString("Status"));
    return S_OK;
}
