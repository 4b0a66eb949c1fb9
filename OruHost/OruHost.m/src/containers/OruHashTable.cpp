#include "OruHashTable.h"

#include "OruHashCodeIter.h"

#include <cstdlib>
#include <new>

namespace {
constexpr int kMinCapacityLog = 3;

int CapacityLogFor(int count) {
    int log = kMinCapacityLog;
    while (log < 30 && (1 << log) < count)
        ++log;
    return log;
}
} // namespace

OruHashTable::OruHashTable(HashFunction hash, CompareFunction compare, int dimension)
    : _hash(hash), _compare(compare), _dimension(dimension > 0 ? dimension : 1) {
    int log = CapacityLogFor(_dimension);
    _capacity = 1 << log;
    _shift = 32 - log;
    // calloc: a large table costs nothing until its pages are touched.
    _slots = static_cast<Slot*>(std::calloc(static_cast<size_t>(_capacity), sizeof(Slot)));
    if (!_slots)
        throw std::bad_alloc();
}

OruHashTable::~OruHashTable() { std::free(_slots); }

// Fibonacci hashing spreads the caller's hash (often a pointer with low bits alike) over the slots.
uint32_t OruHashTable::SlotOf(uint32_t hash) const { return (hash * 2654435769u) >> _shift; }

int OruHashTable::FindSlot(const void* element, uint32_t hash) const {
    const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
    for (uint32_t s = SlotOf(hash);; s = (s + 1) & mask) {
        const Slot& slot = _slots[s];
        if (!slot.element)
            return -1;
        if (slot.hash == hash && (slot.element == element || _compare(slot.element, element) == 0))
            return static_cast<int>(s);
    }
}

int OruHashTable::Insert(void* element) {
    if (!element)
        return 0;
    uint32_t hash = _hash(element);
    const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
    uint32_t s = SlotOf(hash);
    for (;; s = (s + 1) & mask) {
        Slot& slot = _slots[s];
        if (!slot.element)
            break;
        if (slot.hash == hash && (slot.element == element || _compare(slot.element, element) == 0))
            return 0;
    }
    if ((_size + 1) * 4 > _capacity * 3)
        return Grow() ? Insert(element) : 0;
    _slots[s] = Slot{element, hash};
    ++_size;
    return 1;
}

bool OruHashTable::Grow() {
    if (_capacity >= (1 << 30))
        return false;
    auto* grown = static_cast<Slot*>(std::calloc(static_cast<size_t>(_capacity) * 2, sizeof(Slot)));
    if (!grown)
        return false;
    Slot* old = _slots;
    int oldCapacity = _capacity;
    _slots = grown;
    _capacity *= 2;
    --_shift;
    const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
    for (int i = 0; i < oldCapacity; ++i) {
        if (!old[i].element)
            continue;
        uint32_t s = SlotOf(old[i].hash);
        while (_slots[s].element)
            s = (s + 1) & mask;
        _slots[s] = old[i];
    }
    std::free(old);
    return true;
}

void* OruHashTable::Locate(const void* element) const {
    if (!element)
        return nullptr;
    int s = FindSlot(element, _hash(element));
    return s < 0 ? nullptr : _slots[s].element;
}

// Backward-shift deletion keeps every probe chain unbroken without tombstones.
void OruHashTable::EraseSlot(int slot) {
    const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
    uint32_t hole = static_cast<uint32_t>(slot);
    for (uint32_t j = (hole + 1) & mask; _slots[j].element; j = (j + 1) & mask) {
        uint32_t home = SlotOf(_slots[j].hash);
        bool staysPut = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (staysPut)
            continue;
        _slots[hole] = _slots[j];
        hole = j;
    }
    _slots[hole] = Slot{nullptr, 0};
    --_size;
}

void* OruHashTable::Remove(const void* element) {
    if (!element)
        return nullptr;
    int s = FindSlot(element, _hash(element));
    if (s < 0)
        return nullptr;
    void* stored = _slots[s].element;
    EraseSlot(s);
    return stored;
}

void OruHashTable::RemoveAll() {
    for (int i = 0; i < _capacity; ++i)
        _slots[i] = Slot{nullptr, 0};
    _size = 0;
}

void* OruHashTable::operator[](const OruHashCodeIter& iter) const {
    if (iter._table != this || iter._slot < 0 || iter._slot >= _capacity)
        return nullptr;
    void* element = _slots[iter._slot].element;
    return element == iter._element ? element : nullptr;
}

void* OruHashTable::Next(int& bucket, int& position) const {
    (void)position;
    for (int s = bucket < 0 ? 0 : bucket; s < _capacity; ++s) {
        if (_slots[s].element) {
            bucket = s + 1;
            return _slots[s].element;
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
