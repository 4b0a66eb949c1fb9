// The host's UI watcher as the views see it: whether automation is on, and the changes that views
// log about the widgets watched. Automation is off unless switched on (an automation session, or
// a test); the changes logged are kept in order for whoever reads them.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruHostExport.h"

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
};
