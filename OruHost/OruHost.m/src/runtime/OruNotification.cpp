#include "OruNotification.h"

#include <map>
#include <string>

ORU_IMPLEMENT_CLASS(OruNotification, OruBaseUnknown, "OruHost");

OruNotification* OruGetSharedNotification(const char* className) {
    // One instance per name for the whole process; never released.
    static auto* shared = new std::map<std::string, OruNotification*>;
    std::string key = className ? className : "";
    auto it = shared->find(key);
    if (it != shared->end())
        return it->second;
    auto* n = new OruNotification(key.c_str());
    shared->emplace(key, n);
    return n;
}
