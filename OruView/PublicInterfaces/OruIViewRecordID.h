// An object's own record id.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruUnicodeString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIViewRecordID : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIViewRecordID)
public:
    virtual OruUnicodeString GetRecordID() = 0;
};

using OruIViewRecordID_var = OruVar<OruIViewRecordID>;

// Forwards the operations OruIViewRecordID adds to T's operations of the same names; Iface is
// OruIViewRecordID or an interface derived from it.
template <class Iface, class T> class OruIViewRecordIDForward : public OruDelegate<Iface, T> {
public:
    explicit OruIViewRecordIDForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    OruUnicodeString GetRecordID() override { return this->_impl->GetRecordID(); }
};

// Answers OruIViewRecordID for an object of class T by calling T's operations of the same names.
template <class T> using OruIViewRecordIDDelegate = OruIViewRecordIDForward<OruIViewRecordID, T>;
