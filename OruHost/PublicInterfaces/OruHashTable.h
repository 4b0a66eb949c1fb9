// The host's hash set of pointers, with the caller's hash and compare functions.
//
// It is built with a nominal dimension, which Dimension() reports and which callers such as
// OruDynHashTable use to decide when to rebuild it larger. Storage is open addressing with linear
// probing over one flat slot array (a power of two at least as large as the dimension), so no
// insert allocates per element; the slot array also grows on its own when it gets three-quarters
// full, so a table used at a fixed dimension never refuses an element.
//
// Null is never stored: it is the answer for "absent" and the end of an iteration.
#pragma once

#include "OruHostExport.h"

#include <cstdint>

class OruHashCodeIter;

class ORUHOST_API OruHashTable {
public:
    // A null hash function hashes the pointer itself (its low 32 bits shifted right by 2).
    using HashFunction = unsigned (*)(const void*);
    // Returns 0 for equal elements. A null compare function makes only the same pointer equal,
    // without a call per probe.
    using CompareFunction = int (*)(const void*, const void*);

    OruHashTable(HashFunction hash, CompareFunction compare, int dimension);
    ~OruHashTable();
    OruHashTable(const OruHashTable&) = delete;
    OruHashTable& operator=(const OruHashTable&) = delete;

    int Dimension() const { return _dimension; }
    int Size() const { return _size; }

    // 1 when added; 0 for null or when an equal element is already stored (it stays).
    int Insert(void* element);
    // The stored element equal to element, or null. Inline: lookups are the hot path of callers.
    void* Locate(const void* element) const {
        if (!element)
            return nullptr;
        int s = Probe(element, HashOf(element));
        return s < 0 ? nullptr : _slots[s];
    }
    // Removes the stored element equal to element and returns it, or null.
    void* Remove(const void* element);
    void RemoveAll();

    // The element the cursor stands on, null at the end or when the cursor is stale.
    void* operator[](const OruHashCodeIter& iter) const;
    // The next element in storage order at or after the cursors, which both start at 0; null at
    // the end. bucket is the slot index; position stays 0 (slots hold one element each).
    void* Next(int& bucket, int& position) const;

    HashFunction GetHashFunction() const { return _hash; }
    CompareFunction GetCompareFunction() const { return _compare; }

private:
    // One slot is one stored pointer, null when free: the smallest table, so that more of it
    // stays in the processor's caches.
    using Slot = void*;
    // The caller's hash, or the pointer's own: its low 32 bits shifted right by 2.
    uint32_t HashOf(const void* element) const {
        if (_hash)
            return _hash(element);
        auto low =
            static_cast<int32_t>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(element)));
        return static_cast<uint32_t>(low >> 2);
    }
    // Fibonacci hashing spreads the hash (often a pointer with low bits alike) over the slots.
    uint32_t SlotOf(uint32_t hash) const { return (hash * 2654435769u) >> _shift; }
    // The slot holding an element equal to element, or -1.
    int Probe(const void* element, uint32_t hash) const {
        const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
        for (uint32_t s = SlotOf(hash);; s = (s + 1) & mask) {
            void* stored = _slots[s];
            if (!stored)
                return -1;
            if (stored == element || (_compare && _compare(stored, element) == 0))
                return static_cast<int>(s);
        }
    }
    bool Grow();
    void EraseSlot(int slot);
    void Seek(OruHashCodeIter& iter, int fromSlot) const;

    HashFunction _hash;
    CompareFunction _compare;
    int _dimension;
    int _size = 0;
    int _capacity = 0; // slot count, a power of two
    int _shift = 0;    // 32 - log2(_capacity), for Fibonacci hashing
    Slot* _slots = nullptr;

    friend class OruHashCodeIter;
};
