// Hidden columns of a list.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruListVal.h"
#include "OruString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIColumnModel2 : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIColumnModel2)
public:
    virtual HRESULT HideColumn(const OruString& column) = 0;
    virtual HRESULT ShowColumn(const OruString& column) = 0;
    virtual HRESULT GetHiddenColumns(OruListValOruString& columns) = 0;
    virtual HRESULT GetColumns(OruListValOruString& columns) = 0;
};

using OruIColumnModel2_var = OruVar<OruIColumnModel2>;

// Forwards the operations OruIColumnModel2 adds to T's operations of the same names; Iface is
// OruIColumnModel2 or an interface derived from it.
template <class Iface, class T> class OruIColumnModel2Forward : public OruDelegate<Iface, T> {
public:
    explicit OruIColumnModel2Forward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT HideColumn(const OruString& column) override { return this->_impl->HideColumn(column); }
    HRESULT ShowColumn(const OruString& column) override { return this->_impl->ShowColumn(column); }
    HRESULT GetHiddenColumns(OruListValOruString& columns) override {
        return this->_impl->GetHiddenColumns(columns);
    }
    HRESULT GetColumns(OruListValOruString& columns) override {
        return this->_impl->GetColumns(columns);
    }
};

// Answers OruIColumnModel2 for an object of class T by calling T's operations of the same names.
template <class T> using OruIColumnModel2Delegate = OruIColumnModel2Forward<OruIColumnModel2, T>;
