// A widget-toolkit container holding a view.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruVar.h"
#include "OruViewExport.h"

class OruRep;
struct OruMathPoint2Df;
struct OruMathVectorf;

class ORUVIEW_API OruIViewContainer : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIViewContainer)
public:
    virtual int GetContainerVisibility() = 0;
    virtual HRESULT AddRep(OruRep* rep) = 0;
    virtual HRESULT SetEffectiveDimensions(const OruMathPoint2Df& dimensions) = 0;
    virtual HRESULT GetTranslation(OruMathVectorf& translation) = 0;
};

using OruIViewContainer_var = OruVar<OruIViewContainer>;

// Forwards the operations OruIViewContainer adds to T's operations of the same names; Iface is
// OruIViewContainer or an interface derived from it.
template <class Iface, class T> class OruIViewContainerForward : public OruDelegate<Iface, T> {
public:
    explicit OruIViewContainerForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    int GetContainerVisibility() override { return this->_impl->GetContainerVisibility(); }
    HRESULT AddRep(OruRep* rep) override { return this->_impl->AddRep(rep); }
    HRESULT SetEffectiveDimensions(const OruMathPoint2Df& dimensions) override {
        return this->_impl->SetEffectiveDimensions(dimensions);
    }
    HRESULT GetTranslation(OruMathVectorf& translation) override {
        return this->_impl->GetTranslation(translation);
    }
};

// Answers OruIViewContainer for an object of class T by calling T's operations of the same names.
template <class T> using OruIViewContainerDelegate = OruIViewContainerForward<OruIViewContainer, T>;
