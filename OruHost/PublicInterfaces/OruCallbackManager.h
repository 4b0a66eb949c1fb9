// Callbacks: a publisher (OruCallbackManager) dispatches named events synchronously, in
// registration order, to the methods that subscribers (OruEventSubscriber) registered on it.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"

#include <functional>

class OruCallbackManager;
class OruNotification;

struct OruCallbackInfo {
    OruCallbackManager* publisher; // who dispatched
    const char* event;             // the event name
    OruNotification* notification; // may be null
    void* callData;                // given at dispatch
    void* clientData;              // given at registration
};

using OruCallbackMethod = std::function<void(const OruCallbackInfo&)>;

class OruCallbackRegistry;

class ORUHOST_API OruEventSubscriber : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruEventSubscriber)
public:
    OruEventSubscriber();
    // Registers method for publisher's event; returns an id above 0, or 0 without a publisher.
    int AddCallback(OruCallbackManager* publisher, const char* eventName, OruCallbackMethod method,
                    void* clientData = nullptr);
    void RemoveCallback(OruCallbackManager* publisher, int id);
    // Removes every callback this subscriber holds.
    void RemoveAllCallbacks();

protected:
    ~OruEventSubscriber() override;

private:
    friend class OruCallbackRegistry;
};

class ORUHOST_API OruCallbackManager : public OruEventSubscriber {
    ORU_DECLARE_CLASS(OruCallbackManager)
public:
    OruCallbackManager();
    // Calls every callback registered for eventName, in registration order. A callback removed
    // during the dispatch is not called afterwards; one added during it is called from the next.
    void DispatchCallbacks(const char* eventName, OruNotification* notification = nullptr,
                           void* callData = nullptr);
    int CountCallbacks(const char* eventName = nullptr) const;

protected:
    ~OruCallbackManager() override;
};
