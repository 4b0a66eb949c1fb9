// The widget toolkit's default watchable: an extension base that answers OruISYPWatchable through
// a delegate, with answers that describe nothing. A class makes its objects watchable by deriving
// from it, overriding what it describes, and declaring itself an extension of their class.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"

#include <nlohmann/json.hpp>

#include <string>

class ORUHOST_API OruVidWatchableAdapter : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruVidWatchableAdapter)
public:
    explicit OruVidWatchableAdapter(OruBaseUnknown* extended);

    virtual int ToBeLogged();                                                 // 0
    virtual int IsBlackBox();                                                 // 0
    virtual OruBaseUnknown* GetWatchableParent();                             // null
    virtual std::string GetGenericType();                                     // ""
    virtual nlohmann::json GetDescription();                                  // null
    virtual nlohmann::json GetDumpedPropertiesOnChild(OruBaseUnknown* child); // null
    virtual nlohmann::json GetPropertyValue(const std::string& name);         // null
    virtual nlohmann::json GetPropertyOnChild(OruBaseUnknown* child, const std::string& name);

protected:
    ~OruVidWatchableAdapter() override = default;
    // The object described: the extended object.
    OruBaseUnknown* GetWatched() { return GetIdentity(); }
};
