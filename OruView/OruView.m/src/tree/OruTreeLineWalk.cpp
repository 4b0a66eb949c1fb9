/*
 * Walks a tree from a given node through its expanded nodes, numbering every row but building
 * lines only for those in the window. Walk takes one node and WalkChildren its children; they call
 * each other with line as the running row number, which is negative above the window. Children
 * come from the cache when it is on, else from one pooled list for each depth. Expanded nodes
 * above the window are noted in _hidden, and row offsets stored in the cache let a later walk skip
 * subtrees outside the window.
 */
#include "OruTreeLineWalk.h"

#include "OruViewBase.h"

#include <algorithm>
#include <array>
#include <vector>

// The per-depth children lists: the process-wide ones for the outermost walk, private ones for a
// walk started from inside another (a model that updates another tree while it answers).
class OruTreeLineWalk::Pool {
public:
    Pool() {
        if (!sharedInUse) {
            sharedInUse = true;
            _lists = Shared().data();
        } else {
            _own.reset(new std::array<OruListValOruBaseUnknown_var, kPoolSize>);
            _lists = _own->data();
        }
    }
    ~Pool() {
        // No private lists means this pool had the shared ones, so only then is the flag cleared.
        if (!_own)
            sharedInUse = false;
    }
    OruListValOruBaseUnknown_var& At(int depth) { return _lists[depth]; }

private:
    static std::array<OruListValOruBaseUnknown_var, kPoolSize>& Shared() {
        // Created once and never deleted, so the lists are not torn down at process exit.
        static auto* lists = new std::array<OruListValOruBaseUnknown_var, kPoolSize>;
        return *lists;
    }
    static bool sharedInUse;
    std::unique_ptr<std::array<OruListValOruBaseUnknown_var, kPoolSize>> _own;
    OruListValOruBaseUnknown_var* _lists = nullptr;
};

bool OruTreeLineWalk::Pool::sharedInUse = false;

OruTreeLineWalk::OruTreeLineWalk(OruListValOruTreeViewLine& lines, OruTreeHiddenAncestors& hidden,
                                 const OruDynHashTable& expanded, OruTreeChildrenCache& cache,
                                 LineMeasure& measure, int visible)
    : _lines(lines), _hidden(hidden), _expanded(expanded), _cache(cache), _measure(measure),
      _visible(visible), _pool(new Pool) {}

OruTreeLineWalk::~OruTreeLineWalk() = default;

bool OruTreeLineWalk::IsExpanded(const OruDynHashTable& expanded, OruBaseUnknown* node) {
    // The expanded set is keyed by stable pointer, so the node is translated before the lookup.
    OruBaseUnknown* identity = OruViewBase::GetStablePointer(node);
    return identity && expanded.Locate(identity);
}

void OruTreeLineWalk::Walk(int& line, int depth, float& width, const OruBaseUnknown_var& node,
                           OruITreeViewModel* model) {
    if (!model || depth < 0)
        return;
    // A node at the depth limit counts as closed, which ends the recursion even if the hierarchy
    // loops.
    const bool expanded = depth < kMaxDepth && IsExpanded(_expanded, node);
    OruListValOruBaseUnknown_var* own = nullptr;
    OruTreeChildrenCache::Range cached;
    int count = 0;
    if (expanded) {
        if (_cache.IsOn()) {
            cached = _cache.Children(model, node);
            count = cached.count;
        } else {
            // The parent's list is still being read while its children are walked, so each depth
            // needs its own.
            own = &_pool->At(depth);
            own->RemoveAll();
            model->GetChildren(node, *own);
            count = own->Size();
        }
    }
    const int cur = line;
    if (cur >= 0 && cur < _visible)
        BuildLine(cur, depth, width, node, model, expanded, count);
    line = cur + 1;
    if (expanded) {
        // last is the row of the last child, or the node's own row when it has none.
        const int last =
            count > 0 ? WalkChildren(line, depth, width, node, model, own, cached, count) : cur;
        // Lines are appended in row order from 0, so row cur is entry cur + 1. A node in row 2
        // whose last child is in row 7 gets offset 5; a row below the window has no line to
        // update.
        if (cur < 0)
            _hidden.Note(depth, node, last);
        else if (cur < _lines.Size())
            _lines[cur + 1].lastChildOffset = last - cur;
    }
    // The pooled list outlives this walk, so it must not keep the nodes alive.
    if (own)
        own->RemoveAll();
}

void OruTreeLineWalk::BuildLine(int index, int depth, float& width, const OruBaseUnknown_var& node,
                                OruITreeViewModel* model, bool expanded, int childCount) {
    OruTreeViewLine built;
    built.node = node;
    built.depth = depth;
    built.style = model->GetStyle(node);
    // 0 is no expander, 1 closed, 2 open and 3 open with style bit 0x08. An open node without
    // children gets none, and the model is asked for IsLeaf only when the node is closed.
    if (expanded)
        built.expander = childCount == 0 ? 0 : (built.style & 0x08) ? 3 : 2;
    else if (depth >= kMaxDepth)
        built.expander = 0;
    else
        built.expander = model->IsLeaf(node) ? 0 : 1;
    built.iconName = model->GetIcon(node);
    built.label = model->GetLabel(node);
    width = std::max(width, _measure.Measure(built, index, model));
    _lines.Append(std::move(built));
}

// Returned by value: walking the child can add to the cache list and move its elements. k counts
// from 0, range.start from 1.
OruBaseUnknown_var OruTreeLineWalk::CachedChild(OruTreeChildrenCache::Range range, int k) const {
    return _cache.List()[range.start + k];
}

int OruTreeLineWalk::WalkChildren(int& line, int depth, float& width,
                                  const OruBaseUnknown_var& node, OruITreeViewModel* model,
                                  const OruListValOruBaseUnknown_var* own,
                                  OruTreeChildrenCache::Range cached, int count) {
    const int first = line;
    if (!own) {
        if (const int* lines = _cache.LineCounts(node.Get(), depth)) {
            // Only the children whose subtree reaches into the window are walked: a subtree
            // wholly above it holds no line and no ancestor of a visible line.
            const int* begin = lines + 1;
            // Finds the first child whose subtree ends below row 0. With offsets 0, 4, 5, 9 and
            // first = -5, the ends are -1, 0 and 4, so k is 2 and its child starts in row 0.
            int k = static_cast<int>(std::upper_bound(begin, begin + count, -first) - begin);
            for (; k < count && first + lines[k] < _visible; ++k) {
                line = first + lines[k];
                Walk(line, depth + 1, width, CachedChild(cached, k), model);
            }
            // The rows of skipped children still count, or the virtual height would shrink.
            line = first + lines[count];
            return first + lines[count - 1];
        }
    }
    // Without stored offsets all children are walked, and with the cache on their starts and the
    // total are recorded for the next walk.
    std::vector<int> lines;
    if (!own)
        lines.reserve(static_cast<size_t>(count) + 1);
    int last = first;
    for (int k = 0; k < count; ++k) {
        last = line;
        if (own) {
            Walk(line, depth + 1, width, (*own)[k + 1], model);
        } else {
            lines.push_back(line - first);
            Walk(line, depth + 1, width, CachedChild(cached, k), model);
        }
    }
    if (!own) {
        lines.push_back(line - first);
        _cache.SetLineCounts(node.Get(), depth, lines);
    }
    return last;
}
