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
