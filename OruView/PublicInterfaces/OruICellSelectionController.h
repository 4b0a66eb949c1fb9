// Selection and pre-selection of list cells, by object and column.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruICellSelectionController : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruICellSelectionController)
public:
    virtual int IsSelected(const OruBaseUnknown_var& obj, const OruString& column) = 0;
    virtual int IsPreSelected(const OruBaseUnknown_var& obj, const OruString& column) = 0;
    virtual int ACellIsSelectedInTheColumn(const OruString& column) = 0;
    virtual HRESULT OnSelect(const OruBaseUnknown_var& obj, const OruString& column) = 0;
    virtual HRESULT OnMoveOver(const OruBaseUnknown_var& obj, const OruString& column) = 0;
};

using OruICellSelectionController_var = OruVar<OruICellSelectionController>;

// Forwards the operations OruICellSelectionController adds to T's operations of the same names;
// Iface is OruICellSelectionController or an interface derived from it.
template <class Iface, class T>
class OruICellSelectionControllerForward : public OruDelegate<Iface, T> {
public:
    explicit OruICellSelectionControllerForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    int IsSelected(const OruBaseUnknown_var& obj, const OruString& column) override {
        return this->_impl->IsSelected(obj, column);
    }
    int IsPreSelected(const OruBaseUnknown_var& obj, const OruString& column) override {
        return this->_impl->IsPreSelected(obj, column);
    }
    int ACellIsSelectedInTheColumn(const OruString& column) override {
        return this->_impl->ACellIsSelectedInTheColumn(column);
    }
    HRESULT OnSelect(const OruBaseUnknown_var& obj, const OruString& column) override {
        return this->_impl->OnSelect(obj, column);
    }
    HRESULT OnMoveOver(const OruBaseUnknown_var& obj, const OruString& column) override {
        return this->_impl->OnMoveOver(obj, column);
    }
};

// Answers OruICellSelectionController for an object of class T by calling T's operations of the
// same names.
template <class T>
using OruICellSelectionControllerDelegate =
    OruICellSelectionControllerForward<OruICellSelectionController, T>;
