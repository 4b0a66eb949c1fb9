// The compass of the declarative widget toolkit: a compass that lives in a toolkit layout. A
// library compass given such a delegate forwards most of its operations to it.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruMathPointf.h"
#include "OruPLMCompassMode.h"
#include "OruRepPath.h"
#include "OruVar.h"

class ORUHOST_API OruIAfrVIDCompass : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIAfrVIDCompass)
public:
    virtual HRESULT CreateVIDCompass(OruBaseUnknown* father) = 0;
    virtual HRESULT SetMode(const OruPLMCompassMode& mode) = 0;
    virtual OruPLMCompassMode GetMode() = 0;
    virtual HRESULT SetModeDesign(const OruPLMCompassMode& mode) = 0;
    virtual HRESULT SetToolbarVisibility(int visibility) = 0;
    virtual HRESULT MakeToolbarVisible() = 0;
    virtual HRESULT SetPlayer(float position, int showPlay) = 0;
    virtual HRESULT GetPlayer(float& position, int& showPlay) = 0;
    virtual HRESULT SetPlayerOnlyDesign() = 0;
    virtual HRESULT SetAnchor(const OruRepPath& path, const OruMathPointf& point) = 0;
    virtual HRESULT UnsetAnchor() = 0;
    virtual HRESULT Attach(OruBaseUnknown* object) = 0;
    virtual HRESULT Detach(OruBaseUnknown* object) = 0;
};

using OruIAfrVIDCompass_var = OruVar<OruIAfrVIDCompass>;
