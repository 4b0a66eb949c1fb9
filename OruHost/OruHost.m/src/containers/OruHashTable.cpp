#include "OruHashTable.h"

#include "OruHashCodeIter.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace {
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

// The control array is followed by the slots, narrow or wide, in one allocation.
size_t StorageBytes(int capacity, bool narrow) {
    return static_cast<size_t>(capacity) * (1 + (narrow ? sizeof(uint32_t) : sizeof(void*))) + 16;
}

// Sixteen slots at least, so that a group of control bytes never covers one slot twice.
constexpr int kMinCapacityLog = 4;

int CapacityLogFor(int count) {
    int log = kMinCapacityLog;
    while (log < 30 && (1 << log) < count)
        ++log;
    return log;
}
} // namespace

OruHashTable::OruHashTable(HashFunction hash, CompareFunction compare, int dimension)
    : _hash(hash), _compare(compare), _identity(!hash && !compare),
      _dimension(dimension > 0 ? dimension : 1) {
    // A container that its owner rebuilds at half its dimension holds at most about dimension / 2
    // elements: two-thirds of the dimension in slots keeps it below three-quarters full.
    if (!Allocate(CapacityLogFor(_dimension - _dimension / 3), true))
        throw std::bad_alloc();
}

OruHashTable::~OruHashTable() { Free(_control, StorageBytes(_capacity, _narrow)); }

bool OruHashTable::Allocate(int capacityLog, bool narrow) {
    const int capacity = 1 << capacityLog;
    auto* storage = static_cast<uint8_t*>(AllocateZeroed(StorageBytes(capacity, narrow)));
    if (!storage)
        return false;
    _capacity = capacity;
    _shift = 64 - capacityLog;
    _control = storage;
    _slotData = storage + capacity + kGroup;
    _narrow = narrow;
    return true;
}

bool OruHashTable::Widen() {
    const Slots old = SlotsNow();
    uint8_t* oldControl = _control;
    const int capacityLog = 64 - _shift;
    if (!Allocate(capacityLog, false))
        return false;
    std::memcpy(_control, oldControl, static_cast<size_t>(_capacity) + kGroup);
    const Slots stored = SlotsNow();
    for (uint32_t s = 0; s < static_cast<uint32_t>(_capacity); ++s)
        if (_control[s] != kFree)
            stored.Set(s, old[s]);
    Free(oldControl, StorageBytes(_capacity, true));
    return true;
}

inline uint32_t OruHashTable::FreeSlot(Home home) const {
    const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
    for (uint32_t at = home.slot;; at = (at + kGroup) & mask) {
        if (const uint32_t free = ~TakenAt(at) & 0xFFFFu)
            return (at + static_cast<uint32_t>(__builtin_ctz(free))) & mask;
    }
}

template <bool kIdentity> int OruHashTable::InsertHashed(void* element, uint32_t hash) {
    uint32_t s = 0;
    if (Probe<kIdentity>(element, HomeOf(hash), &s) >= 0)
        return 0;
    if (!Admit(element))
        return 0;
    if ((_size + 1) * 4 > _capacity * 3) {
        if (!Grow())
            return 0;
        s = FreeSlot(HomeOf(hash)); // the slots moved
    }
    Store(s, HomeOf(hash).tag, element);
    return 1;
}

int OruHashTable::Insert(void* element) {
    if (!element)
        return 0;
    return _compare ? InsertHashed<false>(element, HashOf(element))
                    : InsertHashed<true>(element, HashOf(element));
}

int OruHashTable::InsertAll(const OruHashTable& source) {
    // Filling an empty table from one of the same functions, as a rebuild does, needs no
    // duplicate check: the source's elements are already distinct under them.
    const bool distinct = _size == 0 && source._hash == _hash && source._compare == _compare;
    while (distinct && source._size * 4 > _capacity * 3)
        if (!Grow())
            break;
    int added = 0;
    const Slots from = source.SlotsNow();
    // A group of control bytes at a time: the capacity is a multiple of the group.
    for (uint32_t at = 0; at < static_cast<uint32_t>(source._capacity); at += kGroup) {
        for (uint32_t taken = source.TakenAt(at); taken; taken &= taken - 1) {
            void* element = from[at + static_cast<uint32_t>(__builtin_ctz(taken))];
            const uint32_t hash = HashOf(element);
            if (!distinct || (_size + 1) * 4 > _capacity * 3 || !Admit(element)) {
                added += _compare ? InsertHashed<false>(element, hash)
                                  : InsertHashed<true>(element, hash);
                continue;
            }
            const Home home = HomeOf(hash);
            Store(FreeSlot(home), home.tag, element);
            ++added;
        }
    }
    return added;
}

void* OruHashTable::LocateByFunctions(const void* element) const {
    if (!element)
        return nullptr;
    const int s = ProbeAny(element, HomeOf(HashOf(element)));
    return s < 0 ? nullptr : SlotsNow()[static_cast<uint32_t>(s)];
}

bool OruHashTable::Grow() {
    if (_capacity >= (1 << 30))
        return false;
    uint8_t* oldControl = _control;
    const Slots old = SlotsNow();
    const int oldCapacity = _capacity;
    if (!Allocate(64 - _shift + 1, old.narrow))
        return false;
    const Slots stored = SlotsNow();
    for (uint32_t i = 0; i < static_cast<uint32_t>(oldCapacity); ++i) {
        if (oldControl[i] == kFree)
            continue;
        void* element = old[i];
        const uint32_t s = FreeSlot(HomeOf(HashOf(element)));
        SetControl(s, oldControl[i]);
        stored.Set(s, element);
    }
    Free(oldControl, StorageBytes(oldCapacity, old.narrow));
    return true;
}

// Backward-shift deletion keeps every probe chain unbroken without tombstones.
void OruHashTable::EraseSlot(int slot) {
    const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
    const Slots stored = SlotsNow();
    uint32_t hole = static_cast<uint32_t>(slot);
    for (uint32_t j = (hole + 1) & mask; _control[j] != kFree; j = (j + 1) & mask) {
        uint32_t home = HomeOf(HashOf(stored[j])).slot;
        bool staysPut = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (staysPut)
            continue;
        stored.Set(hole, stored[j]);
        SetControl(hole, _control[j]);
        hole = j;
    }
    stored.Set(hole, nullptr);
    SetControl(hole, kFree);
    --_size;
}

void* OruHashTable::Remove(const void* element) {
    if (!element)
        return nullptr;
    int s = ProbeAny(element, HomeOf(HashOf(element)));
    if (s < 0)
        return nullptr;
    void* stored = SlotsNow()[static_cast<uint32_t>(s)];
    EraseSlot(s);
    return stored;
}

void OruHashTable::RemoveAll() {
    std::memset(_control, kFree, static_cast<size_t>(_capacity) + kGroup);
    _size = 0;
}

void* OruHashTable::operator[](const OruHashCodeIter& iter) const {
    if (iter._table != this || iter._slot < 0 || iter._slot >= _capacity ||
        _control[iter._slot] == kFree)
        return nullptr;
    void* element = SlotsNow()[static_cast<uint32_t>(iter._slot)];
    return element == iter._element ? element : nullptr;
}

void* OruHashTable::Next(int& bucket, int& position) const {
    (void)position;
    // A group at a time; bytes past the last slot (the copies) are masked off.
    for (uint32_t at = static_cast<uint32_t>(bucket < 0 ? 0 : bucket);
         at < static_cast<uint32_t>(_capacity); at += kGroup) {
        uint32_t taken = TakenAt(at);
        const uint32_t left = static_cast<uint32_t>(_capacity) - at;
        if (left < kGroup)
            taken &= (1u << left) - 1;
        if (taken) {
            const int s = static_cast<int>(at) + __builtin_ctz(taken);
            bucket = s + 1;
            return SlotsNow()[static_cast<uint32_t>(s)];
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
