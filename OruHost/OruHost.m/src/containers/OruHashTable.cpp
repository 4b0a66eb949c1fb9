#include "OruHashTable.h"

#include "OruHashCodeIter.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace {
constexpr int kMinCapacityLog = 3;
constexpr size_t kLargeTable = size_t(2) << 20;

// Zeroed slot storage. Large tables are mapped on their own and asked for huge pages, so that
// random probes over many megabytes do not miss the address translation cache at every lookup.
void* AllocateZeroed(size_t bytes) {
    if (bytes < kLargeTable)
        return std::calloc(bytes, 1);
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    ::madvise(p, bytes, MADV_HUGEPAGE);
    return p;
}

void Free(void* p, size_t bytes) {
    if (bytes < kLargeTable)
        std::free(p);
    else if (p)
        ::munmap(p, bytes);
}

int CapacityLogFor(int count) {
    int log = kMinCapacityLog;
    while (log < 30 && (1 << log) < count)
        ++log;
    return log;
}
} // namespace

OruHashTable::OruHashTable(HashFunction hash, CompareFunction compare, int dimension)
    : _hash(hash), _compare(compare), _dimension(dimension > 0 ? dimension : 1) {
    // A container that its owner rebuilds at half its dimension holds at most about dimension / 2
    // elements: two-thirds of the dimension in slots keeps it below three-quarters full.
    int log = CapacityLogFor(_dimension - _dimension / 3);
    _capacity = 1 << log;
    _shift = 32 - log;
    _slots = static_cast<Slot*>(AllocateZeroed(static_cast<size_t>(_capacity) * sizeof(Slot)));
    if (!_slots)
        throw std::bad_alloc();
}

OruHashTable::~OruHashTable() { Free(_slots, static_cast<size_t>(_capacity) * sizeof(Slot)); }

int OruHashTable::Insert(void* element) {
    if (!element)
        return 0;
    uint32_t hash = HashOf(element);
    if (Probe(element, hash) >= 0)
        return 0;
    if ((_size + 1) * 4 > _capacity * 3 && !Grow())
        return 0;
    const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
    uint32_t s = SlotOf(hash);
    while (_slots[s])
        s = (s + 1) & mask;
    _slots[s] = element;
    ++_size;
    return 1;
}

bool OruHashTable::Grow() {
    if (_capacity >= (1 << 30))
        return false;
    auto* grown =
        static_cast<Slot*>(AllocateZeroed(static_cast<size_t>(_capacity) * 2 * sizeof(Slot)));
    if (!grown)
        return false;
    Slot* old = _slots;
    int oldCapacity = _capacity;
    _slots = grown;
    _capacity *= 2;
    --_shift;
    const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
    for (int i = 0; i < oldCapacity; ++i) {
        if (!old[i])
            continue;
        uint32_t s = SlotOf(HashOf(old[i]));
        while (_slots[s])
            s = (s + 1) & mask;
        _slots[s] = old[i];
    }
    Free(old, static_cast<size_t>(oldCapacity) * sizeof(Slot));
    return true;
}

// Backward-shift deletion keeps every probe chain unbroken without tombstones.
void OruHashTable::EraseSlot(int slot) {
    const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
    uint32_t hole = static_cast<uint32_t>(slot);
    for (uint32_t j = (hole + 1) & mask; _slots[j]; j = (j + 1) & mask) {
        uint32_t home = SlotOf(HashOf(_slots[j]));
        bool staysPut = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (staysPut)
            continue;
        _slots[hole] = _slots[j];
        hole = j;
    }
    _slots[hole] = nullptr;
    --_size;
}

void* OruHashTable::Remove(const void* element) {
    if (!element)
        return nullptr;
    int s = Probe(element, HashOf(element));
    if (s < 0)
        return nullptr;
    void* stored = _slots[s];
    EraseSlot(s);
    return stored;
}

void OruHashTable::RemoveAll() {
    for (int i = 0; i < _capacity; ++i)
        _slots[i] = nullptr;
    _size = 0;
}

void* OruHashTable::operator[](const OruHashCodeIter& iter) const {
    if (iter._table != this || iter._slot < 0 || iter._slot >= _capacity)
        return nullptr;
    void* element = _slots[iter._slot];
    return element == iter._element ? element : nullptr;
}

void* OruHashTable::Next(int& bucket, int& position) const {
    (void)position;
    for (int s = bucket < 0 ? 0 : bucket; s < _capacity; ++s) {
        if (_slots[s]) {
            bucket = s + 1;
            return _slots[s];
        }
    }
    bucket = _capacity;
    return nullptr;
}

void OruHashTable::Seek(OruHashCodeIter& iter, int fromSlot) const {
    int bucket = fromSlot;
    int position = 0;
    iter._element = Next(bucket, position);
    iter._slot = iter._element ? bucket - 1 : -1;
    iter._bucket = bucket;
    iter._position = position;
}
