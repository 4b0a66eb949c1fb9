#include "OruExternalObjectFactory.h"

#include "OruIAfrCommandStarter.h"

#include <map>
#include <string>
#include <utility>

namespace {
using Key = std::pair<std::string, std::string>; // class, library

std::map<Key, OruExternalObjectFactory::Maker>& Makers() {
    static auto* makers = new std::map<Key, OruExternalObjectFactory::Maker>;
    return *makers;
}

Key KeyOf(const char* className, const char* library) {
    return {className ? className : "", library ? library : ""};
}
} // namespace

void OruExternalObjectFactory::Declare(const char* className, const char* library, Maker maker) {
    if (className && maker)
        Makers()[KeyOf(className, library)] = std::move(maker);
}

void OruExternalObjectFactory::Forget(const char* className, const char* library) {
    Makers().erase(KeyOf(className, library));
}

OruBaseUnknown* OruExternalObjectFactory::Create(const char* className, const char* library,
                                                 const OruString& argument) {
    auto it = Makers().find(KeyOf(className, library));
    if (it == Makers().end())
        return nullptr;
    // The maker may declare or forget others: call a copy.
    Maker maker = it->second;
    OruBaseUnknown* object = maker();
    if (OruIAfrCommandStarter_var starter{object})
        starter->Start(argument);
    return object;
}
