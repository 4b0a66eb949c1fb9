// A weak reference: it never keeps its object alive and reads as empty once the object is gone.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"

class OruWeakBlock;

class ORUHOST_API OruBaseUnknown_WR {
public:
    OruBaseUnknown_WR() = default;
    OruBaseUnknown_WR(OruBaseUnknown* object);
    OruBaseUnknown_WR(const OruBaseUnknown_WR& other);
    OruBaseUnknown_WR& operator=(const OruBaseUnknown_WR& other);
    OruBaseUnknown_WR& operator=(OruBaseUnknown* object);
    ~OruBaseUnknown_WR();

    // The object when it still lives, else null; no reference is taken.
    OruBaseUnknown* Get() const;
    bool operator!() const { return Get() == nullptr; }
    void Reset();

    // The object cast to T when alive and of that class.
    template <class T> T* As() const { return dynamic_cast<T*>(Get()); }

private:
    OruWeakBlock* _block = nullptr;
    OruBaseUnknown* _alias = nullptr; // the interface pointer given, when not the identity
};
