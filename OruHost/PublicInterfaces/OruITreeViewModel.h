// The nodes of a tree: children, label, icon, icon masks, style and leaf state of each.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruHostExport.h"
#include "OruListVal.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class ORUHOST_API OruITreeViewModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruITreeViewModel)
public:
    virtual HRESULT GetChildren(const OruBaseUnknown_var& obj,
                                OruListValOruBaseUnknown_var& children) = 0;
    virtual OruUnicodeString GetLabel(const OruBaseUnknown_var& obj) = 0;
    virtual OruUnicodeString GetIcon(const OruBaseUnknown_var& obj) = 0;
    virtual int GetIconMask(const OruBaseUnknown_var& obj, int index, OruUnicodeString& iconName,
                            int& x, int& y) = 0;
    virtual int GetStyle(const OruBaseUnknown_var& obj) = 0;
    virtual int IsLeaf(const OruBaseUnknown_var& obj) = 0;
};

using OruITreeViewModel_var = OruVar<OruITreeViewModel>;

// Forwards the operations OruITreeViewModel adds to T's operations of the same names; Iface is
// OruITreeViewModel or an interface derived from it.
template <class Iface, class T> class OruITreeViewModelForward : public OruDelegate<Iface, T> {
public:
    explicit OruITreeViewModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT GetChildren(const OruBaseUnknown_var& obj,
                        OruListValOruBaseUnknown_var& children) override {
        return this->_impl->GetChildren(obj, children);
    }
    OruUnicodeString GetLabel(const OruBaseUnknown_var& obj) override {
        return this->_impl->GetLabel(obj);
    }
    OruUnicodeString GetIcon(const OruBaseUnknown_var& obj) override {
        return this->_impl->GetIcon(obj);
    }
    int GetIconMask(const OruBaseUnknown_var& obj, int index, OruUnicodeString& iconName, int& x,
                    int& y) override {
        return this->_impl->GetIconMask(obj, index, iconName, x, y);
    }
    int GetStyle(const OruBaseUnknown_var& obj) override { return this->_impl->GetStyle(obj); }
    int IsLeaf(const OruBaseUnknown_var& obj) override { return this->_impl->IsLeaf(obj); }
};

// Answers OruITreeViewModel for an object of class T by calling T's operations of the same names.
template <class T> using OruITreeViewModelDelegate = OruITreeViewModelForward<OruITreeViewModel, T>;
