#include "OruEnvironment.h"

#include <map>
#include <string>

namespace {
std::map<std::string, OruComponentFactory::Creator>& Creators() {
    static auto* creators = new std::map<std::string, OruComponentFactory::Creator>;
    return *creators;
}
} // namespace

void OruComponentFactory::Declare(const char* className, Creator creator) {
    if (className && creator)
        Creators()[className] = creator;
}

OruBaseUnknown* OruComponentFactory::CreateInstance(const char* className) {
    auto it = Creators().find(className ? className : "");
    return it == Creators().end() ? nullptr : it->second();
}

HRESULT OruInstantiateComponent(const char* className, const OruGUID& iid, OruBaseUnknown** out) {
    if (!out)
        return E_FAIL;
    *out = nullptr;
    OruBaseUnknown* made = OruComponentFactory::CreateInstance(className);
    if (!made)
        return E_FAIL;
    HRESULT result = made->QueryInterface(iid, out);
    made->Release();
    return result == S_OK && *out ? S_OK : E_FAIL;
}
