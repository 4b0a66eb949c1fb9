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

// Answers OruIViewRecordID for an object of class T by calling T's operations of the same names.
template <class T> class OruIViewRecordIDDelegate : public OruDelegate<OruIViewRecordID, T> {
public:
    explicit OruIViewRecordIDDelegate(T *impl) : OruDelegate<OruIViewRecordID, T>(impl) {}
    OruUnicodeString GetRecordID() override { return this->_impl->GetRecordID(); }
};
