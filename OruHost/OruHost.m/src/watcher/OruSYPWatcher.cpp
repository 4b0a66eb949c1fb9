#include "OruSYPWatcher.h"

namespace {
struct WatcherState {
    int automation = 0;
    std::vector<OruSYPWatcher::Change> changes;
};
WatcherState& State() {
    static auto* state = new WatcherState; // kept to the end: views may log while statics go
    return *state;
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
