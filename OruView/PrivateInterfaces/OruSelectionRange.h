// The children that a range click (Shift) selects in a tree: from the clicked node to its nearest
// selected sibling, both included. The nearest one is the last selected sibling before the node,
// or else the first one after it.
#pragma once

#include "OruViewExport.h"

#include <functional>
#include <vector>

class OruBaseUnknown;

struct ORUVIEW_API OruSelectionRange {
    // Indexes into the children, first <= last; both −1 when there is no range (the node is not
    // among the children or none of its siblings is selected).
    int first = -1, last = -1;
    bool IsEmpty() const { return first < 0; }

    static OruSelectionRange Find(const std::vector<OruBaseUnknown*>& children,
                                  const OruBaseUnknown* clicked,
                                  const std::function<bool(OruBaseUnknown*)>& isSelected);
};
