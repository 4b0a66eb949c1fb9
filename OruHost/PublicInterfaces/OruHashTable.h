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
// A hit mostly sits in its home slot. The identity lookup checks that slot's control byte alone
// first, and on a tag match compares the slot: a few instructions, so that many lookups are in
// flight at once while each waits for its slot's line. Anything else takes the group probe.
//
// Slots are 32 bits wide while every stored pointer has the same top 32 bits, as the objects of
// one heap mostly do: the table keeps those bits once, and its slots take half the memory, so
// more of them stay in the caches a hit reads from. The first element whose top bits differ
// widens the slots to whole pointers for the table's life.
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
    // Inserts every element of source in its iteration order, as Insert would one by one (a
    // table rebuilt larger is filled so); returns how many were added.
    int InsertAll(const OruHashTable& source);
    // The stored element equal to element, or null. Inline for the tables of pointer identity
    // (no hash or compare function), the hot path of callers: their probe makes no call, so it
    // keeps its state in registers. Null needs no test there: it is never stored, so it equals
    // no slot and its probe finds nothing.
    void* Locate(const void* element) const {
        if (!_identity)
            return LocateByFunctions(element);
        const Home home = HomeOf(PointerHash(element));
        const Slots stored = SlotsNow();
        const uint8_t byte = _control[home.slot];
        if (byte == home.tag && stored[home.slot] == element)
            return stored[home.slot];
        // A probe chain starts at its home and ends at the first free slot (removals shift the
        // chain back), so a free home is a miss: a tree asks this for every node it walks.
        if (byte == kFree)
            return nullptr;
        const int s = Probe<true>(element, home);
        return s < 0 ? nullptr : stored[static_cast<uint32_t>(s)];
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
    // The slot array as it is now, narrow or wide; a stored pointer is read only where its
    // control byte says the slot is taken.
    struct Slots {
        void* data;
        uintptr_t high; // narrow: the top 32 bits of every stored pointer
        bool narrow;
        void* operator[](uint32_t s) const {
            return narrow ? reinterpret_cast<void*>(high | static_cast<const uint32_t*>(data)[s])
                          : static_cast<void* const*>(data)[s];
        }
        const void* Address(uint32_t s) const {
            return static_cast<const char*>(data) + (narrow ? sizeof(uint32_t) : sizeof(void*)) * s;
        }
        void Set(uint32_t s, const void* element) const {
            const auto bits = reinterpret_cast<uintptr_t>(element);
            if (narrow)
                static_cast<uint32_t*>(data)[s] = static_cast<uint32_t>(bits);
            else
                static_cast<void**>(data)[s] = const_cast<void*>(element);
        }
    };
    Slots SlotsNow() const { return {_slotData, _high, _narrow}; }
    static uintptr_t TopBits(const void* element) {
        return reinterpret_cast<uintptr_t>(element) & ~uintptr_t(0xFFFFFFFFu);
    }
    // Control bytes compared at once. The control array holds kGroup - 1 more bytes after the
    // last slot's, copies of the first ones', so that a group read from any slot needs no wrap.
    static constexpr uint32_t kGroup = 16;
    static constexpr uint8_t kFree = 0;

    // The pointer's own hash: its low 32 bits shifted right by 2.
    static uint32_t PointerHash(const void* element) {
        auto low =
            static_cast<int32_t>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(element)));
        return static_cast<uint32_t>(low >> 2);
    }
    // The caller's hash, or the pointer's own.
    uint32_t HashOf(const void* element) const {
        return _hash ? _hash(element) : PointerHash(element);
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
    // Bit k is set where slot at + k is taken, for kGroup slots: a taken slot's control byte
    // has its top bit set, a free one is zero.
    uint32_t TakenAt(uint32_t at) const {
#if defined(__SSE2__)
        return static_cast<uint32_t>(
            _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(_control + at))));
#else
        uint32_t bits = 0;
        for (uint32_t k = 0; k < kGroup; ++k)
            bits |= static_cast<uint32_t>(_control[at + k] != kFree) << k;
        return bits;
#endif
    }
    // Bit k is set where the control byte of slot at + k equals byte, for kGroup bytes.
    uint32_t MatchAt(uint32_t at, uint8_t byte) const {
#if defined(__SSE2__)
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(_control + at));
        return static_cast<uint32_t>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(byte)))));
#else
        uint32_t bits = 0;
        for (uint32_t k = 0; k < kGroup; ++k)
            bits |= static_cast<uint32_t>(_control[at + k] == byte) << k;
        return bits;
#endif
    }
    // The slot holding an element equal to element, or -1; then *freeSlot, when asked for, is
    // the free slot that ends the probe, where an insert puts the element. Identity: only the
    // same pointer is equal, and the compare function is not read.
    template <bool kIdentity>
    int Probe(const void* element, Home home, uint32_t* freeSlot = nullptr) const {
        // Locals: a call of the compare function would otherwise make each member be read again.
        const Slots table = SlotsNow();
        const CompareFunction compare = kIdentity ? nullptr : _compare;
        const uint32_t mask = static_cast<uint32_t>(_capacity - 1);
        // A hit mostly sits at its home slot: its line is fetched while the control bytes are
        // compared, not after. A miss never waits for it.
        __builtin_prefetch(table.Address(home.slot));
        for (uint32_t at = home.slot;; at = (at + kGroup) & mask) {
            // The probe chain ends at the first free slot: tags past it are other chains', and
            // reading their slots would only cost cache misses (inserts and misses meet them).
            // chain: the run of taken slots that starts the group.
            const uint32_t taken = TakenAt(at);
            const uint32_t chain = taken & ~(taken + 1);
            for (uint32_t bits = MatchAt(at, home.tag) & chain; bits; bits &= bits - 1) {
                const uint32_t s = (at + static_cast<uint32_t>(__builtin_ctz(bits))) & mask;
                void* stored = table[s];
                if (stored == element || (!kIdentity && compare && compare(stored, element) == 0))
                    return static_cast<int>(s);
            }
            if (const uint32_t free = ~taken & 0xFFFFu) {
                if (freeSlot)
                    *freeSlot = (at + static_cast<uint32_t>(__builtin_ctz(free))) & mask;
                return -1;
            }
        }
    }
    int ProbeAny(const void* element, Home home) const {
        return _compare ? Probe<false>(element, home) : Probe<true>(element, home);
    }
    void* LocateByFunctions(const void* element) const;
    // Insert for an element with its hash, null excluded; identity as for Probe.
    template <bool kIdentity> int InsertHashed(void* element, uint32_t hash);
    // The first free slot of the probe that starts at home.
    uint32_t FreeSlot(Home home) const;
    void SetControl(uint32_t slot, uint8_t byte) {
        _control[slot] = byte;
        if (slot < kGroup - 1)
            _control[static_cast<uint32_t>(_capacity) + slot] = byte;
    }
    // Puts element into the free slot s, its control byte tag; the slots must admit it.
    void Store(uint32_t s, uint8_t tag, void* element) {
        SetControl(s, tag);
        SlotsNow().Set(s, element);
        ++_size;
    }
    // Makes the slots able to hold element: an empty table takes its top bits, a narrow one of
    // other top bits is widened. False when widening finds no memory.
    bool Admit(const void* element) {
        if (!_narrow || TopBits(element) == _high)
            return true;
        if (_size == 0) {
            _high = TopBits(element);
            return true;
        }
        return Widen();
    }
    bool Allocate(int capacityLog, bool narrow);
    bool Widen();
    bool Grow();
    void EraseSlot(int slot);
    void Seek(OruHashCodeIter& iter, int fromSlot) const;

    HashFunction _hash;
    CompareFunction _compare;
    bool _identity; // no hash and no compare function
    int _dimension;
    int _size = 0;
    int _capacity = 0;           // slot count, a power of two
    int _shift = 0;              // 64 - log2(_capacity), for Fibonacci hashing
    uint8_t* _control = nullptr; // _capacity + kGroup bytes, then the slots, in one allocation
    void* _slotData = nullptr;   // 32-bit slots while _narrow, else pointers
    uintptr_t _high = 0;         // narrow: the top 32 bits of every stored pointer
    bool _narrow = true;

    friend class OruHashCodeIter;
};
