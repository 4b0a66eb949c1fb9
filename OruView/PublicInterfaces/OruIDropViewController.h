// Drops onto a view, with the host's drag notification.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruVar.h"
#include "OruViewExport.h"

class OruNotification;

class ORUVIEW_API OruIDropViewController : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIDropViewController)
public:
    virtual HRESULT OnBeginPreDrop(OruNotification* notification) = 0;
    virtual HRESULT OnPreDrop(OruNotification* notification) = 0;
    virtual HRESULT OnEndPreDrop(OruNotification* notification) = 0;
    virtual HRESULT OnDrop(OruNotification* notification) = 0;
};

using OruIDropViewController_var = OruVar<OruIDropViewController>;

// Forwards the operations OruIDropViewController adds to T's operations of the same names; Iface is
// OruIDropViewController or an interface derived from it.
template <class Iface, class T> class OruIDropViewControllerForward : public OruDelegate<Iface, T> {
public:
    explicit OruIDropViewControllerForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT OnBeginPreDrop(OruNotification* notification) override {
        return this->_impl->OnBeginPreDrop(notification);
    }
    HRESULT OnPreDrop(OruNotification* notification) override {
        return this->_impl->OnPreDrop(notification);
    }
    HRESULT OnEndPreDrop(OruNotification* notification) override {
        return this->_impl->OnEndPreDrop(notification);
    }
    HRESULT OnDrop(OruNotification* notification) override {
        return this->_impl->OnDrop(notification);
    }
};

// Answers OruIDropViewController for an object of class T by calling T's operations of the same
// names.
template <class T>
using OruIDropViewControllerDelegate = OruIDropViewControllerForward<OruIDropViewController, T>;
