// A growable dictionary from OruUnicodeString to pointer over the host's OruHashDico, with the
// same growth rule as OruDynHashTable (dimension 10, doubled when half full, checked when the
// insert budget is used up). Null values are not stored.
#pragma once

#include "OruViewExport.h"

#include "OruHashCodeIter.h"
#include "OruHashDico.h"

class ORUVIEW_API OruDynHashDico {
public:
    OruDynHashDico();
    ~OruDynHashDico();
    OruDynHashDico(const OruDynHashDico&) = delete;
    OruDynHashDico& operator=(const OruDynHashDico&) = delete;

    // 1 when added, 0 for a null value or a key already present (its value stays).
    int Insert(const OruUnicodeString& key, void* value);
    void* Locate(const OruUnicodeString& key) const;
    // The removed value, or null.
    void* Remove(const OruUnicodeString& key);
    void RemoveAll();
    int Size() const;
    // Iteration: for (OruHashCodeIter it(dico.GetHashDico()); dico[it]; it.Advance()).
    OruUnicodeString ItemName(const OruHashCodeIter& iter) const;
    void* operator[](const OruHashCodeIter& iter) const;
    OruHashDico* GetHashDico() const { return _dico; }

private:
    void CheckAndResize();

    int _insertBudget;
    OruHashDico* _dico;
};
