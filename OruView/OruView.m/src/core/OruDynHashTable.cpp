/*
 * Holds element pointers in an OruHashTable and swaps it for one of double dimension as it fills,
 * under a hash and a comparison chosen at construction. Insert spends a budget and calls
 * CheckAndResize once it runs out; the elements themselves are not deleted here.
 */
#include "OruDynHashTable.h"

#include <cstdint>

namespace {
constexpr int kFirstDimension = 10;

// HashPtr and ComparePtr are the host table's own pointer hash and identity, which it applies
// without a call per element.
OruHashTable::HashFunction ForHost(OruHashTable::HashFunction hash) {
    return hash == OruDynHashTable::HashPtr ? nullptr : hash;
}
OruHashTable::CompareFunction ForHost(OruHashTable::CompareFunction compare) {
    return compare == OruDynHashTable::ComparePtr ? nullptr : compare;
}
} // namespace

// The table is made from the two function members, so those have to be declared before it. A null
// argument selects the pointer hash or identity.
OruDynHashTable::OruDynHashTable(HashFunction hash, CompareFunction compare)
    : _insertBudget(kFirstDimension), _hashFunction(hash ? hash : HashPtr),
      _compareFunction(compare ? compare : ComparePtr),
      _table(new OruHashTable(ForHost(_hashFunction), ForHost(_compareFunction), kFirstDimension)) {
}

OruDynHashTable::~OruDynHashTable() {
    delete _table;
    _table = nullptr;
}

// Uses the low 32 bits, shifted as a signed number: 0x1000 gives 0x400, while 0x80000000 gives
// 0xE0000000.
unsigned OruDynHashTable::HashPtr(const void* p) {
    auto low = static_cast<int32_t>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)));
    return static_cast<unsigned>(low >> 2);
}

// Compares rather than subtracts, as the difference of two addresses may not fit an int.
int OruDynHashTable::ComparePtr(const void* a, const void* b) {
    auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

void OruDynHashTable::CheckAndResize() {
    int dimension = _table->Dimension();
    // Under half full nothing grows and the budget stays spent, so the next insert looks again.
    if (_table->Size() < dimension / 2)
        return;
    _insertBudget = dimension / 2;
    auto* grown =
        new OruHashTable(ForHost(_hashFunction), ForHost(_compareFunction), dimension * 2);
    grown->InsertAll(*_table); // in iteration order
    delete _table;
    _table = grown;
}

int OruDynHashTable::Insert(void* element) {
    if (!_table)
        return 0;
    if (--_insertBudget <= 0)
        CheckAndResize();
    return _table->Insert(element);
}

void* OruDynHashTable::Remove(const void* element) {
    return _table ? _table->Remove(element) : nullptr;
}

void OruDynHashTable::RemoveAll() {
    if (_table)
        _table->RemoveAll();
}

int OruDynHashTable::Size() const { return _table ? _table->Size() : 0; }

void* OruDynHashTable::operator[](const OruHashCodeIter& iter) const {
    return _table ? (*_table)[iter] : nullptr;
}
