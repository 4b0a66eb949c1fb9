#include "OruExternalObjectFactory.h"

#include "OruEnvironment.h"
#include "OruIAfrCommandStarter.h"

#include <string>
#include <utility>

namespace {
// Objects of other applications live in the runtime's component factory, named by library and
// class so that two libraries may each have a class of one name.
std::string KeyOf(const char* className, const char* library) {
    return std::string(library ? library : "") + "::" + (className ? className : "");
}
} // namespace

void OruExternalObjectFactory::Declare(const char* className, const char* library, Maker maker) {
    if (className && maker)
        OruComponentFactory::Declare(KeyOf(className, library).c_str(), std::move(maker));
}

void OruExternalObjectFactory::Forget(const char* className, const char* library) {
    OruComponentFactory::Forget(KeyOf(className, library).c_str());
}

OruBaseUnknown* OruExternalObjectFactory::Create(const char* className, const char* library,
                                                 const OruString& argument) {
    OruBaseUnknown* object = OruComponentFactory::CreateInstance(KeyOf(className, library).c_str());
    if (OruIAfrCommandStarter_var starter{object})
        starter->Start(argument);
    return object;
}
