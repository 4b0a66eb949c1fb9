// Drags over a view: phase -1 begin, 0 move, 1 end.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIDragViewController : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIDragViewController)
public:
    virtual HRESULT OnDrag(int phase) = 0;
};

using OruIDragViewController_var = OruVar<OruIDragViewController>;

// Forwards the operations OruIDragViewController adds to T's operations of the same names; Iface is
// OruIDragViewController or an interface derived from it.
template <class Iface, class T> class OruIDragViewControllerForward : public OruDelegate<Iface, T> {
public:
    explicit OruIDragViewControllerForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT OnDrag(int phase) override { return this->_impl->OnDrag(phase); }
};

// Answers OruIDragViewController for an object of class T by calling T's operations of the same
// names.
template <class T>
using OruIDragViewControllerDelegate = OruIDragViewControllerForward<OruIDragViewController, T>;
