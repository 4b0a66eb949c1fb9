// What the compass's west toolbar asks of the application: the command headers it shows, with
// their icons, availability and short help, and the events of each header for its tool.
#pragma once

#include "OruCallbackManager.h"
#include "OruHostExport.h"
#include "OruListVal.h"
#include "OruString.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class ORUHOST_API OruIPLMCompassToolbar : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIPLMCompassToolbar)
public:
    // 1: the command header names, in the toolbar's order.
    virtual OruListValOruUnicodeString GetHeaderNames() = 0;
    // 2: the icon names of a header (empty highlighted or pressed names are derived); false when
    // the header must be skipped.
    virtual bool GetHeaderIcons(const OruUnicodeString& header, OruString& normal,
                                OruString& highlighted, OruString& pressed) = 0;
    // 3
    virtual bool IsHeaderAvailable(const OruUnicodeString& header) = 0;
    // 4
    virtual OruUnicodeString GetHeaderShortHelp(const OruUnicodeString& header) = 0;
    // 5: subscriber's callback hears the header's events ("OruCommandHeader...Evt").
    virtual HRESULT SubscribeToHeader(const OruString& header, OruEventSubscriber* subscriber,
                                      OruCallbackMethod callback) = 0;
};

using OruIPLMCompassToolbar_var = OruVar<OruIPLMCompassToolbar>;
