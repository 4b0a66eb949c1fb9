/*
 * Logs additions, removals and property changes of watched views as JSON transactions on one
 * channel of OruSYPWatcher. An addition carries the description made by the view's watchable; a
 * later change is merged into that description while it is pending, and otherwise becomes a
 * transaction of its own. PlugOruViewsInDlgStructure then uses the pending descriptions to turn
 * the matching dialog elements into list elements. The generic model that drives the descriptions
 * is shared by the whole process.
 */
#include "OruViewWatcher.h"

#include "OruViewWatchable.h"

namespace {
// The generic model, read once and kept for the process.
nlohmann::json& KeptModel() {
    // Allocated and not deleted, so it remains usable while other static objects are being
    // destroyed.
    static auto* model = new nlohmann::json;
    return *model;
}

OruBaseUnknown* Identity(const OruISYPWatchable_var& watchable) {
    return watchable ? watchable->GetIdentity() : nullptr;
}

// The value of key in object as a string, or "" when absent or of another type.
std::string StringAt(const nlohmann::json& object, const char* key) {
    if (!object.is_object())
        return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

void OruViewWatcher::Clear() { OruSYPWatcher::Clear(Channel); }

nlohmann::json OruViewWatcher::Flush() { return OruSYPWatcher::Flush(Channel); }

int OruViewWatcher::IsEmpty() { return OruSYPWatcher::IsEmpty(Channel); }

void OruViewWatcher::LoadOruViewModel() {
    nlohmann::json& model = KeptModel();
    // A model that is still null or empty is loaded again at the next call, so one failed read is
    // not final.
    if (!model.is_null() && !model.empty())
        return;
    LoadJSONResource(GenericModelFile, model);
}

// Returns a copy, so a caller can change the result without touching the kept model.
nlohmann::json OruViewWatcher::GetOruViewToGenericModel() { return KeptModel(); }

// Returns E_FAIL while logging is disabled or without a watchable, and S_FALSE when the object is
// already registered or does not want to be logged. The registration test keeps a view from being
// added twice.
HRESULT OruViewWatcher::LogObjectAddition(const OruISYPWatchable_var& watchable) {
    if (GetLoggingDisabledCount() > 0 || !watchable)
        return E_FAIL;
    if (!IsRegistered(Identity(watchable)) && watchable->ToBeLogged())
        return _LogTransaction("add", watchable);
    return S_FALSE;
}

void OruViewWatcher::LogObjectRemoval(const OruISYPWatchable_var& watchable) {
    OruSYPWatcher::LogObjectRemoval(Channel, Identity(watchable));
}

// An add whose description is null or empty is still logged, just without UIModel. The later
// searches pass over such a transaction.
HRESULT OruViewWatcher::_LogTransaction(const std::string& action,
                                        const OruISYPWatchable_var& watchable) {
    if (action.empty() || !watchable)
        return E_FAIL;
    nlohmann::json transaction = {{"action", action}};
    OruBaseUnknown* about = nullptr;
    if (action == "add") {
        nlohmann::json description = watchable->GetDescription();
        if (!description.is_null() && !description.empty())
            transaction["UIModel"] = std::move(description);
        about = Identity(watchable); // an added object is registered with the watcher
    }
    AddTransaction(Channel, transaction, about);
    return S_OK;
}

// Returns E_FAIL for a null object and S_FALSE for one that is not watchable or not registered,
// since a change means nothing to a reader who has not been told of the view.
HRESULT OruViewWatcher::LogPropertyValueChange(OruBaseUnknown* object,
                                               const std::string& property) {
    if (!object)
        return E_FAIL;
    OruISYPWatchable_var watchable(object);
    if (!watchable || !IsRegistered(object))
        return S_FALSE;
    std::string id = GetObjectId(object);
    nlohmann::json value = watchable->GetPropertyValue(property);

    // A description still pending takes the new value in place.
    for (nlohmann::json& transaction : GetTransactions(Channel)) {
        if (!transaction.is_object() || !transaction.contains("UIModel"))
            continue;
        nlohmann::json& model = transaction["UIModel"];
        if (model.is_object() && model.contains("dialogFatherInfo") &&
            StringAt(model["dialogFatherInfo"], "OruViewId") == id) {
            model[property] = std::move(value);
            return S_OK;
        }
    }

    const char* isA = OruViewWatchable::WatchedClassName(object->GetIdentity());
    if (!isA)
        return E_FAIL;
    // For a list whose rowSelection becomes none, UIModel holds isA OruListView, properties with
    // rowSelection none, and the view's id.
    AddTransaction(Channel,
                   {{"action", "change"},
                    {"UIModel", {{"isA", isA}, {"properties", {{property, value}}}, {"id", id}}}});
    return S_OK;
}

// Works on the pending transactions without removing them, and changes nothing when there are none
// or when the structure has no UITransactions.
void OruViewWatcher::PlugOruViewsInDlgStructure(nlohmann::json& dialogStructure) {
    nlohmann::json& pending = GetTransactions(Channel);
    if (!pending.is_array() || pending.empty())
        return;
    if (!dialogStructure.is_object() || !dialogStructure.contains("UITransactions"))
        return;
    for (nlohmann::json& transaction : pending) {
        if (!transaction.is_object() || !transaction.contains("UIModel"))
            continue;
        const nlohmann::json& model = transaction["UIModel"];
        if (!model.is_object() || !model.contains("dialogFatherInfo"))
            continue;
        std::string dialogId = StringAt(model["dialogFatherInfo"], "dialogFatherId");
        std::string viewId = StringAt(model["dialogFatherInfo"], "OruViewId");
        // Both ids are needed: the dialog's to find the element, the view's to rename it. An empty
        // dialog id would also match the first element that has no id.
        if (dialogId.empty() || viewId.empty())
            continue;
        nlohmann::json* element =
            GetItemValueInJSONFromId(dialogStructure["UITransactions"], dialogId);
        if (!element)
            continue;
        // The element's properties, type and id are replaced while its other keys stay. From then
        // on it is found under the view's id and no longer under the dialog's.
        nlohmann::json properties = {{"columns", model.value("columns", nlohmann::json())}};
        auto layout = model.find("layout");
        if (layout != model.end() && !layout->is_null() && !layout->empty())
            properties["layout"] = *layout;
        properties["grid.constraints"] = {
            {"attachment", {{"right", true}, {"left", true}, {"top", true}, {"bottom", true}}},
            {"position", {0, 0}}};
        (*element)["properties"] = std::move(properties);
        (*element)["type"] = "list"; // a tree too: the view fills the cell of its widget
        (*element)["id"] = viewId;
    }
}

// The result points into transactions itself, so writing through it changes the structure, and it
// must not be used after the containers around it have been altered.
nlohmann::json* OruViewWatcher::GetItemValueInJSONFromId(nlohmann::json& transactions,
                                                         std::string id) {
    if (!transactions.is_array())
        return nullptr;
    for (nlohmann::json& transaction : transactions) {
        if (!transaction.is_object() || !transaction.contains("UIModel"))
            continue;
        if (nlohmann::json* found = SearchForElementById(&transaction["UIModel"], id))
            return found;
    }
    return nullptr;
}

// Searches depth first, testing a node before its content and following only the content key,
// which may hold one object or an array. The first match wins. A missing id reads as an empty
// string, so callers should not search for an empty one.
nlohmann::json* OruViewWatcher::SearchForElementById(nlohmann::json* node, std::string id) {
    if (!node)
        return nullptr;
    if (node->is_array()) {
        for (nlohmann::json& element : *node)
            if (nlohmann::json* found = SearchForElementById(&element, id))
                return found;
        return nullptr;
    }
    if (!node->is_object())
        return nullptr;
    if (StringAt(*node, "id") == id)
        return node;
    auto content = node->find("content");
    return content != node->end() ? SearchForElementById(&*content, id) : nullptr;
}
