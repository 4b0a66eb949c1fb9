// Lets the application frame make a compass label view factory by class name: an extension of
// OruViewCompassLabelViewFactory answering OruICreateInstance.
#pragma once

#include "OruBaseUnknown.h"
#include "OruViewExport.h"

class ORUVIEW_API OruViewCompassLabelViewFactoryImpl : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruViewCompassLabelViewFactoryImpl)
public:
    explicit OruViewCompassLabelViewFactoryImpl(OruBaseUnknown* extended = nullptr);

    // E_FAIL for null; otherwise a new factory in *instance (one reference for the caller) and
    // S_OK.
    HRESULT CreateInstance(void** instance);

protected:
    ~OruViewCompassLabelViewFactoryImpl() override = default;
};
