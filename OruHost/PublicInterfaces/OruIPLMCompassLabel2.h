// A labelled object whose label can be hidden: it tells its visibility and calls back those who
// subscribed when it changes.
#pragma once

#include "OruCallbackManager.h"
#include "OruIPLMCompassLabel.h"

class ORUHOST_API OruIPLMCompassLabel2 : public OruIPLMCompassLabel {
    ORU_DECLARE_INTERFACE(OruIPLMCompassLabel2)
public:
    // Non-zero: the label is shown.
    virtual int IsVisible() = 0;
    // Returns a cookie for UnsubscribeVisibility.
    virtual int SubscribeVisibility(OruEventSubscriber* subscriber, OruCallbackMethod method,
                                    void* data) = 0;
    virtual void UnsubscribeVisibility(OruEventSubscriber* subscriber, int cookie) = 0;
};

using OruIPLMCompassLabel2_var = OruVar<OruIPLMCompassLabel2>;
