// The host's hash set of pointers, with the caller's hash and compare functions.
//
// It is built with a nominal dimension, which Dimension() reports and which callers such as
// OruDynHashTable use to decide when to rebuild it larger. Storage is open addressing with linear
// probing (a power of two of slots, at least as many as the dimension asks), so no insert
// allocates per element; the slots also grow on their own when they get three-quarters full, so
// a table used at a fixed dimension never refuses an element.
//
// Beside the slots of stored pointers lies an array of one control byte per slot: zero for a free
// slot, else the slot's element's tag (seven bits of its hash, top bit set). A probe compares
// sixteen control bytes at once and reads a slot, or calls the compare function, only where the
// tag matches: a lookup that misses reads control bytes alone, an eighth of the slots' size.
//
// Null is never stored: it is the answer for "absent" and the end of an iteration.
#pragma once

#include "OruHostExport.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // A stored pointer, read only where its control byte says the slot is taken.
    using Slot = void*;
    // Control bytes compared at once. The control array holds kGroup - 1 more bytes after the
    // last slot's, copies of the first ones', so that a group read from any slot needs no wrap.
    static constexpr uint32_t kGroup = 16;
    static constexpr uint8_t kFree = 0;

    // The caller's hash, or the pointer's own: its low 32 bits shifted right by 2.
    uint32_t HashOf(const void* element) const {
        if (_hash)
            return _hash(element);
        auto low =
            static_cast<int32_t>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(element)));
        return static_cast<uint32_t>(low >> 2);
    }
    // Where an element's probe starts and the tag its control byte holds. Fibonacci hashing
    // spreads the hash (often a pointer with low bits alike) over the slots from the product's top
    // bits; the tag comes from product bits that the slot index never uses.
    struct Home {
        uint32_t slot;
        uint8_t tag;
    };
    Home HomeOf(uint32_t hash) const {
        const uint64_t product = static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ull;
        return {static_cast<uint32_t>(product >> _shift),
                static_cast<uint8_t>(0x80u | (static_cast<uint32_t>(product) >> 25))};
    }
    // For the kGroup control bytes from slot at: bit k of tags is set where byte k equals tag,
    // bit k of free where slot at + k is free.
    struct Group {
        uint32_t tags;
        uint32_t free;
    };
    Group GroupAt(uint32_t at, uint8_t tag) const {
#if defined(__SSE2__)
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(_control + at));
        return {
            static_cast<uint32_t>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(tag))))),
            static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())))};
#else
        Group group{0, 0};
        for (uint32_t k = 0; k < kGroup; ++k) {
            group.tags |= static_cast<uint32_t>(_control[at + k] == tag) << k;
            group.free |= static_cast<uint32_t>(_control[at + k] == kFree) << k;
        }
        return group;
#endif
    }
    // The slot holding an element equal to element, or -1; then *freeSlot, when asked for, is
    // the free slot that ends the probe, where an insert puts the element.
    int Probe(const void* element, uint32_t hash, uint32_t* freeSlot = nullptr) const {
        // Locals: a call of the compare function would otherwise make each member be read again.
        Slot* const table = _slots;
        const CompareFunction compare = _compare;
        const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
        const Home home = HomeOf(hash);
        for (uint32_t at = home.slot;; at = (at + kGroup) & mask) {
            const Group group = GroupAt(at, home.tag);
            // The probe chain ends at the first free slot: tags past it are other chains'.
            const uint32_t chain = (group.free - 1) & ~group.free;
            for (uint32_t bits = group.tags & chain; bits; bits &= bits - 1) {
                const uint32_t s = (at + static_cast<uint32_t>(__builtin_ctz(bits))) & mask;
                void* stored = table[s];
                if (stored == element || (compare && compare(stored, element) == 0))
                    return static_cast<int>(s);
            }
            if (group.free) {
                if (freeSlot)
                    *freeSlot = (at + static_cast<uint32_t>(__builtin_ctz(group.free))) & mask;
                return -1;
            }
        }
    }
    // The first free slot of the probe that starts at home.
    uint32_t FreeSlot(Home home) const;
    void SetControl(uint32_t slot, uint8_t byte) {
        _control[slot] = byte;
        if (slot < kGroup - 1)
            _control[static_cast<uint32_t>(_capacity) + slot] = byte;
    }
    bool Allocate(int capacityLog);
    bool Grow();
    void EraseSlot(int slot);
    void Seek(OruHashCodeIter& iter, int fromSlot) const;

    HashFunction _hash;
    CompareFunction _compare;
    int _dimension;
    int _size = 0;
    int _capacity = 0;           // slot count, a power of two
    int _shift = 0;              // 64 - log2(_capacity), for Fibonacci hashing
    uint8_t* _control = nullptr; // _capacity + kGroup bytes, in the allocation of the slots
    Slot* _slots = nullptr;

    friend class OruHashCodeIter;
};
