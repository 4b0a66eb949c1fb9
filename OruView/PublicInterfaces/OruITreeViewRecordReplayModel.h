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
    virtual OruUnicodeString GetRecordId(const OruBaseUnknown_var &obj) = 0;
    virtual OruBaseUnknown_var GetReplayObject(const OruUnicodeString &id) = 0;
};

using OruITreeViewRecordReplayModel_var = OruVar<OruITreeViewRecordReplayModel>;

// Answers OruITreeViewRecordReplayModel for an object of class T by calling T's operations of the
// same names.
template <class T>
class OruITreeViewRecordReplayModelDelegate : public OruDelegate<OruITreeViewRecordReplayModel, T> {
public:
    explicit OruITreeViewRecordReplayModelDelegate(T *impl)
        : OruDelegate<OruITreeViewRecordReplayModel, T>(impl) {}
    OruUnicodeString GetRecordId(const OruBaseUnknown_var &obj) override {
        return this->_impl->GetRecordId(obj);
    }
    OruBaseUnknown_var GetReplayObject(const OruUnicodeString &id) override {
        return this->_impl->GetReplayObject(id);
    }
};
