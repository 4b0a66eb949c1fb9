// A cursor over the elements of an OruHashTable or an OruHashDico, in storage order.
// Use: for (OruHashCodeIter it(&table); table[it]; it.Advance()) ...
// The cursor is invalidated by any insert or removal in its container.
#pragma once

#include "OruHostExport.h"

class OruHashTable;
class OruHashDico;

class ORUHOST_API OruHashCodeIter {
public:
    // Stands on the first element; a null container gives a cursor at the end.
    explicit OruHashCodeIter(const OruHashTable* table);
    explicit OruHashCodeIter(const OruHashDico* dico);

    // Moves to the next element; false once the end is passed.
    bool Advance();
    bool AtEnd() const { return _element == nullptr; }
    OruHashCodeIter& operator++() {
        Advance();
        return *this;
    }

    // The element the cursor stands on, null at the end.
    void* Current() const { return _element; }
    // The slot cursors the container's Next would continue from.
    int Bucket() const { return _bucket; }
    int Position() const { return _position; }

private:
    const OruHashTable* _table = nullptr;
    const OruHashDico* _dico = nullptr;
    int _bucket = 0;
    int _position = 0;
    int _slot = -1;
    void* _element = nullptr;

    friend class OruHashTable;
    friend class OruHashDico;
};
