// Text and background colours of list cells, by cell or by style.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruIListViewModel.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIListColorModel : public OruIListViewModel {
    ORU_DECLARE_INTERFACE(OruIListColorModel)
public:
    virtual HRESULT GetColorModelVersion(int& version) = 0;
    virtual HRESULT GetCellTextColor(const OruBaseUnknown_var& obj, const OruString& column, int& r,
                                     int& g, int& b, int& a) = 0;
    virtual HRESULT GetStyleTextColor(int style, int& r, int& g, int& b, int& a) = 0;
    virtual HRESULT GetCellBackgroundColor(const OruBaseUnknown_var& obj, const OruString& column,
                                           int& r, int& g, int& b, int& a) = 0;
    virtual HRESULT GetStyleBackgroundColor(int style, int& r, int& g, int& b, int& a) = 0;
};

using OruIListColorModel_var = OruVar<OruIListColorModel>;

// Forwards the operations OruIListColorModel adds to T's operations of the same names; Iface is
// OruIListColorModel or an interface derived from it.
template <class Iface, class T>
class OruIListColorModelForward : public OruIListViewModelForward<Iface, T> {
public:
    explicit OruIListColorModelForward(T* impl) : OruIListViewModelForward<Iface, T>(impl) {}
    HRESULT GetColorModelVersion(int& version) override {
        return this->_impl->GetColorModelVersion(version);
    }
    HRESULT GetCellTextColor(const OruBaseUnknown_var& obj, const OruString& column, int& r, int& g,
                             int& b, int& a) override {
        return this->_impl->GetCellTextColor(obj, column, r, g, b, a);
    }
    HRESULT GetStyleTextColor(int style, int& r, int& g, int& b, int& a) override {
        return this->_impl->GetStyleTextColor(style, r, g, b, a);
    }
    HRESULT GetCellBackgroundColor(const OruBaseUnknown_var& obj, const OruString& column, int& r,
                                   int& g, int& b, int& a) override {
        return this->_impl->GetCellBackgroundColor(obj, column, r, g, b, a);
    }
    HRESULT GetStyleBackgroundColor(int style, int& r, int& g, int& b, int& a) override {
        return this->_impl->GetStyleBackgroundColor(style, r, g, b, a);
    }
};

// Answers OruIListColorModel for an object of class T by calling T's operations of the same names.
template <class T>
using OruIListColorModelDelegate = OruIListColorModelForward<OruIListColorModel, T>;
