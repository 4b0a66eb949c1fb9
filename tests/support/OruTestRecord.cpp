/*
 * Turns each main record entry with at least four marshal items into text from its third and
 * fourth, skipping shorter ones.
 */
#include "OruTestRecord.h"

#include "OruRecord.h"

std::vector<std::string> OruTestRecordedEvents() {
    std::vector<std::string> out;
    for (const auto& entry : OruRecord::GetMain()->GetEntries()) {
        const auto& items = entry.marshal.Items();
        if (items.size() >= 4)
            out.push_back(std::string(items.at(2).bytes.c_str()) + " " + items.at(3).bytes.c_str());
    }
    return out;
}
