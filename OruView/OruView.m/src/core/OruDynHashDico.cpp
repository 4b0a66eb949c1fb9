/*
 * Keeps values under string keys in an OruHashDico that it replaces with one twice as large as it
 * fills. Insert counts down a budget and looks at the fill only when that is spent; the other
 * calls go straight to the inner table.
 */
#include "OruDynHashDico.h"

namespace {
constexpr int kFirstDimension = 10;
}

OruDynHashDico::OruDynHashDico()
    : _insertBudget(kFirstDimension), _dico(new OruHashDico(kFirstDimension)) {}

OruDynHashDico::~OruDynHashDico() {
    delete _dico;
    _dico = nullptr;
}

// With dimension 10, the tenth new key finds 9 entries, not under 5, so the dimension becomes 20
// and the next check comes five inserts later. Below half full the budget stays spent and each
// insert checks again.
void OruDynHashDico::CheckAndResize() {
    int dimension = _dico->Dimension();
    if (_dico->Size() < dimension / 2)
        return;
    _insertBudget = dimension / 2;
    auto* grown = new OruHashDico(dimension * 2);
    int bucket = 0, position = 0;
    OruUnicodeString key;
    while (void* value = _dico->Next(bucket, position, &key))
        grown->Insert(key, value);
    delete _dico;
    _dico = grown;
}

int OruDynHashDico::Insert(const OruUnicodeString& key, void* value) {
    if (!_dico)
        return 0;
    if (--_insertBudget <= 0)
        CheckAndResize();
    return _dico->Insert(key, value);
}

void* OruDynHashDico::Locate(const OruUnicodeString& key) const {
    return _dico ? _dico->Locate(key) : nullptr;
}

void* OruDynHashDico::Remove(const OruUnicodeString& key) {
    return _dico ? _dico->Remove(key) : nullptr;
}

void OruDynHashDico::RemoveAll() {
    if (_dico)
        _dico->RemoveAll();
}

int OruDynHashDico::Size() const { return _dico ? _dico->Size() : 0; }

OruUnicodeString OruDynHashDico::ItemName(const OruHashCodeIter& iter) const {
    return _dico ? _dico->ItemName(iter) : OruUnicodeString();
}

void* OruDynHashDico::operator[](const OruHashCodeIter& iter) const {
    return _dico ? (*_dico)[iter] : nullptr;
}
