// A labelled object whose label lines launch commands.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruPathElement.h"
#include "OruString.h"
#include "OruVar.h"

class ORUHOST_API OruIPLMCompassLabelCmd : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIPLMCompassLabelCmd)
public:
    // Non-zero when the line of property launches a command.
    virtual int GetCommand(OruBaseUnknown_var object, const OruString& property) = 0;
    virtual HRESULT LaunchCommand(const OruString& property, const OruPathElement& path, float x,
                                  float y) = 0;
};
