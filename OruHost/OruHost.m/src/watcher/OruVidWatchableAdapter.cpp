/*
 * Supplies neutral answers to the watchable interface: zero flags, no parent, an empty type and
 * JSON null for descriptions and properties. The delegate forwards interface calls to the adapter,
 * whose methods hold no state and ignore their arguments.
 */
#include "OruVidWatchableAdapter.h"

#include "OruDictionary.h"
#include "OruISYPWatchable.h"

ORU_IMPLEMENT_CLASS(OruVidWatchableAdapter, OruBaseUnknown, "OruHost");

namespace {
// Pure forwarding: a change of behaviour belongs in the adapter's methods, while a new interface
// method needs an override here as well.
class WatchableDelegate : public OruDelegate<OruISYPWatchable, OruVidWatchableAdapter> {
public:
    using OruDelegate::OruDelegate;
    int ToBeLogged() override { return _impl->ToBeLogged(); }
    int IsBlackBox() override { return _impl->IsBlackBox(); }
    OruBaseUnknown* GetWatchableParent() override { return _impl->GetWatchableParent(); }
    std::string GetGenericType() override { return _impl->GetGenericType(); }
    nlohmann::json GetDescription() override { return _impl->GetDescription(); }
    nlohmann::json GetDumpedPropertiesOnChild(OruBaseUnknown* child) override {
        return _impl->GetDumpedPropertiesOnChild(child);
    }
    nlohmann::json GetPropertyValue(const std::string& name) override {
        return _impl->GetPropertyValue(name);
    }
    nlohmann::json GetPropertyOnChild(OruBaseUnknown* child, const std::string& name) override {
        return _impl->GetPropertyOnChild(child, name);
    }
};
} // namespace

ORU_DECLARE_DELEGATION(OruVidWatchableAdapter, OruISYPWatchable, WatchableDelegate);

OruVidWatchableAdapter::OruVidWatchableAdapter(OruBaseUnknown*) {}

// Zero opts out of logging: a caller that tests this flag first, as OruVidUIDumpForWatcherAdapter
// does, never gets to the empty type or null description below.
int OruVidWatchableAdapter::ToBeLogged() { return 0; }
int OruVidWatchableAdapter::IsBlackBox() { return 0; }
OruBaseUnknown* OruVidWatchableAdapter::GetWatchableParent() { return nullptr; }
std::string OruVidWatchableAdapter::GetGenericType() { return {}; }
nlohmann::json OruVidWatchableAdapter::GetDescription() { return nullptr; }
// The child is not looked at, so null and unknown children get the same JSON null.
nlohmann::json OruVidWatchableAdapter::GetDumpedPropertiesOnChild(OruBaseUnknown*) {
    return nullptr;
}
nlohmann::json OruVidWatchableAdapter::GetPropertyValue(const std::string&) { return nullptr; }
nlohmann::json OruVidWatchableAdapter::GetPropertyOnChild(OruBaseUnknown*, const std::string&) {
    return nullptr;
}
