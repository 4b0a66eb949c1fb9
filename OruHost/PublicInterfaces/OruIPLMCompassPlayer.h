// The application's player behind the compass's player strip: play, pause, steps and a position
// from 0 to 1, with a subscription to its changes.
#pragma once

#include "OruCallbackManager.h"
#include "OruHostExport.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class ORUHOST_API OruIPLMCompassPlayer : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIPLMCompassPlayer)
public:
    virtual HRESULT Pause() = 0;
    virtual HRESULT Play() = 0;
    virtual HRESULT Back() = 0;
    virtual HRESULT Next() = 0;
    virtual HRESULT SetPosition(float position) = 0;
    virtual float GetPosition() = 0;
    virtual int Subscribe(OruEventSubscriber* subscriber, OruCallbackMethod method, void* data) = 0;
    virtual void Unsubscribe(OruEventSubscriber* subscriber, int cookie) = 0;
    virtual OruUnicodeString GetSliderParameters() = 0;
    virtual unsigned GetMiniPlayerStyle() = 0;
};

using OruIPLMCompassPlayer_var = OruVar<OruIPLMCompassPlayer>;
