/*
 * Keeps a process-wide table from class names to creator functions and makes objects through it.
 * Declare and Forget edit the table, CreateInstance runs the creator found there, and
 * OruInstantiateComponent asks the new object for one interface and passes that to its caller.
 */
#include "OruEnvironment.h"

#include <map>
#include <string>
#include <utility>

namespace {
std::map<std::string, OruComponentFactory::Creator>& Creators() {
    static auto* creators = new std::map<std::string, OruComponentFactory::Creator>;
    return *creators;
}
} // namespace

void OruComponentFactory::Declare(const char* className, Creator creator) {
    if (className && creator)
        Creators()[className] = std::move(creator);
}

void OruComponentFactory::Forget(const char* className) {
    Creators().erase(className ? className : "");
}

OruBaseUnknown* OruComponentFactory::CreateInstance(const char* className) {
    auto it = Creators().find(className ? className : "");
    if (it == Creators().end())
        return nullptr;
    // A creator may declare or forget others: call a copy.
    Creator creator = it->second;
    return creator();
}

HRESULT OruInstantiateComponent(const char* className, const OruGUID& iid, OruBaseUnknown** out) {
    if (!out)
        return E_FAIL;
    *out = nullptr;
    OruBaseUnknown* made = OruComponentFactory::CreateInstance(className);
    if (!made)
        return E_FAIL;
    HRESULT result = made->QueryInterface(iid, out);
    // Gives back the creation reference whether or not the query succeeded, so the caller is left
    // with only what QueryInterface handed out.
    made->Release();
    return result == S_OK && *out ? S_OK : E_FAIL;
}
