/*
 * Remembers, while switched on, the children a model gave for each node and the line offsets of
 * those children from an earlier walk. All children lie one after another in _list, and a record
 * for each node holds its 1-based start and its count. _index finds the record by node address,
 * and linesAt points into the shared _lineCounts.
 */
#include "OruTreeChildrenCache.h"

#include <cstdint>

OruTreeChildrenCache::OruTreeChildrenCache() : _index(Hash, Compare, 64) {}

OruTreeChildrenCache::~OruTreeChildrenCache() { Free(); }

void OruTreeChildrenCache::SetOn(bool on) {
    // Runs even when the state does not change, so SetOn(IsOn()) is the way to drop stale content.
    Free();
    _on = on;
}

void OruTreeChildrenCache::Free() {
    // The index goes first because it holds the addresses of the records.
    _index.RemoveAll();
    _records.clear();
    _lineCounts.clear();
    _list.RemoveAll();
    _scratch.RemoveAll();
}

unsigned OruTreeChildrenCache::Hash(const void* record) {
    auto p = reinterpret_cast<uintptr_t>(static_cast<const Record*>(record)->node);
    // The low four bits of an address hardly vary between aligned objects, so they are shifted
    // out.
    return static_cast<unsigned>((p >> 4) ^ (p >> 20));
}

int OruTreeChildrenCache::Compare(const void* a, const void* b) {
    return static_cast<const Record*>(a)->node == static_cast<const Record*>(b)->node ? 0 : 1;
}

OruTreeChildrenCache::Record* OruTreeChildrenCache::Find(OruBaseUnknown* node) const {
    // The key is a member, not a local: the table's inline path for pointer identity hands back
    // the key's own address, which the compiler flags for a local even though this table
    // compares by node and never takes that path.
    _probe.node = node;
    return static_cast<Record*>(_index.Locate(&_probe));
}

OruTreeChildrenCache::Range OruTreeChildrenCache::Children(OruITreeViewModel* model,
                                                           const OruBaseUnknown_var& node) {
    Range range;
    // A new node's children go to the end: with 10 entries listed and 3 children, start is 11 and
    // count 3.
    range.start = _list.Size() + 1;
    if (!_on || !model || !node)
        return range;
    if (const Record* record = Find(node.Get())) {
        range.start = record->start;
        range.count = record->count;
        return range;
    }
    _scratch.RemoveAll();
    model->GetChildren(node, _scratch);
    range.count = _scratch.Size();
    _list.Std().insert(_list.Std().end(), std::make_move_iterator(_scratch.Std().begin()),
                       std::make_move_iterator(_scratch.Std().end()));
    _scratch.RemoveAll();
    _records.push_back(Record{node.Get(), range.start, range.count});
    // The index keeps this address, so _records must not move its elements when it grows.
    _index.Insert(&_records.back());
    return range;
}

const int* OruTreeChildrenCache::LineCounts(OruBaseUnknown* node, int depth) const {
    const Record* record = Find(node);
    if (!record || record->linesAt < 0 || record->depth != depth)
        return nullptr;
    return _lineCounts.data() + record->linesAt;
}

void OruTreeChildrenCache::SetLineCounts(OruBaseUnknown* node, int depth,
                                         const std::vector<int>& lines) {
    Record* record = Find(node);
    // One offset for each child plus the total: three children of one line each give 0, 1, 2, 3.
    if (!record || static_cast<int>(lines.size()) != record->count + 1)
        return;
    record->depth = depth;
    record->linesAt = static_cast<int>(_lineCounts.size());
    _lineCounts.insert(_lineCounts.end(), lines.begin(), lines.end());
}

void OruTreeChildrenCache::ForgetLineCounts() {
    for (Record& record : _records) {
        record.depth = -1;
        record.linesAt = -1;
    }
    _lineCounts.clear();
}
