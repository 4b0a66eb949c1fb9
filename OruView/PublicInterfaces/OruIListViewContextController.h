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
    virtual HRESULT OnColHeaderContext(const OruString& column) = 0;
    virtual HRESULT OnCellContext(const OruBaseUnknown_var& obj, const OruString& column) = 0;
    virtual HRESULT OnRowHeaderContext(const OruBaseUnknown_var& obj) = 0;
};

using OruIListViewContextController_var = OruVar<OruIListViewContextController>;

// Forwards the operations OruIListViewContextController adds to T's operations of the same names;
// Iface is OruIListViewContextController or an interface derived from it.
template <class Iface, class T>
class OruIListViewContextControllerForward : public OruDelegate<Iface, T> {
public:
    explicit OruIListViewContextControllerForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT OnColHeaderContext(const OruString& column) override {
        return this->_impl->OnColHeaderContext(column);
    }
    HRESULT OnCellContext(const OruBaseUnknown_var& obj, const OruString& column) override {
        return this->_impl->OnCellContext(obj, column);
    }
    HRESULT OnRowHeaderContext(const OruBaseUnknown_var& obj) override {
        return this->_impl->OnRowHeaderContext(obj);
    }
};

// Answers OruIListViewContextController for an object of class T by calling T's operations of the
// same names.
template <class T>
using OruIListViewContextControllerDelegate =
    OruIListViewContextControllerForward<OruIListViewContextController, T>;
