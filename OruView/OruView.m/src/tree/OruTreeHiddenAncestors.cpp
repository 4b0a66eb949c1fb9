#include "OruTreeHiddenAncestors.h"

#include <algorithm>

namespace {
bool InRange(int entry) { return entry >= 0 && entry < OruTreeHiddenAncestors::kCapacity; }
} // namespace

OruTreeHiddenAncestors::OruTreeHiddenAncestors() { _lastChild.fill(-1); }

void OruTreeHiddenAncestors::Clear() {
    for (int d = 0; d < _count; ++d) {
        _nodes[d] = nullptr;
        _lastChild[d] = -1;
    }
    _count = 0;
}

void OruTreeHiddenAncestors::Note(int depth, const OruBaseUnknown_var& node, int last) {
    const int entry = depth + 1;
    if (!InRange(entry))
        return;
    _count = std::max(_count, entry + 1);
    // Only a last child inside or below the window draws a connector; an earlier sibling's
    // connector at this level stays when this node's children all end above the window.
    if (last >= 0)
        _lastChild[entry] = last;
    _nodes[entry] = node;
}

OruBaseUnknown* OruTreeHiddenAncestors::Node(int entry) const {
    return InRange(entry) ? _nodes[entry].Get() : nullptr;
}

int OruTreeHiddenAncestors::LastChild(int entry) const {
    return InRange(entry) ? _lastChild[entry] : -1;
}

int OruTreeHiddenAncestors::Find(OruBaseUnknown* node) const {
    if (!node)
        return -1;
    for (int d = 0; d < _count; ++d)
        if (_nodes[d] && OruIsSameObject(_nodes[d].Get(), node))
            return d;
    return -1;
}
