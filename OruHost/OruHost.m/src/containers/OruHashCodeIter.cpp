/*
 * Walks the elements of a table or a dico: construction seeks the first one from slot 0, and
 * Advance seeks on from the slot after the current one.
 */
#include "OruHashCodeIter.h"

#include "OruHashDico.h"
#include "OruHashTable.h"

OruHashCodeIter::OruHashCodeIter(const OruHashTable* table) : _table(table) {
    if (_table)
        _table->Seek(*this, 0);
}

OruHashCodeIter::OruHashCodeIter(const OruHashDico* dico) : _dico(dico) {
    if (_dico)
        _dico->Seek(*this, 0);
}

bool OruHashCodeIter::Advance() {
    if (!_element)
        return false;
    if (_table)
        _table->Seek(*this, _slot + 1);
    else if (_dico)
        _dico->Seek(*this, _slot + 1);
    return _element != nullptr;
}
