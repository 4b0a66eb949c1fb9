// A tool of the compass, for applications; the library does not call it.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruIPLMCompassTool : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIPLMCompassTool)
public:
    virtual OruString GetToolName() = 0;
    virtual OruString GetToolIconName() = 0;
    virtual HRESULT ActivateTool() = 0;
    virtual int IsToolActive() = 0;
};

using OruIPLMCompassTool_var = OruVar<OruIPLMCompassTool>;

// Forwards the operations OruIPLMCompassTool adds to T's operations of the same names; Iface is
// OruIPLMCompassTool or an interface derived from it.
template <class Iface, class T> class OruIPLMCompassToolForward : public OruDelegate<Iface, T> {
public:
    explicit OruIPLMCompassToolForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    OruString GetToolName() override { return this->_impl->GetToolName(); }
    OruString GetToolIconName() override { return this->_impl->GetToolIconName(); }
    HRESULT ActivateTool() override { return this->_impl->ActivateTool(); }
    int IsToolActive() override { return this->_impl->IsToolActive(); }
};

// Answers OruIPLMCompassTool for an object of class T by calling T's operations of the same names.
template <class T>
using OruIPLMCompassToolDelegate = OruIPLMCompassToolForward<OruIPLMCompassTool, T>;
