// What a view asks of its controller: user actions on objects and their states.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIViewController : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIViewController)
public:
    virtual HRESULT OnSelect(const OruBaseUnknown_var& obj) = 0;
    virtual HRESULT OnActivate(const OruBaseUnknown_var& obj) = 0;
    virtual HRESULT OnContext(const OruBaseUnknown_var& obj) = 0;
    virtual HRESULT OnMoveOver(const OruBaseUnknown_var& obj) = 0;
    virtual int IsSelected(const OruBaseUnknown_var& obj) = 0;
    virtual int IsPreSelected(const OruBaseUnknown_var& obj) = 0;
    virtual int IsActive(const OruBaseUnknown_var& obj) = 0;
};

using OruIViewController_var = OruVar<OruIViewController>;

// Forwards the operations OruIViewController adds to T's operations of the same names; Iface is
// OruIViewController or an interface derived from it.
template <class Iface, class T> class OruIViewControllerForward : public OruDelegate<Iface, T> {
public:
    explicit OruIViewControllerForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT OnSelect(const OruBaseUnknown_var& obj) override { return this->_impl->OnSelect(obj); }
    HRESULT OnActivate(const OruBaseUnknown_var& obj) override {
        return this->_impl->OnActivate(obj);
    }
    HRESULT OnContext(const OruBaseUnknown_var& obj) override {
        return this->_impl->OnContext(obj);
    }
    HRESULT OnMoveOver(const OruBaseUnknown_var& obj) override {
        return this->_impl->OnMoveOver(obj);
    }
    int IsSelected(const OruBaseUnknown_var& obj) override { return this->_impl->IsSelected(obj); }
    int IsPreSelected(const OruBaseUnknown_var& obj) override {
        return this->_impl->IsPreSelected(obj);
    }
    int IsActive(const OruBaseUnknown_var& obj) override { return this->_impl->IsActive(obj); }
};

// Answers OruIViewController for an object of class T by calling T's operations of the same names.
template <class T>
using OruIViewControllerDelegate = OruIViewControllerForward<OruIViewController, T>;
