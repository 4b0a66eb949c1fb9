// The application's list of steps behind the compass's player strip: first, last, back, next
// and a current index from 1 to the count, with a subscription to its changes.
#pragma once

#include "OruCallbackManager.h"
#include "OruHostExport.h"
#include "OruVar.h"

class ORUHOST_API OruIPLMCompassFetcher : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIPLMCompassFetcher)
public:
    virtual HRESULT Back() = 0;
    virtual HRESULT Next() = 0;
    virtual HRESULT First() = 0;
    virtual HRESULT Last() = 0;
    virtual HRESULT SetIndex(int index) = 0;
    virtual int GetIndex() = 0;
    virtual int GetCount() = 0;
    virtual int Subscribe(OruEventSubscriber* subscriber, OruCallbackMethod method, void* data) = 0;
    virtual void Unsubscribe(OruEventSubscriber* subscriber, int cookie) = 0;
};

using OruIPLMCompassFetcher_var = OruVar<OruIPLMCompassFetcher>;
