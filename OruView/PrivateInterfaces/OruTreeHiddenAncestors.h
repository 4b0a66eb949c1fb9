// The expanded nodes whose own line lies above a tree view's window while their children reach
// into it: entry d (d >= 1) is such a node of depth d - 1, with the line index (0 = first visible
// line) of its last direct child. They give the connector lines that come from above the window
// and the parents of the first visible lines.
//
// The table has a fixed capacity; entries outside it are never written and read as empty.
#pragma once

#include "OruBaseUnknown.h"
#include "OruVar.h"
#include "OruViewExport.h"

#include <array>

class ORUVIEW_API OruTreeHiddenAncestors {
public:
    static constexpr int kCapacity = 1024;

    OruTreeHiddenAncestors();

    // Releases the entries in use; every last child becomes unset (-1).
    void Clear();
    // Number of entries that may be in use: one more than the deepest entry written.
    int Count() const { return _count; }

    // The walk met node, of depth depth, expanded and above the window; last is the line index
    // at which its last child's walk began (negative when that is above the window too).
    void Note(int depth, const OruBaseUnknown_var& node, int last);

    // Null, or -1, outside 0 .. kCapacity - 1 and for unset entries.
    OruBaseUnknown* Node(int entry) const;
    int LastChild(int entry) const;
    // The entry holding node (compared by identity), or -1.
    int Find(OruBaseUnknown* node) const;

private:
    int _count = 0;
    std::array<OruBaseUnknown_var, kCapacity> _nodes;
    std::array<int, kCapacity> _lastChild;
};
