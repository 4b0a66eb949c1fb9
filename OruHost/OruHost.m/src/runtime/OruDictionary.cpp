#include "OruDictionary.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace {
using Key = std::pair<std::string, OruGUID>;
// A lookup by the class name as given: every interface query that reaches the dictionary asks
// once per class of its chain, and building a std::string key for each would allocate.
using Probe = std::pair<std::string_view, const OruGUID&>;

struct KeyLess {
    using is_transparent = void;
    template <class A, class B> bool operator()(const A& a, const B& b) const {
        const int names = std::string_view(a.first).compare(std::string_view(b.first));
        return names != 0 ? names < 0 : a.second < b.second;
    }
};

std::map<Key, OruDictionary::Entry, KeyLess>& Table() {
    static auto* table = new std::map<Key, OruDictionary::Entry, KeyLess>;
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
    auto it = table.find(Probe(className ? className : "", iid));
    return it == table.end() ? nullptr : &it->second;
}

int OruDictionary::CountDeclarations() { return static_cast<int>(Table().size()); }
