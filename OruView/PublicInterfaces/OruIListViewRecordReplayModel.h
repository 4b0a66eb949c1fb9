// Record ids of list cells given by the model.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruString.h"
#include "OruUnicodeString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIListViewRecordReplayModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIListViewRecordReplayModel)
public:
    virtual OruUnicodeString GetRecordId(const OruBaseUnknown_var& obj,
                                         const OruString& column) = 0;
    virtual HRESULT GetReplayObject(const OruUnicodeString& id, OruBaseUnknown_var& obj,
                                    OruString& column) = 0;
};

using OruIListViewRecordReplayModel_var = OruVar<OruIListViewRecordReplayModel>;

// Forwards the operations OruIListViewRecordReplayModel adds to T's operations of the same names;
// Iface is OruIListViewRecordReplayModel or an interface derived from it.
template <class Iface, class T>
class OruIListViewRecordReplayModelForward : public OruDelegate<Iface, T> {
public:
    explicit OruIListViewRecordReplayModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    OruUnicodeString GetRecordId(const OruBaseUnknown_var& obj, const OruString& column) override {
        return this->_impl->GetRecordId(obj, column);
    }
    HRESULT GetReplayObject(const OruUnicodeString& id, OruBaseUnknown_var& obj,
                            OruString& column) override {
        return this->_impl->GetReplayObject(id, obj, column);
    }
};

// Answers OruIListViewRecordReplayModel for an object of class T by calling T's operations of the
// same names.
template <class T>
using OruIListViewRecordReplayModelDelegate =
    OruIListViewRecordReplayModelForward<OruIListViewRecordReplayModel, T>;
