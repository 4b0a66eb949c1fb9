#include "OruEnvironment.h"

#include <cstdlib>
#include <sys/stat.h>

#ifndef ORU_SOURCE_RESOURCES
#define ORU_SOURCE_RESOURCES ""
#endif
#ifndef ORU_INSTALL_RESOURCES
#define ORU_INSTALL_RESOURCES ""
#endif

const char* OruGetEnv(const char* name) {
    if (!name || !*name)
        return nullptr;
    return std::getenv(name);
}

namespace {
bool IsDirectory(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
} // namespace

OruString OruGetResourceDirectory() {
    if (const char* install = OruGetEnv("OruInstallPath")) {
        std::string candidate = std::string(install) + "/resources";
        if (IsDirectory(candidate))
            return OruString(candidate);
    }
    if (IsDirectory(ORU_SOURCE_RESOURCES))
        return OruString(ORU_SOURCE_RESOURCES);
    return OruString(ORU_INSTALL_RESOURCES);
}
