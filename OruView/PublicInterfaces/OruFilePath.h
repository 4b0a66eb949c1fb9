// A file-system path value. The text uses "\" as its only separator: every "/" is turned into "\"
// when a text is taken in (nothing else changes: no case folding, "." and ".." and doubled
// separators stay).
//
// On this platform (Linux) a path is converted when it is handed to the operating system
// (ToSystemPath): every "\" becomes "/", and the forms of other systems map to the root:
// - "\usr\lib" (one leading "\") is absolute from the root: "/usr/lib";
// - a drive form "c:\data\x" (a letter and ":") drops its drive: "/data/x", and "c:" is "/";
// - a network form "\\server\share\x" drops server and share: "/x", and "\\server" is "/";
// - anything else is relative to the working directory: "a\b" is "a/b".
//
// Some operations change the process's working directory for the time of the call (GetFullPath,
// ReadDirectory) and always restore it before returning; they must not run concurrently with
// anything that depends on the working directory.
#pragma once

#include "OruViewExport.h"

#include "OruString.h"
#include "OruUnicodeString.h"

#include <string>

class OruListValOruFilePath;

class ORUVIEW_API OruFilePath : public OruUnicodeString {
public:
    OruFilePath() = default;
    // These take the text and normalise it.
    OruFilePath(const OruUnicodeString& text);
    OruFilePath(const char* text);
    OruFilePath(const OruString& text);
    // Copies keep the text as it is.
    OruFilePath(const OruFilePath& other) : OruUnicodeString(other) {}
    OruFilePath& operator=(const OruFilePath& other);
    OruFilePath& operator=(const OruUnicodeString& text);
    OruFilePath& operator=(const OruString& text);
    OruFilePath& operator=(const char* text);

    // The 8-bit (UTF-8) form, valid until this path changes or the operator is called again.
    operator const char*() const;
    // The form handed to the operating system (see above).
    OruString ToSystemPath() const;

    // Comparison ---
    // Ignoring case (a null text is never equal).
    bool operator==(const OruFilePath& other) const;
    bool operator==(const char* other) const;
    bool operator!=(const OruFilePath& other) const { return !(*this == other); }
    bool operator!=(const char* other) const { return !(*this == other); }
    // Exact, case-sensitive.
    int IsEqual(const OruFilePath& other) const;
    // -1 when either is null, otherwise -1, 0 or 1 byte-wise; a sort callback.
    static int Compare(OruFilePath* a, OruFilePath* b);

    // Composition: this, "\", then the other text; results are normalised.
    OruFilePath operator+(const OruFilePath& other) const;
    OruFilePath operator+(const OruString& other) const;
    OruFilePath operator+(const char* other) const;
    OruFilePath& operator+=(const char* other);
    // Appends ext as it is (no "." is added).
    OruFilePath& AddExtension(const OruString& ext);
    // Replaces the extension of the file name (the last component) by ext, or appends "." and ext
    // when the file name has no ".".
    OruFilePath& SetExtension(const OruString& ext);
    // The text after the last "." of the file name; empty when it has none.
    OruString GetExtension() const;
    // 0 for null; otherwise 1 when GetExtension() is ext exactly.
    int HasExtension(const char* ext) const;
    // n < 2: the text after the last "\" (all of it without one); n >= 2: the n-th component
    // counted from the end.
    OruFilePath basename(int n = 1) const;
    // n < 2: the text before the last "\" (empty without one); n >= 2: dirname(n - 1) of that.
    OruFilePath dirname(int n = 1) const;
    // 1 when dir is (case-sensitively) this path or one of its leading parts cut at a "\".
    int IsUnderDirectory(const OruFilePath& dir) const;

    // File-system queries (0, or the value given, for an empty path) ---
    // Exists and is not a directory. The 8-bit and wide forms are one text here: one query.
    int IsFile() const;
    int IsDirectory() const;
    // Exists and no write permission bit is set: the read-only attribute of this platform.
    int IsReadOnly() const;
    // Size in bytes (low 32 bits) of the regular file opened for reading, -1 when it cannot be.
    int GetFileSize() const;
    // 0 unless IsFile(); otherwise the low 32 bits of the last modification time in 100 ns units
    // since 1970.
    int GetTime() const;
    // 1 when this file is newer than other, -1 when older, 0 when equal; -1 when this is not a
    // file, 1 when other is not.
    int CompareTime(const OruFilePath& other) const;
    OruFilePath GetFullPath() const;
    // Appends the paths that this pattern designates ("*" in any component); always 1.
    int ReadDirectory(OruListValOruFilePath& out) const;

    // File-system actions ---
    // Gives this file the modification time of source, when both are files.
    void SetTime(const OruFilePath& source) const;
    // 1 for an empty path; otherwise 0 on success, -1 on failure.
    int CreateDirectory() const;
    // 0 when this is (or becomes) a directory; 1 when the parent is empty or cannot be made; -1
    // when the last step fails.
    int CreateRecursiveDirectory() const;
    // 0 for an empty path or when the file was deleted, 1 when not.
    int Delete() const;

    static OruFilePath GetWorkDir();
    static int SetWorkDir(const OruFilePath& path);
    // A new, empty, uniquely named file "OruXo_<pid>_XXXXXX" in the temporary directory ($TMPDIR
    // when set and at most 260 bytes, else /tmp), made atomically; empty path on failure.
    static OruFilePath GetTemporaryFileName();
    // The first entry of the ";"-separated list (null: $OruInstallPath) under which name is a
    // file; empty when none.
    static OruFilePath Search(const OruFilePath& name, const char* pathList = nullptr);

protected:
    void Normalize();
    // Name matching of ReadDirectory: "*" stands for any run of characters.
    static int TestMatch(const OruUnicodeString& name, const OruUnicodeString& pattern);
    static int TestMatchNoCase(const OruUnicodeString& name, const OruUnicodeString& pattern);

private:
    int LastSeparator() const;
    mutable std::string _utf8; // backing store of operator const char*
};
