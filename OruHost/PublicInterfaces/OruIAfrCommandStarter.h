// The application frame's command objects made by class name ("OruAfrStartCommandHeaderCmd",
// "OruAfrSetCommandHeaderData"): they take their argument once made. A started command tells its
// end through the events CommandDeleted and CommandCancelled on itself (an OruCallbackManager).
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruListVal.h"
#include "OruString.h"
#include "OruVar.h"

class ORUHOST_API OruIAfrCommandStarter : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIAfrCommandStarter)
public:
    static constexpr const char* CommandDeleted = "OruAfrCommandDeletedEvt";
    static constexpr const char* CommandCancelled = "OruAfrCommandCancelledEvt";

    virtual HRESULT Start(const OruString& argument) = 0;
    virtual HRESULT SetData(const OruListValFloat& data) = 0;
};

using OruIAfrCommandStarter_var = OruVar<OruIAfrCommandStarter>;
