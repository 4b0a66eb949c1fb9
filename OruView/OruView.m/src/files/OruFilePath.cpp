/*
 * Holds a path as Unicode text with backslash separators and turns it into a slash path only for
 * system calls. Text coming in passes through Normalize, so the methods that cut a path into parts
 * look for one separator only. Queries go to the file system afresh on each call and keep no
 * state. Result codes differ between the actions, so check each method before testing its result.
 */
#include "OruFilePath.h"

#include "OruEnvironment.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char32_t kSeparator = U'\\';

bool Stat(const OruFilePath& path, struct stat& st) {
    if (path.IsEmpty())
        return false;
    return ::stat(path.ToSystemPath().c_str(), &st) == 0;
}

int64_t ModificationTime(const struct stat& st) {
    // Counts ticks of 100 ns: 2.5 s gives 25000000.
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 10000000 + st.st_mtim.tv_nsec / 100;
}
} // namespace

OruFilePath::OruFilePath(const OruUnicodeString& text) : OruUnicodeString(text) { Normalize(); }
OruFilePath::OruFilePath(const char* text) : OruUnicodeString(text) { Normalize(); }
OruFilePath::OruFilePath(const OruString& text) : OruUnicodeString(text) { Normalize(); }

OruFilePath& OruFilePath::operator=(const OruFilePath& other) {
    OruUnicodeString::operator=(other);
    return *this;
}

OruFilePath& OruFilePath::operator=(const OruUnicodeString& text) {
    OruUnicodeString::operator=(text);
    Normalize();
    return *this;
}

OruFilePath& OruFilePath::operator=(const OruString& text) {
    return *this = OruUnicodeString(text);
}
OruFilePath& OruFilePath::operator=(const char* text) { return *this = OruUnicodeString(text); }

void OruFilePath::Normalize() { ReplaceAll(OruUnicodeString(U"/"), OruUnicodeString(U"\\")); }

// The pointer refers to _utf8, so it lasts only until the next conversion of this same object or
// its destruction.
OruFilePath::operator const char*() const {
    _utf8 = ToUTF8();
    return _utf8.c_str();
}

// Drops the drive or the server and share, and roots what remains: "C:\a\b" gives "/a/b", "C:a"
// gives "/a", "\\srv\share\x" gives "/x" and "\\srv\share" gives "/". A relative "a\b" becomes
// "a/b" and stays relative.
OruString OruFilePath::ToSystemPath() const {
    std::string text = ToUTF8();
    size_t start = 0;
    bool rooted = false;
    if (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]))) {
        start = 2; // drive form
        rooted = true;
    } else if (text.size() >= 2 && text[0] == '\\' && text[1] == '\\') {
        // Network form: skip "\\server\share".
        size_t server = text.find('\\', 2);
        size_t share =
            server == std::string::npos ? std::string::npos : text.find('\\', server + 1);
        start = share == std::string::npos ? text.size() : share;
        rooted = true;
    }
    std::string out = text.substr(start);
    for (char& c : out)
        if (c == '\\')
            c = '/';
    if (rooted && (out.empty() || out[0] != '/'))
        out.insert(out.begin(), '/');
    return OruString(std::move(out));
}

// Equality ignores case, while IsEqual and Compare do not, so two paths can be equal here and
// still differ there.
bool OruFilePath::operator==(const OruFilePath& other) const { return CompareNoCase(other) == 0; }

bool OruFilePath::operator==(const char* other) const {
    return other && CompareNoCase(OruUnicodeString(other)) == 0;
}

int OruFilePath::IsEqual(const OruFilePath& other) const { return Std() == other.Std() ? 1 : 0; }

int OruFilePath::Compare(OruFilePath* a, OruFilePath* b) {
    if (!a || !b)
        return -1;
    int c = std::strcmp(a->ToUTF8().c_str(), b->ToUTF8().c_str());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Composition ---

OruFilePath OruFilePath::operator+(const OruFilePath& other) const {
    OruUnicodeString text = *this;
    // The separator goes in without a look at either side: "a" + "b" gives "a\b".
    text += kSeparator;
    text += other;
    return OruFilePath(text);
}

OruFilePath OruFilePath::operator+(const OruString& other) const {
    return *this + OruFilePath(other);
}

OruFilePath OruFilePath::operator+(const char* other) const { return *this + OruFilePath(other); }

OruFilePath& OruFilePath::operator+=(const char* other) { return *this = *this + other; }

OruFilePath& OruFilePath::AddExtension(const OruString& ext) {
    // Adds the text as it is; the caller supplies the dot.
    OruUnicodeString::operator+=(OruUnicodeString(ext));
    Normalize();
    return *this;
}

int OruFilePath::LastSeparator() const {
    const std::u32string& s = Std();
    size_t p = s.rfind(kSeparator);
    return p == std::u32string::npos ? -1 : static_cast<int>(p);
}

// The extension belongs to the file name: a "." in a directory name is not one.
OruFilePath& OruFilePath::SetExtension(const OruString& ext) {
    std::u32string text = Std();
    size_t dot = text.rfind(U'.');
    int separator = LastSeparator();
    // A dot before the last separator belongs to a directory: setting "txt" on "a.b\c" gives
    // "a.b\c.txt", and on "c.old" gives "c.txt".
    if (dot == std::u32string::npos || static_cast<int>(dot) < separator)
        text += U'.';
    else
        text.erase(dot + 1);
    text += OruUnicodeString(ext).Std();
    return *this = OruUnicodeString(std::move(text));
}

OruString OruFilePath::GetExtension() const {
    const std::u32string& text = Std();
    size_t dot = text.rfind(U'.');
    // A name without a dot and one ending in a dot both give an empty extension.
    if (dot == std::u32string::npos || static_cast<int>(dot) < LastSeparator())
        return OruString();
    return OruUnicodeString(text.substr(dot + 1)).ConvertToUTF8();
}

int OruFilePath::HasExtension(const char* ext) const {
    return ext && GetExtension() == ext ? 1 : 0;
}

// Returns the n-th component from the end: for "a\b\c", 1 gives "c" and 2 gives "b". Values below
// 2 act as 1, and going past the first component gives an empty path.
OruFilePath OruFilePath::basename(int n) const {
    int separator = LastSeparator();
    if (IsEmpty())
        return *this;
    if (n < 2) {
        if (separator < 0)
            return *this;
        OruFilePath out;
        // The base assignment skips Normalize, which text cut from a normalized path does not
        // need.
        out.OruUnicodeString::operator=(SubString(separator + 1, GetLengthInChar()));
        return out;
    }
    if (separator < 0)
        return OruFilePath();
    OruFilePath head;
    head.OruUnicodeString::operator=(Left(separator));
    return head.basename(n - 1);
}

// Removes n components from the end: for "a\b\c", 1 gives "a\b" and 2 gives "a". Running out of
// separators gives an empty path.
OruFilePath OruFilePath::dirname(int n) const {
    if (IsEmpty())
        return *this;
    int separator = LastSeparator();
    if (separator < 0)
        return OruFilePath();
    OruFilePath head;
    head.OruUnicodeString::operator=(Left(separator));
    return n < 2 ? head : head.dirname(n - 1);
}

// Compares whole components by cutting one off at a time, so "a\bc" is not under "a\b". A path
// counts as under itself, case matters, and an empty dir never matches.
int OruFilePath::IsUnderDirectory(const OruFilePath& dir) const {
    std::u32string prefix = Std();
    while (!prefix.empty()) {
        if (prefix == dir.Std())
            return 1;
        size_t p = prefix.rfind(kSeparator);
        prefix.erase(p == std::u32string::npos ? 0 : p);
    }
    return 0;
}

// Queries ---

int OruFilePath::IsFile() const {
    struct stat st;
    // Whatever exists and is not a directory counts, devices and pipes included.
    return Stat(*this, st) && !S_ISDIR(st.st_mode) ? 1 : 0;
}

int OruFilePath::IsDirectory() const {
    struct stat st;
    return Stat(*this, st) && S_ISDIR(st.st_mode) ? 1 : 0;
}

int OruFilePath::IsReadOnly() const {
    struct stat st;
    // Tests that no write bit is set for owner, group or others, not whether this process may
    // write.
    return Stat(*this, st) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? 1 : 0;
}

int OruFilePath::GetFileSize() const {
    if (IsEmpty())
        return -1;
    int fd = ::open(ToSystemPath().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    int size = -1;
    // Only regular files have a size here. The casts keep the low 32 bits, so the result is the
    // true size only below 2 GiB.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        size = static_cast<int>(static_cast<uint32_t>(st.st_size));
    ::close(fd);
    return size;
}

int OruFilePath::GetTime() const {
    struct stat st;
    if (!IsFile() || !Stat(*this, st))
        return 0;
    // The low 32 bits of the tick count wrap about every 429 seconds, so two results show a change
    // but not which file is newer; CompareTime uses the full value.
    return static_cast<int>(static_cast<uint32_t>(ModificationTime(st)));
}

int OruFilePath::CompareTime(const OruFilePath& other) const {
    // A missing file ranks as older, and if both are missing the result is -1.
    if (!IsFile())
        return -1;
    if (!other.IsFile())
        return 1;
    struct stat mine, theirs;
    if (!Stat(other, theirs))
        return 1;
    if (!Stat(*this, mine))
        return -1;
    int64_t a = ModificationTime(mine), b = ModificationTime(theirs);
    return a > b ? 1 : (a < b ? -1 : 0);
}

// Actions ---

void OruFilePath::SetTime(const OruFilePath& source) const {
    struct stat st;
    if (!IsFile() || !source.IsFile() || !Stat(source, st))
        return;
    struct timespec times[2];
    times[0].tv_sec = 0;
    // UTIME_OMIT leaves the access time alone, so only the modification time is copied.
    times[0].tv_nsec = UTIME_OMIT;
    times[1] = st.st_mtim;
    ::utimensat(AT_FDCWD, ToSystemPath().c_str(), times, 0);
}

int OruFilePath::CreateDirectory() const {
    if (IsEmpty())
        return 1;
    // An existing directory also gives -1, because mkdir fails on it.
    return ::mkdir(ToSystemPath().c_str(), 0777) == 0 ? 0 : -1;
}

int OruFilePath::CreateRecursiveDirectory() const {
    if (IsDirectory())
        return 0;
    OruFilePath parent = dirname(1);
    if (parent.IsEmpty())
        return 1;
    // Parents are made first: for "a\b\c" with only "a" present, the inner call makes "a\b" before
    // "c" is created. The recursion ends at an existing directory, or with 1 at an empty parent.
    if (!parent.IsDirectory() && parent.CreateRecursiveDirectory() != 0)
        return 1;
    return CreateDirectory();
}

int OruFilePath::Delete() const {
    if (IsEmpty())
        return 0;
    // A file that does not exist counts as a failure, but an empty path returns 0.
    return ::unlink(ToSystemPath().c_str()) == 0 ? 0 : 1;
}

OruFilePath OruFilePath::GetWorkDir() {
    // Allocated to fit: a working directory may be longer than any fixed buffer.
    char* current = ::getcwd(nullptr, 0);
    if (!current)
        return OruFilePath(".");
    OruFilePath path(current);
    std::free(current);
    return path;
}

int OruFilePath::SetWorkDir(const OruFilePath& path) {
    return ::chdir(path.ToSystemPath().c_str()) == 0 ? 0 : -1;
}

OruFilePath OruFilePath::GetTemporaryFileName() {
    std::string directory = "/tmp";
    const char* tmp = OruGetEnv("TMPDIR");
    // An unset, empty or overlong TMPDIR leaves "/tmp" in use.
    if (tmp && *tmp && std::strlen(tmp) <= 260)
        directory = tmp;
    // The size test keeps a lone "/" from being emptied.
    while (directory.size() > 1 && directory.back() == '/')
        directory.pop_back();
    std::string name = directory + "/" +
                       OruString::Format("OruXo_%d_", static_cast<int>(::getpid())).Std() +
                       "XXXXXX";
    // mkstemp replaces the X's in place and creates the file, which reserves the name; the empty
    // file stays for the caller to use and delete.
    int fd = ::mkstemp(&name[0]);
    if (fd < 0)
        return OruFilePath();
    ::close(fd);
    return OruFilePath(name.c_str());
}

// Tries the directories of a list separated by ";" in order and returns the first that holds name
// as a file. Only a null list falls back to OruInstallPath; an empty one finds nothing.
OruFilePath OruFilePath::Search(const OruFilePath& name, const char* pathList) {
    if (!pathList)
        pathList = OruGetEnv("OruInstallPath");
    if (!pathList)
        return OruFilePath();
    std::string list = pathList;
    for (size_t start = 0; start <= list.size();) {
        size_t end = list.find(';', start);
        if (end == std::string::npos)
            end = list.size();
        // Skips empty entries, so "a;;b" tries just "a" and "b".
        if (end > start) {
            OruFilePath candidate = OruFilePath(list.substr(start, end - start).c_str()) + name;
            if (candidate.IsFile())
                return candidate;
        }
        start = end + 1;
    }
    return OruFilePath();
}
