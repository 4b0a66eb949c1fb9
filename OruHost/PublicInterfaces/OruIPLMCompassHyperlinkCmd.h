// A labelled object whose label lines are hyperlinks to named commands.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruPathElement.h"
#include "OruString.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class ORUHOST_API OruIPLMCompassHyperlinkCmd : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIPLMCompassHyperlinkCmd)
public:
    // Non-zero when the line of property is a link; commandName then names its command.
    virtual int GetCommand(OruBaseUnknown_var object, const OruString& property,
                           OruUnicodeString& commandName) = 0;
    virtual HRESULT LaunchCommand(const OruString& property, const OruPathElement& path, float x,
                                  float y, const OruUnicodeString& commandName) = 0;
};
