// Record ids of tree nodes given by the model.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruUnicodeString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruITreeViewRecordReplayModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruITreeViewRecordReplayModel)
public:
    virtual OruUnicodeString GetRecordId(const OruBaseUnknown_var& obj) = 0;
    virtual OruBaseUnknown_var GetReplayObject(const OruUnicodeString& id) = 0;
};

using OruITreeViewRecordReplayModel_var = OruVar<OruITreeViewRecordReplayModel>;

// Forwards the operations OruITreeViewRecordReplayModel adds to T's operations of the same names;
// Iface is OruITreeViewRecordReplayModel or an interface derived from it.
template <class Iface, class T>
class OruITreeViewRecordReplayModelForward : public OruDelegate<Iface, T> {
public:
    explicit OruITreeViewRecordReplayModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    OruUnicodeString GetRecordId(const OruBaseUnknown_var& obj) override {
        return this->_impl->GetRecordId(obj);
    }
    OruBaseUnknown_var GetReplayObject(const OruUnicodeString& id) override {
        return this->_impl->GetReplayObject(id);
    }
};

// Answers OruITreeViewRecordReplayModel for an object of class T by calling T's operations of the
// same names.
template <class T>
using OruITreeViewRecordReplayModelDelegate =
    OruITreeViewRecordReplayModelForward<OruITreeViewRecordReplayModel, T>;
