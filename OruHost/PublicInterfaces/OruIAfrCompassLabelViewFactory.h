// Makes the label view of the application frame's compass.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruHostExport.h"
#include "OruIAfrCompassLabelView.h"
#include "OruString.h"
#include "OruVar.h"

class OruCommand;

class ORUHOST_API OruIAfrCompassLabelViewFactory : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIAfrCompassLabelViewFactory)
public:
    // The label view under father; one reference in *view is the caller's.
    virtual HRESULT CreateLabelView(OruCommand* father, const OruString& name,
                                    OruIAfrCompassLabelView** view) = 0;
};

using OruIAfrCompassLabelViewFactory_var = OruVar<OruIAfrCompassLabelViewFactory>;

template <class T>
class OruIAfrCompassLabelViewFactoryDelegate
    : public OruDelegate<OruIAfrCompassLabelViewFactory, T> {
public:
    explicit OruIAfrCompassLabelViewFactoryDelegate(T* impl)
        : OruDelegate<OruIAfrCompassLabelViewFactory, T>(impl) {}
    HRESULT CreateLabelView(OruCommand* father, const OruString& name,
                            OruIAfrCompassLabelView** view) override {
        return this->_impl->CreateLabelView(father, name, view);
    }
};
