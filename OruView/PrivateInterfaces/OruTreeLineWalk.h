// The walk of a tree view's update: from a node down through the expanded nodes, it builds one
// line for each node that falls in the window (line indexes 0 .. visible - 1), counts every line
// of the expanded tree for the scroll range, notes the expanded nodes above the window, and gives
// each visible expanded node the offset of its last child's line.
//
// Children lists come from a process-wide pool of one list per depth (a walk that starts while
// another is running, from inside a model call, gets lists of its own), or from the children
// cache while it is on.
//
// Depth limit: a node of depth kMaxDepth is never opened and shows no expander, whatever its
// expansion state, so the pool and the hidden-ancestor table are never exceeded (and a model
// whose hierarchy loops cannot make the walk run away).
#pragma once

#include "OruDynHashTable.h"
#include "OruITreeViewModel.h"
#include "OruListValOruTreeViewLine.h"
#include "OruTreeChildrenCache.h"
#include "OruTreeHiddenAncestors.h"
#include "OruViewExport.h"

#include <memory>

class ORUVIEW_API OruTreeLineWalk {
public:
    static constexpr int kPoolSize = 256;
    static constexpr int kMaxDepth = kPoolSize - 1;

    // What the view measures on a visible line.
    class LineMeasure {
    public:
        virtual ~LineMeasure() = default;
        // line has its node, depth, style, expander, iconName and uncropped label; crops the
        // label and sets iconWidth and labelWidth for the line at index (0 = first visible line).
        // Returns the line's right edge in content pixels (not shifted by the scroll).
        virtual float Measure(OruTreeViewLine& line, int index, OruITreeViewModel* model) = 0;
    };

    OruTreeLineWalk(OruListValOruTreeViewLine& lines, OruTreeHiddenAncestors& hidden,
                    const OruDynHashTable& expanded, OruTreeChildrenCache& cache,
                    LineMeasure& measure, int visible);
    ~OruTreeLineWalk();
    OruTreeLineWalk(const OruTreeLineWalk&) = delete;
    OruTreeLineWalk& operator=(const OruTreeLineWalk&) = delete;

    // Walks node (at depth) and its expanded descendants. line is the index node gets (negative
    // above the window) and ends one past the subtree's last line; width grows to the widest
    // visible line.
    void Walk(int& line, int depth, float& width, const OruBaseUnknown_var& node,
              OruITreeViewModel* model);

    // Whether node's identity is in the set of expanded nodes.
    static bool IsExpanded(const OruDynHashTable& expanded, OruBaseUnknown* node);

private:
    class Pool;
    void BuildLine(int index, int depth, float& width, const OruBaseUnknown_var& node,
                   OruITreeViewModel* model, bool expanded, int childCount);
    // Walks the children; returns the line index at which the last child's walk began.
    int WalkChildren(int& line, int depth, float& width, const OruBaseUnknown_var& node,
                     OruITreeViewModel* model, const OruListValOruBaseUnknown_var* own,
                     OruTreeChildrenCache::Range cached, int count);
    OruBaseUnknown_var CachedChild(OruTreeChildrenCache::Range range, int k) const;

    OruListValOruTreeViewLine& _lines;
    OruTreeHiddenAncestors& _hidden;
    const OruDynHashTable& _expanded;
    OruTreeChildrenCache& _cache;
    LineMeasure& _measure;
    int _visible;
    std::unique_ptr<Pool> _pool;
};
