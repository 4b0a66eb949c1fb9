#include "OruEnvironment.h"

#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>

// The data folder relative to the library folder ("../share" for a plain prefix, "../../share"
// with a multiarch library folder), fixed when the package is configured.
#ifndef ORU_LIB_TO_DATA
#define ORU_LIB_TO_DATA "../share"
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

std::string RealPath(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string out = real;
    std::free(real);
    return out;
}

// The folder this library was loaded from, as the dynamic loader knows it; empty when unknown.
std::string LibraryDirectory() {
    Dl_info info;
    if (::dladdr(reinterpret_cast<void*>(&OruGetResourceDirectory), &info) == 0 || !info.dli_fname)
        return std::string();
    std::string path = RealPath(info.dli_fname);
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}
} // namespace

// Found from where the library lies, so that an installed prefix works wherever it is moved and a
// build tree works through the resources link its configuration makes beside the libraries.
OruString OruGetResourceDirectory() {
    if (const char* install = OruGetEnv("OruInstallPath")) {
        std::string candidate = std::string(install) + "/resources";
        if (IsDirectory(candidate))
            return OruString(candidate);
    }
    static const std::string found = [] {
        std::string lib = LibraryDirectory();
        if (lib.empty())
            return std::string();
        for (const std::string& candidate :
             {lib + "/resources", lib + "/" ORU_LIB_TO_DATA "/OruView/resources",
              lib + "/../share/OruView/resources"})
            if (IsDirectory(candidate))
                return RealPath(candidate);
        return std::string();
    }();
    return OruString(found);
}

std::string OruGetResourcePath(const char* name) {
    if (!name || !*name)
        return std::string();
    if (name[0] == '/')
        return name;
    const OruString dir = OruGetResourceDirectory();
    return dir.IsEmpty() ? std::string() : std::string(dir.CastToCharPtr()) + "/" + name;
}
