// The model's own entries in a list's context menus.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class OruDialog;

class ORUVIEW_API OruIListViewCtxMenuModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIListViewCtxMenuModel)
public:
    virtual HRESULT FillColumnHeaderMenu(const OruString& column, OruDialog*& menu) = 0;
    virtual HRESULT FillRowHeaderMenu(const OruBaseUnknown_var& obj, OruDialog*& menu) = 0;
    virtual HRESULT FillCellMenu(const OruBaseUnknown_var& obj, const OruString& column,
                                 OruDialog*& menu) = 0;
};

using OruIListViewCtxMenuModel_var = OruVar<OruIListViewCtxMenuModel>;

// Forwards the operations OruIListViewCtxMenuModel adds to T's operations of the same names; Iface
// is OruIListViewCtxMenuModel or an interface derived from it.
template <class Iface, class T>
class OruIListViewCtxMenuModelForward : public OruDelegate<Iface, T> {
public:
    explicit OruIListViewCtxMenuModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT FillColumnHeaderMenu(const OruString& column, OruDialog*& menu) override {
        return this->_impl->FillColumnHeaderMenu(column, menu);
    }
    HRESULT FillRowHeaderMenu(const OruBaseUnknown_var& obj, OruDialog*& menu) override {
        return this->_impl->FillRowHeaderMenu(obj, menu);
    }
    HRESULT FillCellMenu(const OruBaseUnknown_var& obj, const OruString& column,
                         OruDialog*& menu) override {
        return this->_impl->FillCellMenu(obj, column, menu);
    }
};

// Answers OruIListViewCtxMenuModel for an object of class T by calling T's operations of the same
// names.
template <class T>
using OruIListViewCtxMenuModelDelegate =
    OruIListViewCtxMenuModelForward<OruIListViewCtxMenuModel, T>;
