// The columns of a list: order, widths, titles and sort definition.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruListVal.h"
#include "OruString.h"
#include "OruUnicodeString.h"
#include "OruVar.h"
#include "OruViewExport.h"

// Gives access to a list's columns through an abstract interface, while the object that really
// holds them need not derive from it. A call on the interface reaches the forwarding template,
// which passes the arguments unchanged to T's operation and hands its result straight back. An
// operation added here also needs an override in the forwarder, or the delegate stays abstract and
// cannot be created.
class ORUVIEW_API OruIColumnModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIColumnModel)
public:
    virtual HRESULT SetColumnOrder(const OruListValOruString& order) = 0;
    virtual HRESULT GetColumnOrder(OruListValOruString& order) = 0;
    // The width is the plain return value, so there is no separate HRESULT to report a failure.
    virtual int GetColumnWidth(const OruString& column) = 0;
    virtual HRESULT SetColumnWidth(const OruString& column, int width) = 0;
    virtual OruUnicodeString GetColumnTitle(const OruString& column) = 0;
    virtual HRESULT SetSortDefinition(const OruString& column, int direction) = 0;
    // Both arguments are results; with one column and one direction, the definition covers a
    // single sort column.
    virtual HRESULT GetSortDefinition(OruString& column, int& direction) = 0;
    virtual HRESULT AddColumn(const OruString& column, const OruUnicodeString& title,
                              int width) = 0;
    virtual HRESULT RemoveColumn(const OruString& column) = 0;
};

using OruIColumnModel_var = OruVar<OruIColumnModel>;

// Forwards the operations OruIColumnModel adds to T's operations of the same names; Iface is
// OruIColumnModel or an interface derived from it.
template <class Iface, class T> class OruIColumnModelForward : public OruDelegate<Iface, T> {
public:
    // The forwarding calls use _impl without a null test, so impl must be a valid object.
    explicit OruIColumnModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT SetColumnOrder(const OruListValOruString& order) override {
        // _impl sits in a base that depends on the template parameters, so the name is found only
        // through this->.
        return this->_impl->SetColumnOrder(order);
    }
    HRESULT GetColumnOrder(OruListValOruString& order) override {
        return this->_impl->GetColumnOrder(order);
    }
    int GetColumnWidth(const OruString& column) override {
        return this->_impl->GetColumnWidth(column);
    }
    HRESULT SetColumnWidth(const OruString& column, int width) override {
        return this->_impl->SetColumnWidth(column, width);
    }
    OruUnicodeString GetColumnTitle(const OruString& column) override {
        return this->_impl->GetColumnTitle(column);
    }
    HRESULT SetSortDefinition(const OruString& column, int direction) override {
        return this->_impl->SetSortDefinition(column, direction);
    }
    HRESULT GetSortDefinition(OruString& column, int& direction) override {
        return this->_impl->GetSortDefinition(column, direction);
    }
    // T's AddColumn need not be virtual or match exactly; it must accept these arguments and
    // return something convertible to HRESULT.
    HRESULT AddColumn(const OruString& column, const OruUnicodeString& title, int width) override {
        return this->_impl->AddColumn(column, title, width);
    }
    HRESULT RemoveColumn(const OruString& column) override {
        return this->_impl->RemoveColumn(column);
    }
};

// Answers OruIColumnModel for an object of class T by calling T's operations of the same names.
template <class T> using OruIColumnModelDelegate = OruIColumnModelForward<OruIColumnModel, T>;
