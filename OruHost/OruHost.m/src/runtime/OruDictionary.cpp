#include "OruDictionary.h"

#include <map>
#include <string>
#include <utility>

namespace {
std::map<std::pair<std::string, OruGUID>, OruDictionary::Entry>& Table() {
    static auto* table = new std::map<std::pair<std::string, OruGUID>, OruDictionary::Entry>;
    return *table;
}
} // namespace

void OruDictionary::DeclareDelegation(const char* className, const OruGUID& iid,
                                      DelegateFactory factory) {
    Table()[{className, iid}] = Entry{Entry::Delegation, nullptr, factory};
}

void OruDictionary::DeclareExtension(const char* className, const OruGUID& iid,
                                     const char* extensionClass, DelegateFactory factory) {
    Table()[{className, iid}] = Entry{Entry::Extension, extensionClass, factory};
}

const OruDictionary::Entry* OruDictionary::Find(const char* className, const OruGUID& iid) {
    auto& table = Table();
    if (table.empty())
        return nullptr;
    auto it = table.find({className, iid});
    return it == table.end() ? nullptr : &it->second;
}

int OruDictionary::CountDeclarations() { return static_cast<int>(Table().size()); }
