/*
 * Maps string keys to non-null pointers by open addressing with linear probing over a power-of-two
 * slot array. A null value marks a free slot, so null cannot be stored and the value is what the
 * probe loops test. Insert leaves at least a quarter of the slots free, and those free slots are
 * what end the probes. Iterators are filled by Seek through Next, and operator[] checks them
 * against the slot's present content.
 */
#include "OruHashDico.h"

#include "OruHashCodeIter.h"

#include <utility>

namespace {
// A power of two lets "& (capacity - 1)" replace a modulo: a count of 20 gives 32, and 8 or less
// gives 8.
int CapacityFor(int count) {
    int capacity = 8;
    while (capacity < (1 << 30) && capacity < count)
        capacity *= 2;
    return capacity;
}
} // namespace

OruHashDico::OruHashDico(int dimension) : _dimension(dimension > 0 ? dimension : 1) {
    _capacity = CapacityFor(_dimension);
    _slots = new Slot[static_cast<size_t>(_capacity)];
}

OruHashDico::~OruHashDico() { delete[] _slots; }

// FNV-1a over the code points, then a multiplicative mix for the slot index.
uint32_t OruHashDico::HashKey(const OruUnicodeString& key) {
    uint32_t h = 2166136261u;
    for (char32_t c : key.Std()) {
        h ^= static_cast<uint32_t>(c);
        h *= 16777619u;
    }
    return h * 2654435769u;
}

int OruHashDico::FindSlot(const OruUnicodeString& key, uint32_t hash) const {
    const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
    for (uint32_t s = hash & mask;; s = (s + 1) & mask) {
        const Slot& slot = _slots[s];
        if (!slot.value)
            return -1;
        if (slot.hash == hash && slot.key == key)
            return static_cast<int>(s);
    }
}

int OruHashDico::Insert(const OruUnicodeString& key, void* value) {
    if (!value)
        return 0;
    uint32_t hash = HashKey(key);
    if (FindSlot(key, hash) >= 0)
        return 0;
    // With 8 slots the sixth entry still fits (24 > 24 is false) and the seventh doubles the array
    // first (28 > 24).
    if ((_size + 1) * 4 > _capacity * 3)
        Grow();
    const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
    uint32_t s = hash & mask;
    while (_slots[s].value)
        s = (s + 1) & mask;
    _slots[s].key = key;
    _slots[s].value = value;
    _slots[s].hash = hash;
    ++_size;
    return 1;
}

void OruHashDico::Grow() {
    Slot* old = _slots;
    int oldCapacity = _capacity;
    _slots = new Slot[static_cast<size_t>(oldCapacity) * 2];
    _capacity = oldCapacity * 2;
    const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
    for (int i = 0; i < oldCapacity; ++i) {
        if (!old[i].value)
            continue;
        // The stored hash places the entry without rehashing its key, and no key comparison is
        // needed as the entries are already distinct.
        uint32_t s = old[i].hash & mask;
        while (_slots[s].value)
            s = (s + 1) & mask;
        _slots[s] = std::move(old[i]);
    }
    delete[] old;
}

void* OruHashDico::Locate(const OruUnicodeString& key) const {
    int s = FindSlot(key, HashKey(key));
    return s < 0 ? nullptr : _slots[s].value;
}

// Backward-shift deletion, as in OruHashTable.
void OruHashDico::EraseSlot(int slot) {
    const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
    uint32_t hole = static_cast<uint32_t>(slot);
    for (uint32_t j = (hole + 1) & mask; _slots[j].value; j = (j + 1) & mask) {
        uint32_t home = _slots[j].hash & mask;
        // An entry stays if its home lies cyclically after the hole and up to j, since moving it
        // before its home would hide it from FindSlot. With the hole at 6 and j at 1, a home of 7
        // stays while a home of 5 moves into the hole.
        bool staysPut = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (staysPut)
            continue;
        _slots[hole] = std::move(_slots[j]);
        hole = j;
    }
    _slots[hole] = Slot();
    --_size;
}

void* OruHashDico::Remove(const OruUnicodeString& key) {
    int s = FindSlot(key, HashKey(key));
    if (s < 0)
        return nullptr;
    void* value = _slots[s].value;
    EraseSlot(s);
    return value;
}

void OruHashDico::RemoveAll() {
    for (int i = 0; i < _capacity; ++i)
        _slots[i] = Slot();
    _size = 0;
}

OruUnicodeString OruHashDico::ItemName(const OruHashCodeIter& iter) const {
    return (*this)[iter] ? _slots[iter._slot].key : OruUnicodeString();
}

void* OruHashDico::operator[](const OruHashCodeIter& iter) const {
    if (iter._dico != this || iter._slot < 0 || iter._slot >= _capacity)
        return nullptr;
    void* value = _slots[iter._slot].value;
    // The slot may have been emptied or refilled since the iterator was set, so a value that
    // differs from the remembered one gives null.
    return value == iter._element ? value : nullptr;
}

void* OruHashDico::Next(int& bucket, int& position, OruUnicodeString* key) const {
    (void)position;
    for (int s = bucket < 0 ? 0 : bucket; s < _capacity; ++s) {
        if (_slots[s].value) {
            // Points one past the slot found, so the next call resumes there; Seek subtracts the
            // one again.
            bucket = s + 1;
            if (key)
                *key = _slots[s].key;
            return _slots[s].value;
        }
    }
    bucket = _capacity;
    return nullptr;
}

void OruHashDico::Seek(OruHashCodeIter& iter, int fromSlot) const {
    int bucket = fromSlot;
    int position = 0;
    iter._element = Next(bucket, position, nullptr);
    iter._slot = iter._element ? bucket - 1 : -1;
    iter._bucket = bucket;
    iter._position = position;
}
