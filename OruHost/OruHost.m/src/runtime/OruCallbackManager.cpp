/*
 * Delivers named events from publishers to the methods that subscribers registered. One registry
 * stores each link twice, as a full entry under the publisher and as a publisher and id pair under
 * the subscriber, and both halves must be removed together. DispatchCallbacks takes a list of
 * matching ids and looks each one up again just before calling it. The registry holds plain
 * uncounted pointers, so the destructors on both sides have to remove their links.
 */
#include "OruCallbackManager.h"
#include "OruVar.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

ORU_IMPLEMENT_CLASS(OruEventSubscriber, OruBaseUnknown, "OruHost");
ORU_IMPLEMENT_CLASS(OruCallbackManager, OruEventSubscriber, "OruHost");

// Who listens to whom. Kept in one place so that either side can go first: a dying publisher
// forgets its subscribers, and a dying subscriber its callbacks.
class OruCallbackRegistry {
public:
    struct Entry {
        int id;
        OruEventSubscriber* subscriber;
        std::string event;
        OruCallbackMethod method;
        void* clientData;
    };

    static OruCallbackRegistry& Get() {
        // Allocated once and not deleted, so objects destroyed while statics go can still remove
        // their links.
        static auto* registry = new OruCallbackRegistry;
        return *registry;
    }

    int Add(OruCallbackManager* publisher, OruEventSubscriber* subscriber, const char* event,
            OruCallbackMethod method, void* clientData) {
        // Ids start at 1 and are shared by all publishers, which leaves 0 free to mean that
        // nothing was added.
        int id = ++_lastId;
        _byPublisher[publisher].push_back(
            Entry{id, subscriber, event ? event : "", std::move(method), clientData});
        _bySubscriber[subscriber].push_back({publisher, id});
        return id;
    }

    void Remove(OruCallbackManager* publisher, int id) {
        auto it = _byPublisher.find(publisher);
        if (it == _byPublisher.end())
            return;
        auto& entries = it->second;
        auto e = std::find_if(entries.begin(), entries.end(),
                              [&](const Entry& x) { return x.id == id; });
        if (e == entries.end())
            return;
        // Must come before the erase, which invalidates the entry the subscriber is read from.
        ForgetFromSubscriber(e->subscriber, publisher, id);
        entries.erase(e);
        // Dropping the empty list keeps the map free of publishers that have no callbacks.
        if (entries.empty())
            _byPublisher.erase(it);
    }

    void RemoveSubscriber(OruEventSubscriber* subscriber) {
        auto it = _bySubscriber.find(subscriber);
        if (it == _bySubscriber.end())
            return;
        auto links = std::move(it->second);
        _bySubscriber.erase(it);
        // Only the publisher side is left to clean here, as the subscriber's whole list has
        // already been taken out. A subscriber may have several links to one publisher, so each is
        // removed by its own id.
        for (auto& link : links) {
            auto p = _byPublisher.find(link.first);
            if (p == _byPublisher.end())
                continue;
            auto& entries = p->second;
            entries.erase(std::remove_if(entries.begin(), entries.end(),
                                         [&](const Entry& x) { return x.id == link.second; }),
                          entries.end());
            if (entries.empty())
                _byPublisher.erase(p);
        }
    }

    void RemovePublisher(OruCallbackManager* publisher) {
        auto it = _byPublisher.find(publisher);
        if (it == _byPublisher.end())
            return;
        auto entries = std::move(it->second);
        _byPublisher.erase(it);
        // The entries have left the map, but the subscribers still list this publisher; a stale
        // pair there would keep a pointer to a destroyed object.
        for (auto& e : entries)
            ForgetFromSubscriber(e.subscriber, publisher, e.id);
    }

    // A null event matches every entry of the publisher, while an empty string matches just those
    // added with a null or empty name.
    std::vector<int> IdsFor(OruCallbackManager* publisher, const char* event) const {
        std::vector<int> ids;
        auto it = _byPublisher.find(publisher);
        if (it != _byPublisher.end())
            for (auto& e : it->second)
                if (!event || e.event == event)
                    ids.push_back(e.id);
        return ids;
    }

    // A copy, so the callback may add or remove callbacks while it runs.
    bool Lookup(OruCallbackManager* publisher, int id, Entry& out) const {
        auto it = _byPublisher.find(publisher);
        if (it == _byPublisher.end())
            return false;
        for (auto& e : it->second)
            if (e.id == id) {
                out = e;
                return true;
            }
        return false;
    }

private:
    void ForgetFromSubscriber(OruEventSubscriber* subscriber, OruCallbackManager* publisher,
                              int id) {
        auto s = _bySubscriber.find(subscriber);
        if (s == _bySubscriber.end())
            return;
        auto& links = s->second;
        // Both publisher and id are compared, and the subscriber's other links stay as they are.
        links.erase(std::remove_if(links.begin(), links.end(),
                                   [&](const std::pair<OruCallbackManager*, int>& l) {
                                       return l.first == publisher && l.second == id;
                                   }),
                    links.end());
        if (links.empty())
            _bySubscriber.erase(s);
    }

    int _lastId = 0;
    std::unordered_map<OruCallbackManager*, std::vector<Entry>> _byPublisher;
    std::unordered_map<OruEventSubscriber*, std::vector<std::pair<OruCallbackManager*, int>>>
        _bySubscriber;
};

OruEventSubscriber::OruEventSubscriber() = default;

OruEventSubscriber::~OruEventSubscriber() { RemoveAllCallbacks(); }

int OruEventSubscriber::AddCallback(OruCallbackManager* publisher, const char* eventName,
                                    OruCallbackMethod method, void* clientData) {
    // Returns 0 for a missing publisher or an empty method, and RemoveCallback ignores that value.
    if (!publisher || !method)
        return 0;
    return OruCallbackRegistry::Get().Add(publisher, this, eventName, std::move(method),
                                          clientData);
}

void OruEventSubscriber::RemoveCallback(OruCallbackManager* publisher, int id) {
    if (publisher && id > 0)
        OruCallbackRegistry::Get().Remove(publisher, id);
}

void OruEventSubscriber::RemoveAllCallbacks() { OruCallbackRegistry::Get().RemoveSubscriber(this); }

OruCallbackManager::OruCallbackManager() = default;

// A manager is also a subscriber, so after this the base destructor removes the links it holds to
// other publishers.
OruCallbackManager::~OruCallbackManager() { OruCallbackRegistry::Get().RemovePublisher(this); }

void OruCallbackManager::DispatchCallbacks(const char* eventName, OruNotification* notification,
                                           void* callData) {
    auto& registry = OruCallbackRegistry::Get();
    // A null name becomes an empty string, because IdsFor would take null to mean every event.
    std::vector<int> ids = registry.IdsFor(this, eventName ? eventName : "");
    if (ids.empty())
        return;
    // Keep the publisher alive through the dispatch, unless it is already being destroyed.
    bool hold = GetRefCount() > 0;
    if (hold)
        AddRef();
    // Suppose the ids are 3, 4 and 5. If callback 3 removes 5 and adds 6, then 4 still runs, 5 is
    // skipped by the failed lookup, and 6 waits for the next dispatch.
    for (int id : ids) {
        OruCallbackRegistry::Entry entry;
        if (!registry.Lookup(this, id, entry))
            continue;
        OruCallbackInfo info{this, eventName, notification, callData, entry.clientData};
        entry.method(info);
    }
    // This may destroy the publisher, so no member may be used after it.
    if (hold)
        Release();
}

// A null name counts the callbacks for all events. The const_cast only makes a map key; the object
// is not changed.
int OruCallbackManager::CountCallbacks(const char* eventName) const {
    return static_cast<int>(
        OruCallbackRegistry::Get().IdsFor(const_cast<OruCallbackManager*>(this), eventName).size());
}
