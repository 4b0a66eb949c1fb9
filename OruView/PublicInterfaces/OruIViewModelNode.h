// A node of an application's model; the library does not call it.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruUnicodeString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIViewModelNode : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIViewModelNode)
public:
    virtual OruBaseUnknown_var GetParentNode(const OruBaseUnknown_var& obj) = 0;
    virtual int GetChildNodeCount(const OruBaseUnknown_var& obj) = 0;
    virtual OruBaseUnknown_var GetChildNode(const OruBaseUnknown_var& obj, int index) = 0;
    virtual OruUnicodeString GetNodeName(const OruBaseUnknown_var& obj) = 0;
};

using OruIViewModelNode_var = OruVar<OruIViewModelNode>;

// Forwards the operations OruIViewModelNode adds to T's operations of the same names; Iface is
// OruIViewModelNode or an interface derived from it.
template <class Iface, class T> class OruIViewModelNodeForward : public OruDelegate<Iface, T> {
public:
    explicit OruIViewModelNodeForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    OruBaseUnknown_var GetParentNode(const OruBaseUnknown_var& obj) override {
        return this->_impl->GetParentNode(obj);
    }
    int GetChildNodeCount(const OruBaseUnknown_var& obj) override {
        return this->_impl->GetChildNodeCount(obj);
    }
    OruBaseUnknown_var GetChildNode(const OruBaseUnknown_var& obj, int index) override {
        return this->_impl->GetChildNode(obj, index);
    }
    OruUnicodeString GetNodeName(const OruBaseUnknown_var& obj) override {
        return this->_impl->GetNodeName(obj);
    }
};

// Answers OruIViewModelNode for an object of class T by calling T's operations of the same names.
template <class T> using OruIViewModelNodeDelegate = OruIViewModelNodeForward<OruIViewModelNode, T>;
