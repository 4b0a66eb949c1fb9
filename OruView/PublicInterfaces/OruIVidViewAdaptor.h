// The inner adaptor of a view placed in the widget toolkit.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruVar.h"
#include "OruViewExport.h"

class OruDrawView;
class OruRep;
struct OruMathPoint2Df;
struct OruMathVectorf;

class ORUVIEW_API OruIVidViewAdaptor : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIVidViewAdaptor)
public:
    virtual HRESULT SetView(OruDrawView* view) = 0;
    virtual int GetAdaptorVisibility() = 0;
    virtual HRESULT AddRep(OruRep* rep) = 0;
    virtual HRESULT SetMinimumDimension(const OruMathPoint2Df& size) = 0;
    virtual HRESULT GetTranslation(OruMathVectorf& translation) = 0;
};

using OruIVidViewAdaptor_var = OruVar<OruIVidViewAdaptor>;

// Forwards the operations OruIVidViewAdaptor adds to T's operations of the same names; Iface is
// OruIVidViewAdaptor or an interface derived from it.
template <class Iface, class T> class OruIVidViewAdaptorForward : public OruDelegate<Iface, T> {
public:
    explicit OruIVidViewAdaptorForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    HRESULT SetView(OruDrawView* view) override { return this->_impl->SetView(view); }
    int GetAdaptorVisibility() override { return this->_impl->GetAdaptorVisibility(); }
    HRESULT AddRep(OruRep* rep) override { return this->_impl->AddRep(rep); }
    HRESULT SetMinimumDimension(const OruMathPoint2Df& size) override {
        return this->_impl->SetMinimumDimension(size);
    }
    HRESULT GetTranslation(OruMathVectorf& translation) override {
        return this->_impl->GetTranslation(translation);
    }
};

// Answers OruIVidViewAdaptor for an object of class T by calling T's operations of the same names.
template <class T>
using OruIVidViewAdaptorDelegate = OruIVidViewAdaptorForward<OruIVidViewAdaptor, T>;
