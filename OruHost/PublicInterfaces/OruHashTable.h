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
    using HashFunction = unsigned (*)(const void*);
    // Returns 0 for equal elements.
    using CompareFunction = int (*)(const void*, const void*);

    OruHashTable(HashFunction hash, CompareFunction compare, int dimension);
    ~OruHashTable();
    OruHashTable(const OruHashTable&) = delete;
    OruHashTable& operator=(const OruHashTable&) = delete;

    int Dimension() const { return _dimension; }
    int Size() const { return _size; }

    // 1 when added; 0 for null or when an equal element is already stored (it stays).
    int Insert(void* element);
    // The stored element equal to element, or null.
    void* Locate(const void* element) const;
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
    struct Slot {
        void* element;
        uint32_t hash;
    };
    uint32_t SlotOf(uint32_t hash) const;
    int FindSlot(const void* element, uint32_t hash) const;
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
