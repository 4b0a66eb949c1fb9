// The library's channel "ViewWatcher" of the host's UI watcher: custom-drawn list and tree views
// are invisible to the host's widget dumps, so the library describes them itself, as JSON
// transactions that automation reads, and plugs those descriptions into a dumped dialog.
#pragma once

#include "OruISYPWatchable.h"
#include "OruResult.h"
#include "OruSYPWatcher.h"
#include "OruViewExport.h"

#include <nlohmann/json.hpp>

#include <string>

class ORUVIEW_API OruViewWatcher : public OruSYPWatcher {
public:
    static constexpr const char* Channel = "ViewWatcher";
    static constexpr const char* GenericModelFile = "OruViewToGenericModel.json";

    static void Clear();
    static nlohmann::json Flush();
    static int IsEmpty();

    // Loads the generic model file while the kept model is null or empty.
    static void LoadOruViewModel();
    static nlohmann::json GetOruViewToGenericModel();

    // E_FAIL while logging is disabled or for a null handle; the "add" transaction for an object
    // not registered yet that is to be logged; S_FALSE otherwise.
    static HRESULT LogObjectAddition(const OruISYPWatchable_var& watchable);
    static void LogObjectRemoval(const OruISYPWatchable_var& watchable);
    // Changes the pending description of the view in place, or adds a "change" transaction.
    static HRESULT LogPropertyValueChange(OruBaseUnknown* object, const std::string& property);

    // Puts each pending view description in place of the dialog element that carries it.
    static void PlugOruViewsInDlgStructure(nlohmann::json& dialogStructure);

protected:
    OruViewWatcher() = default;
    ~OruViewWatcher() = default;

    static HRESULT _LogTransaction(const std::string& action,
                                   const OruISYPWatchable_var& watchable);

private:
    static nlohmann::json* GetItemValueInJSONFromId(nlohmann::json& transactions, std::string id);
    static nlohmann::json* SearchForElementById(nlohmann::json* node, std::string id);
};
