// Expansion requests of a tree view.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruITreeViewController : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruITreeViewController)
public:
    virtual HRESULT OnExpand(const OruBaseUnknown_var& obj) = 0;
    virtual HRESULT OnCollapse(const OruBaseUnknown_var& obj) = 0;
};

using OruITreeViewController_var = OruVar<OruITreeViewController>;

// Forwards the operations OruITreeViewController adds to T's operations of the same names; Iface is
// OruITreeViewController or an interface derived from it.
template <class Iface, class T> class OruITreeViewControllerForward : public OruDelegate<Iface, T> {
public:
    explicit OruITreeViewControllerForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT OnExpand(const OruBaseUnknown_var& obj) override { return this->_impl->OnExpand(obj); }
    HRESULT OnCollapse(const OruBaseUnknown_var& obj) override {
        return this->_impl->OnCollapse(obj);
    }
};

// Answers OruITreeViewController for an object of class T by calling T's operations of the same
// names.
template <class T>
using OruITreeViewControllerDelegate = OruITreeViewControllerForward<OruITreeViewController, T>;
