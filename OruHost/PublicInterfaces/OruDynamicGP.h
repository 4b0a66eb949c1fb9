// A dynamic graphic primitive: the library's drawing code, called back by the host with a render
// whenever a representation holding it is redrawn or picked. The render tells which pass it is
// (OruRender::AsDrawRender, AsPickRender).
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruVar.h"

class OruRender;

class ORUHOST_API OruDynamicGP : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruDynamicGP)
public:
    virtual void Draw(OruRender& render) = 0;

protected:
    OruDynamicGP() = default;
    ~OruDynamicGP() override = default;
};

using OruDynamicGP_var = OruVar<OruDynamicGP>;
