// What the UI watcher asks of an object it describes for automation.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruVar.h"

#include <nlohmann/json.hpp>

#include <string>

class ORUHOST_API OruISYPWatchable : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruISYPWatchable)
public:
    // 1 when the watcher should log the object (it is shown and of interest), else 0.
    virtual int ToBeLogged() = 0;
    // 1 when the object's children are not described separately.
    virtual int IsBlackBox() = 0;
    // The watchable the object's description belongs under, or null (no new reference).
    virtual OruBaseUnknown* GetWatchableParent() = 0;
    // The generic type automation knows the object by ("list", "button", ...); "" when none.
    virtual std::string GetGenericType() = 0;
    // The object's description: an object of property values, or null.
    virtual nlohmann::json GetDescription() = 0;
    // The properties dumped for one of the object's children, or null.
    virtual nlohmann::json GetDumpedPropertiesOnChild(OruBaseUnknown* child) = 0;
    // One property's value; null for a property the object does not know.
    virtual nlohmann::json GetPropertyValue(const std::string& name) = 0;
    // One property of one of the object's children, or null.
    virtual nlohmann::json GetPropertyOnChild(OruBaseUnknown* child, const std::string& name) = 0;

protected:
    ~OruISYPWatchable() override = default;
};

using OruISYPWatchable_var = OruVar<OruISYPWatchable>;
