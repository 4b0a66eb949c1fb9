// The colour of an object's text in a tree.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIColorViewModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIColorViewModel)
public:
    virtual HRESULT GetObjectColor(const OruBaseUnknown_var &obj, int &r, int &g, int &b) = 0;
};

using OruIColorViewModel_var = OruVar<OruIColorViewModel>;

// Answers OruIColorViewModel for an object of class T by calling T's operations of the same names.
template <class T> class OruIColorViewModelDelegate : public OruDelegate<OruIColorViewModel, T> {
public:
    explicit OruIColorViewModelDelegate(T *impl) : OruDelegate<OruIColorViewModel, T>(impl) {}
    HRESULT GetObjectColor(const OruBaseUnknown_var &obj, int &r, int &g, int &b) override {
        return this->_impl->GetObjectColor(obj, r, g, b);
    }
};
