// The host's dictionary from OruUnicodeString to pointer.
//
// Like OruHashTable it is built with a nominal dimension (Dimension()) and stores its entries by
// open addressing in one flat slot array that grows on its own past three-quarters full. Null
// values are not stored: null is the answer for "absent" and the end of an iteration.
#pragma once

#include "OruHostExport.h"
#include "OruUnicodeString.h"

#include <cstdint>

class OruHashCodeIter;

class ORUHOST_API OruHashDico {
public:
    explicit OruHashDico(int dimension);
    ~OruHashDico();
    OruHashDico(const OruHashDico&) = delete;
    OruHashDico& operator=(const OruHashDico&) = delete;

    int Dimension() const { return _dimension; }
    int Size() const { return _size; }

    // 1 when added; 0 for a null value or when the key is already present (its value stays).
    int Insert(const OruUnicodeString& key, void* value);
    // The value stored under key, or null.
    void* Locate(const OruUnicodeString& key) const;
    // Removes the entry and returns its value, or null.
    void* Remove(const OruUnicodeString& key);
    void RemoveAll();

    // The key of the entry the cursor stands on; empty at the end.
    OruUnicodeString ItemName(const OruHashCodeIter& iter) const;
    // The value of the entry the cursor stands on, null at the end or when the cursor is stale.
    void* operator[](const OruHashCodeIter& iter) const;
    // The next value in storage order at or after the cursors (both start at 0), with its key in
    // *key when key is not null; null at the end.
    void* Next(int& bucket, int& position, OruUnicodeString* key) const;

    static uint32_t HashKey(const OruUnicodeString& key);

private:
    struct Slot {
        OruUnicodeString key;
        void* value = nullptr;
        uint32_t hash = 0;
    };
    int FindSlot(const OruUnicodeString& key, uint32_t hash) const;
    void Grow();
    void EraseSlot(int slot);
    void Seek(OruHashCodeIter& iter, int fromSlot) const;

    int _dimension;
    int _size = 0;
    int _capacity = 0; // slot count, a power of two
    Slot* _slots = nullptr;

    friend class OruHashCodeIter;
};
