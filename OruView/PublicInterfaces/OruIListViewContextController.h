// Context clicks on a list's column headers, cells and row headers.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIListViewContextController : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIListViewContextController)
public:
    virtual HRESULT OnColHeaderContext(const OruString &column) = 0;
    virtual HRESULT OnCellContext(const OruBaseUnknown_var &obj, const OruString &column) = 0;
    virtual HRESULT OnRowHeaderContext(const OruBaseUnknown_var &obj) = 0;
};

using OruIListViewContextController_var = OruVar<OruIListViewContextController>;

// Answers OruIListViewContextController for an object of class T by calling T's operations of the
// same names.
template <class T>
class OruIListViewContextControllerDelegate : public OruDelegate<OruIListViewContextController, T> {
public:
    explicit OruIListViewContextControllerDelegate(T *impl)
        : OruDelegate<OruIListViewContextController, T>(impl) {}
    HRESULT OnColHeaderContext(const OruString &column) override {
        return this->_impl->OnColHeaderContext(column);
    }
    HRESULT OnCellContext(const OruBaseUnknown_var &obj, const OruString &column) override {
        return this->_impl->OnCellContext(obj, column);
    }
    HRESULT OnRowHeaderContext(const OruBaseUnknown_var &obj) override {
        return this->_impl->OnRowHeaderContext(obj);
    }
};
