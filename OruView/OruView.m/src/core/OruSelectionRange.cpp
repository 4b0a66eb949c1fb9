/*
 * Finds the index range between a clicked child and a selected one, looking backwards first; if
 * either is missing, the default range comes back.
 */
#include "OruSelectionRange.h"

#include <algorithm>

OruSelectionRange OruSelectionRange::Find(const std::vector<OruBaseUnknown*>& children,
                                          const OruBaseUnknown* clicked,
                                          const std::function<bool(OruBaseUnknown*)>& isSelected) {
    OruSelectionRange range;
    const int n = static_cast<int>(children.size());
    int at = -1;
    for (int i = 0; i < n && at < 0; ++i)
        if (children[static_cast<size_t>(i)] == clicked)
            at = i;
    if (at < 0 || !clicked)
        return range;

    // A selected child before the click wins even over a closer one after it: with 1 and 6
    // selected, a click on 5 gives 1 to 5.
    int anchor = -1;
    for (int i = at - 1; i >= 0 && anchor < 0; --i)
        if (isSelected(children[static_cast<size_t>(i)]))
            anchor = i;
    for (int i = at + 1; i < n && anchor < 0; ++i)
        if (isSelected(children[static_cast<size_t>(i)]))
            anchor = i;
    if (anchor < 0)
        return range;
    range.first = std::min(at, anchor);
    range.last = std::max(at, anchor);
    return range;
}
