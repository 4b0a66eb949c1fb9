// The host's UI watcher: what automation tools read of the screen. It keeps, per named channel, the
// array of JSON transactions logged since the last flush, gives each watched object a unique string
// id on registration, and can be silenced by a counter (logging is off while it is above 0). It
// also keeps the generic property changes that views log while automation is on.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruHostExport.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class ORUHOST_API OruSYPWatcher {
public:
    struct Change {
        OruBaseUnknown_WR watchable; // the widget the change is about
        std::string property;        // "selectionChange", ...
        std::string value;           // a JSON text
        std::string stack;           // "DefaultStack", ...
    };

    static int IsAutomationOn();
    static void SetAutomation(int on);

    // Keeps the change; nothing for a null watchable or property.
    static void LogGenericPropertyValueChange(OruBaseUnknown* watchable, const char* property,
                                              const std::string& jsonValue, const char* stack);
    static const std::vector<Change>& GetLoggedChanges();
    static void ClearLoggedChanges();

    // Channels ----------------------------------------------------------------------------------
    // Appends transaction to the channel's pending array; about, when given, is registered first
    // (the object the transaction describes). Nothing for a null or empty channel name.
    static void AddTransaction(const char* channel, const nlohmann::json& transaction,
                               OruBaseUnknown* about = nullptr);
    // The channel's pending transactions: an array, empty when nothing is pending. Changes made
    // through the reference stay pending.
    static nlohmann::json& GetTransactions(const char* channel);
    // The pending transactions, which the channel then forgets.
    static nlohmann::json Flush(const char* channel);
    static void Clear(const char* channel);
    static int IsEmpty(const char* channel);
    // Every channel with something pending, in name order (for a dump of the whole watcher).
    static std::vector<std::string> GetChannels();

    // Registration ------------------------------------------------------------------------------
    // The object's id ("sypN"), given on its first registration and kept while it lives; an
    // object that died is forgotten, so a new object at its address gets a new id. "" for null.
    static std::string RegisterObject(OruBaseUnknown* object);
    static int IsRegistered(OruBaseUnknown* object);
    // The id of a registered object, "" otherwise.
    static std::string GetObjectId(OruBaseUnknown* object);
    // Adds {"action": "remove", "id": id} to the channel and forgets the object; nothing for an
    // object that is not registered.
    static void LogObjectRemoval(const char* channel, OruBaseUnknown* object);

    // Logging switch ----------------------------------------------------------------------------
    static void DisableLogging();
    static void EnableLogging(); // never below 0
    static int GetLoggingDisabledCount();

    // JSON resources ----------------------------------------------------------------------------
    // Reads <resources>/<name> (or name itself when it is an absolute path) as JSON: S_OK with the
    // value, E_FAIL with out null when the file is missing or not JSON.
    static HRESULT LoadJSONResource(const char* name, nlohmann::json& out);

    // Forgets every channel, registration and the logging counter (tests).
    static void Reset();
};
