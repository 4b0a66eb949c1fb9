// Directory reading over a scratch tree made once: the input, spelled in a small alphabet of the
// tree's letters, "*" and the separator, is a pattern under the tree's root. The matches must be
// those of a reference glob (plain components must exist, a wildcard component lists the
// directory's entries but "." and "..", matched ignoring case), and the working directory must
// stay where it was.
#include "OruFilePath.h"
#include "OruListValOruFilePath.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
struct Matcher : OruFilePath {
    using OruFilePath::TestMatchNoCase;
};

std::string root; // system form, no trailing "/"

void Make(const std::string& relative, bool directory) {
    std::string path = root + "/" + relative;
    if (directory ? ::mkdir(path.c_str(), 0700) != 0 : ::close(::creat(path.c_str(), 0600)) != 0)
        std::abort();
}

std::string System(const std::string& text) {
    return OruFilePath(text.c_str()).ToSystemPath().Std();
}

bool Exists(const std::string& text) {
    struct stat st;
    return ::stat(System(text).c_str(), &st) == 0;
}

std::vector<std::string> Reference(const std::string& base, const std::vector<std::string>& parts) {
    std::vector<std::string> set{base};
    for (const std::string& c : parts) {
        std::vector<std::string> next;
        for (const std::string& s : set) {
            if (c.find('*') == std::string::npos) {
                if (Exists(s + "\\" + c))
                    next.push_back(s + "\\" + c);
                continue;
            }
            DIR* dir = ::opendir(System(s).c_str());
            if (!dir)
                continue;
            while (dirent* entry = ::readdir(dir)) {
                std::string name = entry->d_name;
                if (name != "." && name != ".." &&
                    Matcher::TestMatchNoCase(OruUnicodeString(name.c_str()),
                                             OruUnicodeString(c.c_str())))
                    next.push_back(s + "\\" + name);
            }
            ::closedir(dir);
        }
        set.swap(next);
    }
    for (std::string& s : set)
        s = OruFilePath(s.c_str()).ToUTF8(); // the form the list holds
    std::sort(set.begin(), set.end());
    return set;
}

struct stat WorkDir() {
    struct stat st {};
    ::stat(".", &st);
    return st;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char scratch[] = "/tmp/oru-fuzz-readdirectory-XXXXXX";
    if (!::mkdtemp(scratch))
        std::abort();
    root = scratch;
    std::atexit([] { std::filesystem::remove_all(root); });
    for (const char* dir : {"a", "ab", "B", ".h", "a.b", "a/b", "a/ab", "ab/A", "B/b", "a/b/a"})
        Make(dir, true);
    for (const char* file : {"x", "a.t", "AB.T", "a/x", "a/b.t", "ab/A/x", "B/.x", "a/b/a/t"})
        Make(file, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char alphabet[] = {'a', 'b', 'A', 'B', '.', 't', 'x', '*', '\\', '*', '\\'};
    if (size > 48)
        return 0;
    std::string tail;
    for (size_t i = 0; i < size; ++i)
        tail += alphabet[data[i] % sizeof alphabet];
    std::vector<std::string> parts(1);
    for (char c : tail) {
        if (c == '\\')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    for (const std::string& part : parts)
        if (part == "." || part == "..")
            return 0; // the walk stays inside the scratch tree
    const std::string base = OruFilePath(root.c_str()).ToUTF8();
    const struct stat before = WorkDir();
    OruListValOruFilePath out;
    if (OruFilePath((base + "\\" + tail).c_str()).ReadDirectory(out) != 1)
        std::abort();
    const struct stat after = WorkDir();
    if (before.st_ino != after.st_ino || before.st_dev != after.st_dev)
        std::abort();
    std::vector<std::string> got;
    for (int i = 1; i <= out.Size(); ++i)
        got.push_back(out[i].ToUTF8());
    std::sort(got.begin(), got.end());
    if (got != Reference(base, parts))
        std::abort();
    return 0;
}
