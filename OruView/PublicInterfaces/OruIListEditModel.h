// Editing of list cells.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruIListViewModel.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIListEditModel : public OruIListViewModel {
    ORU_DECLARE_INTERFACE(OruIListEditModel)
public:
    virtual HRESULT SetLabel(const OruBaseUnknown_var& obj, const OruString& column,
                             const OruUnicodeString& text) = 0;
    virtual HRESULT ValidateRow(const OruBaseUnknown_var& obj) = 0;
    virtual HRESULT RevertRow(const OruBaseUnknown_var& obj) = 0;
    virtual HRESULT RevertAll() = 0;
    virtual HRESULT CommitAll() = 0;
    virtual bool IsEditable(const OruBaseUnknown_var& obj, const OruString& column) = 0;
};

using OruIListEditModel_var = OruVar<OruIListEditModel>;

// Forwards the operations OruIListEditModel adds to T's operations of the same names; Iface is
// OruIListEditModel or an interface derived from it.
template <class Iface, class T>
class OruIListEditModelForward : public OruIListViewModelForward<Iface, T> {
public:
    explicit OruIListEditModelForward(T* impl) : OruIListViewModelForward<Iface, T>(impl) {}
    HRESULT SetLabel(const OruBaseUnknown_var& obj, const OruString& column,
                     const OruUnicodeString& text) override {
        return this->_impl->SetLabel(obj, column, text);
    }
    HRESULT ValidateRow(const OruBaseUnknown_var& obj) override {
        return this->_impl->ValidateRow(obj);
    }
    HRESULT RevertRow(const OruBaseUnknown_var& obj) override {
        return this->_impl->RevertRow(obj);
    }
    HRESULT RevertAll() override { return this->_impl->RevertAll(); }
    HRESULT CommitAll() override { return this->_impl->CommitAll(); }
    bool IsEditable(const OruBaseUnknown_var& obj, const OruString& column) override {
        return this->_impl->IsEditable(obj, column);
    }
};

// Answers OruIListEditModel for an object of class T by calling T's operations of the same names.
template <class T> using OruIListEditModelDelegate = OruIListEditModelForward<OruIListEditModel, T>;
