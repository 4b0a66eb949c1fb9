/*
 * Collects what a watching tool needs to know about a running interface: property changes, JSON
 * transactions queued by channel, and ids for objects. All of it sits in the single WatcherState
 * that State() returns. AddTransaction registers the object concerned and queues the transaction,
 * Flush takes a channel's queue away, and LogObjectRemoval ends a registration with a last
 * transaction. The automation flag and the disable count are only kept and reported here; the
 * logging methods do not consult them.
 */
#include "OruSYPWatcher.h"

#include "OruEnvironment.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

namespace {
struct Registration {
    OruBaseUnknown_WR object;
    std::string id;
};

struct WatcherState {
    int automation = 0;
    std::vector<OruSYPWatcher::Change> changes;
    std::map<std::string, nlohmann::json> channels;
    std::map<const OruBaseUnknown*, Registration> registered; // by identity
    size_t sweepAt = 256; // registrations kept before the dead ones are swept out
    unsigned long long nextId = 1;
    int loggingDisabled = 0;
};
WatcherState& State() {
    static auto* state = new WatcherState; // kept to the end: views may log while statics go
    return *state;
}

const OruBaseUnknown* Identity(OruBaseUnknown* object) {
    return object ? object->GetIdentity() : nullptr;
}

// The live registration of object, or null; a registration whose object died is dropped.
Registration* FindRegistration(OruBaseUnknown* object) {
    auto& registered = State().registered;
    auto it = registered.find(Identity(object));
    if (it == registered.end())
        return nullptr;
    // A new object may get the address of a dead one; dropping the entry keeps it from inheriting
    // the old id.
    if (!it->second.object) {
        registered.erase(it);
        return nullptr;
    }
    return &it->second;
}
} // namespace

int OruSYPWatcher::IsAutomationOn() { return State().automation; }

void OruSYPWatcher::SetAutomation(int on) { State().automation = on ? 1 : 0; }

void OruSYPWatcher::LogGenericPropertyValueChange(OruBaseUnknown* watchable, const char* property,
                                                  const std::string& jsonValue, const char* stack) {
    if (!watchable || !property)
        return;
    State().changes.push_back(
        {OruBaseUnknown_WR(watchable), property, jsonValue, stack ? stack : ""});
}

const std::vector<OruSYPWatcher::Change>& OruSYPWatcher::GetLoggedChanges() {
    return State().changes;
}

void OruSYPWatcher::ClearLoggedChanges() { State().changes.clear(); }

// Channels ----------------------------------------------------------------------------------------

void OruSYPWatcher::AddTransaction(const char* channel, const nlohmann::json& transaction,
                                   OruBaseUnknown* about) {
    if (!channel || !*channel)
        return;
    if (about)
        RegisterObject(about);
    GetTransactions(channel).push_back(transaction);
}

nlohmann::json& OruSYPWatcher::GetTransactions(const char* channel) {
    // A missing channel is created here as JSON null and turned into an array, so callers can push
    // at once. The reference holds until Clear or Reset removes the channel.
    nlohmann::json& pending = State().channels[channel ? channel : ""];
    if (!pending.is_array())
        pending = nlohmann::json::array();
    return pending;
}

nlohmann::json OruSYPWatcher::Flush(const char* channel) {
    nlohmann::json pending = nlohmann::json::array();
    // Swapping moves the queue out without copying it and leaves an empty array in the channel.
    pending.swap(GetTransactions(channel));
    return pending;
}

void OruSYPWatcher::Clear(const char* channel) { State().channels.erase(channel ? channel : ""); }

int OruSYPWatcher::IsEmpty(const char* channel) {
    auto& channels = State().channels;
    // Looks up with find, since GetTransactions would create the channel being asked about.
    auto it = channels.find(channel ? channel : "");
    return it == channels.end() || it->second.empty() ? 1 : 0;
}

std::vector<std::string> OruSYPWatcher::GetChannels() {
    std::vector<std::string> names;
    for (const auto& [name, pending] : State().channels)
        if (!pending.empty())
            names.push_back(name);
    return names;
}

// Registration ------------------------------------------------------------------------------------

std::string OruSYPWatcher::RegisterObject(OruBaseUnknown* object) {
    if (!object)
        return {};
    if (Registration* known = FindRegistration(object))
        return known->id;
    WatcherState& state = State();
    if (state.registered.size() >= state.sweepAt) { // a long session registers many objects
        for (auto it = state.registered.begin(); it != state.registered.end();)
            it = !it->second.object ? state.registered.erase(it) : std::next(it);
        // The limit follows the live count, so sweeps stay rare: 200 survivors put it at 400,
        // while 40 put it back at 256.
        state.sweepAt = std::max<size_t>(256, 2 * state.registered.size());
    }
    std::string id = "syp" + std::to_string(state.nextId++);
    // The key and the weak reference both use the identity, so pointers with the same identity
    // share one id.
    state.registered[Identity(object)] = {OruBaseUnknown_WR(object->GetIdentity()), id};
    return id;
}

int OruSYPWatcher::IsRegistered(OruBaseUnknown* object) { return FindRegistration(object) ? 1 : 0; }

std::string OruSYPWatcher::GetObjectId(OruBaseUnknown* object) {
    Registration* known = FindRegistration(object);
    return known ? known->id : std::string();
}

void OruSYPWatcher::LogObjectRemoval(const char* channel, OruBaseUnknown* object) {
    Registration* known = FindRegistration(object);
    if (!known)
        return;
    // Copied because the erase destroys the registration that known points to.
    std::string id = known->id;
    State().registered.erase(Identity(object));
    // No object is passed, since AddTransaction would register it again under a new id.
    AddTransaction(channel, {{"action", "remove"}, {"id", id}});
}

// Logging switch ----------------------------------------------------------------------------------

void OruSYPWatcher::DisableLogging() { ++State().loggingDisabled; }

void OruSYPWatcher::EnableLogging() {
    // Disable calls nest and each needs its own enable; a surplus enable is ignored and cannot
    // push the count below zero.
    if (State().loggingDisabled > 0)
        --State().loggingDisabled;
}

int OruSYPWatcher::GetLoggingDisabledCount() { return State().loggingDisabled; }

// JSON resources ----------------------------------------------------------------------------------

HRESULT OruSYPWatcher::LoadJSONResource(const char* name, nlohmann::json& out) {
    out = nullptr;
    const std::string path = OruGetResourcePath(name);
    if (path.empty())
        return E_FAIL;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return E_FAIL;
    nlohmann::json value = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed JSON comes back as a discarded value; out then stays null, as
    // set at the start.
    if (value.is_discarded())
        return E_FAIL;
    out = std::move(value);
    return S_OK;
}

// nextId runs on, so an id given before the reset is not handed out again. The automation flag and
// the logged changes are kept as well.
void OruSYPWatcher::Reset() {
    WatcherState& state = State();
    state.channels.clear();
    state.registered.clear();
    state.loggingDisabled = 0;
}
