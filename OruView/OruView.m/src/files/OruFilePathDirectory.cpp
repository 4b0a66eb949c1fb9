// The operations of OruFilePath that walk directories and move the working directory.
#include "OruFilePath.h"
#include "OruListValOruFilePath.h"

#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Puts the working directory back, whatever way the scope is left. It is held open rather than
// by its text, so a directory of any path length (or one renamed meanwhile) is found again.
class WorkDirRestorer {
public:
    WorkDirRestorer() : _saved(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~WorkDirRestorer() {
        if (_saved >= 0) {
            (void)::fchdir(_saved);
            ::close(_saved);
        }
    }
    WorkDirRestorer(const WorkDirRestorer&) = delete;
    WorkDirRestorer& operator=(const WorkDirRestorer&) = delete;

private:
    int _saved;
};

std::vector<std::string> SplitAtSeparator(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t p; (p = text.find('\\', start)) != std::string::npos; start = p + 1)
        parts.push_back(text.substr(start, p - start));
    parts.push_back(text.substr(start));
    return parts;
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(OruFilePath(path.c_str()).ToSystemPath().c_str(), &st) == 0;
}

std::vector<std::string> EntriesOf(const std::string& directory) {
    std::vector<std::string> names;
    std::string system = OruFilePath(directory.c_str()).ToSystemPath().Std();
    if (DIR* dir = ::opendir(system.empty() ? "." : system.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(std::move(name));
        }
        ::closedir(dir);
    }
    return names;
}

class Matcher : public OruFilePath {
public:
    static int NoCase(const OruUnicodeString& name, const OruUnicodeString& pattern) {
        return TestMatchNoCase(name, pattern);
    }
};
} // namespace

OruFilePath OruFilePath::GetFullPath() const {
    if (IsEmpty())
        return GetWorkDir();
    OruString full;
    {
        WorkDirRestorer restorer;
        int separator = LastSeparator();
        if (separator >= 0) {
            OruFilePath dir;
            dir.OruUnicodeString::operator=(Left(separator + 1));
            if (SetWorkDir(dir) != 0)
                SetWorkDir((GetWorkDir() + *this).dirname(1) + "");
        }
        std::string current = GetWorkDir().ToUTF8();
        while (!current.empty() && current.back() == '\\')
            current.pop_back();
        full = OruString(current);
    }
    OruFilePath out;
    out.OruUnicodeString::operator=(OruUnicodeString(full) + OruUnicodeString(U"\\") + basename(1));
    out.Normalize();
    return out;
}

// Expands the pattern one component at a time, like a shell glob. The results are plain
// concatenations: in the relative form the separator after the working directory is doubled.
// Every path tried is built from the start set, so the working directory is never changed: the
// call leaves it as it was for any path length, and other threads' relative paths stay sound.
int OruFilePath::ReadDirectory(OruListValOruFilePath& out) const {
    std::vector<std::string> components = SplitAtSeparator(ToUTF8());
    std::vector<std::string> set;
    size_t first = 0;
    const std::string text = ToUTF8();
    if (text.size() >= 3 && text[1] == ':') {
        // Drive form; the drive maps to the root here.
        set.push_back(text.substr(0, 1) + ":");
        first = 1;
    } else if (text.size() >= 3 && text[0] == '\\' && text[1] == '\\' && components.size() >= 4) {
        // Network form "\\server\share\...": components 0 and 1 are the empty texts before them.
        set.push_back("\\\\" + components[2] + "\\" + components[3]);
        first = 4;
    } else if (!text.empty() && text[0] == '\\') {
        // From the root: like a drive without its letter.
        set.push_back("");
        first = 1;
    } else {
        set.push_back(GetWorkDir().ToUTF8() + "\\");
    }

    for (size_t i = first; i < components.size(); ++i) {
        const std::string& c = components[i];
        std::vector<std::string> next;
        if (c.find('*') == std::string::npos) {
            for (const std::string& s : set)
                if (Exists(s + "\\" + c))
                    next.push_back(s + "\\" + c);
        } else {
            OruUnicodeString pattern(c.c_str());
            for (const std::string& s : set)
                for (const std::string& name : EntriesOf(s.empty() ? "\\" : s))
                    if (c == "*" || Matcher::NoCase(OruUnicodeString(name.c_str()), pattern))
                        next.push_back(s + "\\" + name);
        }
        set.swap(next);
    }
    for (const std::string& s : set)
        out.Append(OruFilePath(s.c_str()));
    return 1;
}

// Matching on the 8-bit forms. The parts between "*" must appear in order; the search for each
// starts where the previous one was found, so parts may overlap.
int OruFilePath::TestMatch(const OruUnicodeString& nameText, const OruUnicodeString& patternText) {
    const std::string name = nameText.ToUTF8(), pattern = patternText.ToUTF8();
    if (pattern == "*" || pattern == name)
        return 1;
    if (pattern.empty())
        return 0;
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t p; (p = pattern.find('*', start)) != std::string::npos; start = p + 1)
        parts.push_back(pattern.substr(start, p - start));
    parts.push_back(pattern.substr(start));
    size_t leading = 0;
    while (leading < parts.size() && parts[leading].empty())
        ++leading;
    parts.erase(parts.begin(), parts.begin() + static_cast<long>(leading));
    if (parts.empty())
        return 1;
    if (pattern.front() != '*' && name.compare(0, parts.front().size(), parts.front()) != 0)
        return 0;
    const std::string& last = parts.back();
    if (pattern.back() != '*' && last.size() <= name.size() &&
        name.compare(name.size() - last.size(), last.size(), last) != 0)
        return 0;
    size_t from = 0;
    for (const std::string& part : parts) {
        size_t found = name.find(part, from);
        if (found == std::string::npos)
            return 0;
        from = found;
    }
    return 1;
}

int OruFilePath::TestMatchNoCase(const OruUnicodeString& name, const OruUnicodeString& pattern) {
    if (pattern.ToUTF8() == "*")
        return 1;
    return TestMatch(name.ToUpper(), pattern.ToUpper());
}
