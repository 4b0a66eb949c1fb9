// The rows of a list: how many, which objects, and sorting.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruIObjectViewModel.h"
#include "OruListVal.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIListViewModel : public OruIObjectViewModel {
    ORU_DECLARE_INTERFACE(OruIListViewModel)
public:
    virtual int GetItemCount(const OruBaseUnknown_var& parent) = 0;
    virtual HRESULT GetItems(const OruBaseUnknown_var& parent, int first, int count,
                             OruListValOruBaseUnknown_var& items) = 0;
    virtual HRESULT Sort(const OruString& column, int direction) = 0;
};

using OruIListViewModel_var = OruVar<OruIListViewModel>;

// Forwards the operations OruIListViewModel adds to T's operations of the same names; Iface is
// OruIListViewModel or an interface derived from it.
template <class Iface, class T>
class OruIListViewModelForward : public OruIObjectViewModelForward<Iface, T> {
public:
    explicit OruIListViewModelForward(T* impl) : OruIObjectViewModelForward<Iface, T>(impl) {}
    int GetItemCount(const OruBaseUnknown_var& parent) override {
        return this->_impl->GetItemCount(parent);
    }
    HRESULT GetItems(const OruBaseUnknown_var& parent, int first, int count,
                     OruListValOruBaseUnknown_var& items) override {
        return this->_impl->GetItems(parent, first, count, items);
    }
    HRESULT Sort(const OruString& column, int direction) override {
        return this->_impl->Sort(column, direction);
    }
};

// Answers OruIListViewModel for an object of class T by calling T's operations of the same names.
template <class T> using OruIListViewModelDelegate = OruIListViewModelForward<OruIListViewModel, T>;
