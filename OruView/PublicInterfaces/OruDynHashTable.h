// A growable set of pointers over the host's fixed-dimension OruHashTable: when the inner table
// is half full it is replaced by one of twice the dimension.
//
// The fill check runs only when the insert budget is used up: a new table has dimension 10 and a
// budget of 10 inserts; a check that finds at least dimension / 2 elements rebuilds the table at
// twice the dimension and sets the budget to the old dimension / 2, otherwise the budget stays
// spent and the next insert checks again.
#pragma once

#include "OruViewExport.h"

#include "OruHashCodeIter.h"
#include "OruHashTable.h"

class ORUVIEW_API OruDynHashTable {
public:
    using HashFunction = OruHashTable::HashFunction;
    using CompareFunction = OruHashTable::CompareFunction;

    explicit OruDynHashTable(HashFunction hash = HashPtr, CompareFunction compare = ComparePtr);
    ~OruDynHashTable();
    OruDynHashTable(const OruDynHashTable&) = delete;
    OruDynHashTable& operator=(const OruDynHashTable&) = delete;

    // 1 when added, 0 when null or already present.
    int Insert(void* element);
    void* Locate(const void* element) const { return _table ? _table->Locate(element) : nullptr; }
    // The removed element, or null.
    void* Remove(const void* element);
    void RemoveAll();
    int Size() const;
    // Iteration: for (OruHashCodeIter it(table.GetHashTable()); table[it]; it.Advance()).
    void* operator[](const OruHashCodeIter& iter) const;
    // The inner table; replaced by a resize, so cursors on it do not outlive an insert.
    OruHashTable* GetHashTable() const { return _table; }

    // The low 32 bits of the pointer, shifted right by 2 (arithmetic shift).
    static unsigned HashPtr(const void* p);
    // -1, 0 or 1 comparing the pointers as unsigned numbers.
    static int ComparePtr(const void* a, const void* b);

private:
    void CheckAndResize();

    int _insertBudget;
    HashFunction _hashFunction;
    CompareFunction _compareFunction;
    OruHashTable* _table;
};
