// The children a tree view asked of its model while a scroll is in progress, so that a continuous
// scroll asks the model once per expanded node. Off, it keeps nothing and every request goes to
// the model.
//
// While on it also remembers, per expanded node, how many lines each child's subtree takes, once
// a walk has gone through all of them: a later walk then steps over subtrees that lie wholly
// outside the window. Those counts follow the expansion state, so ForgetLineCounts() must be
// called whenever a node is expanded or collapsed.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHashTable.h"
#include "OruITreeViewModel.h"
#include "OruListVal.h"
#include "OruViewExport.h"

#include <deque>
#include <vector>

class ORUVIEW_API OruTreeChildrenCache {
public:
    OruTreeChildrenCache();
    ~OruTreeChildrenCache();
    OruTreeChildrenCache(const OruTreeChildrenCache&) = delete;
    OruTreeChildrenCache& operator=(const OruTreeChildrenCache&) = delete;

    // Switching off (or on again) frees every record and child.
    void SetOn(bool on);
    bool IsOn() const { return _on; }

    // Positions (from 1) of node's children in List(): from the cache when known, else asked of
    // model, appended and remembered. Only while on.
    struct Range {
        int start = 1;
        int count = 0;
    };
    Range Children(OruITreeViewModel* model, const OruBaseUnknown_var& node);
    // Grows while a walk goes on: read it by position, never keep a reference into it.
    const OruListValOruBaseUnknown_var& List() const { return _list; }

    // Line counts of the subtrees of node's children, for node met at depth: lines[k] is the
    // number of lines of children 0 .. k - 1 (count + 1 entries). Null when unknown.
    const int* LineCounts(OruBaseUnknown* node, int depth) const;
    // Stores them (count + 1 entries, as above) for a node whose children are cached.
    void SetLineCounts(OruBaseUnknown* node, int depth, const std::vector<int>& lines);
    void ForgetLineCounts();

    int RecordCount() const { return _index.Size(); }

private:
    struct Record {
        OruBaseUnknown* node; // the key; the node is held by the list (or the root path)
        int start, count;
        int depth = -1;   // depth of the line counts below, -1 when none
        int linesAt = -1; // first of count + 1 entries in _lineCounts
    };
    Record* Find(OruBaseUnknown* node) const;
    static unsigned Hash(const void* record);
    static int Compare(const void* a, const void* b);
    void Free();

    bool _on = false;
    OruListValOruBaseUnknown_var _list;
    OruHashTable _index;
    std::deque<Record> _records;          // stable addresses for the index
    mutable Record _probe{nullptr, 0, 0}; // the key of a look-up (Find)
    std::vector<int> _lineCounts;
    OruListValOruBaseUnknown_var _scratch;
};
