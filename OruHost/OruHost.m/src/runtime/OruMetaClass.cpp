/*
 * Describes classes at run time: a meta-class knows its base, and the constructor enters it in two
 * process-wide tables, by name and by id. IsKindOf climbs the chain of bases, starting with the
 * class itself.
 */
#include "OruMetaClass.h"

#include <cstring>
#include <map>
#include <string>

namespace {
struct MetaRegistry {
    std::map<std::string, const OruMetaClass*> byName;
    std::map<OruGUID, const OruMetaClass*> byId;
};
MetaRegistry& Registry() {
    static MetaRegistry* registry = new MetaRegistry; // lives for the whole process
    return *registry;
}
} // namespace

OruMetaClass::OruMetaClass(const char* name, const OruMetaClass* base, const char* framework,
                           const OruGUID& id, Kind kind)
    : _name(name), _base(base), _framework(framework), _id(id), _kind(kind) {
    // The tables keep plain pointers, so a meta-class must live as long as lookups are made. With
    // emplace the first holder of a name or id stays.
    Registry().byName.emplace(name, this);
    Registry().byId.emplace(id, this);
}

bool OruMetaClass::IsKindOf(const char* className) const {
    if (!className)
        return false;
    for (const OruMetaClass* m = this; m; m = m->_base)
        if (std::strcmp(m->_name, className) == 0)
            return true;
    return false;
}

// Compares addresses, where the overload above compares names.
bool OruMetaClass::IsKindOf(const OruMetaClass* other) const {
    for (const OruMetaClass* m = this; m; m = m->_base)
        if (m == other)
            return true;
    return false;
}

const OruMetaClass* OruMetaClass::FindByName(const char* name) {
    auto it = Registry().byName.find(name ? name : "");
    return it == Registry().byName.end() ? nullptr : it->second;
}

const OruMetaClass* OruMetaClass::FindById(const OruGUID& id) {
    auto it = Registry().byId.find(id);
    return it == Registry().byId.end() ? nullptr : it->second;
}
