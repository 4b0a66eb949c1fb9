/*
 * Checks the path class in three parts: pure text work such as separators, comparison and
 * extensions, mostly driven by tables; queries and changes on real files under a temporary
 * directory; and the list that holds paths by value. Paths keep "\" as their separator in memory
 * and are turned into "/" form for the system. Some disk tests change the working directory or an
 * environment variable, which belong to the whole process, so they save the old value first and
 * put it back at the end.
 */
#include "OruFilePath.h"
#include "OruListValOruFilePath.h"
#include "OruTestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string Text(const OruFilePath& p) { return p.ToUTF8(); }

// One pair of paths with the answers of both comparisons: equalNoCase for the == operator, which
// ignores case, and isEqual for IsEqual, which wants the same text. "A\B" and "a\b" are equal for
// the first only, while "a/b" and "a\b" are equal for both because the separator is normalised
// when the path is built.
struct CompareCase {
    const char* a;
    const char* b;
    bool equalNoCase;
    int isEqual;
};

TEST(FilePath, NormalisesOnlySeparatorsAndComparesTwoWays) {
    EXPECT_EQ(Text(OruFilePath("a/b/c.txt")), "a\\b\\c.txt");
    EXPECT_EQ(Text(OruFilePath("x//./../Y")), "x\\\\.\\..\\Y"); // nothing but "/" changes
    OruFilePath assigned;
    assigned = OruString("p/q");
    EXPECT_EQ(Text(assigned), "p\\q");

    const CompareCase cases[] = {
        {"A\\B", "a\\b", true, 0},           {"a/b", "a\\b", true, 1},
        {"a\\b", "a\\c", false, 0},          {"a\\b", "a\\b\\", false, 0},
        {"\xC3\x84x", "\xC3\xA4x", true, 0}, // Ä and ä
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(OruFilePath(c.a) == OruFilePath(c.b), c.equalNoCase);
        EXPECT_EQ(OruFilePath(c.a) != c.b, !c.equalNoCase);
        EXPECT_EQ(OruFilePath(c.a).IsEqual(OruFilePath(c.b)), c.isEqual);
    }
    // A null C string is accepted and differs even from an empty path.
    EXPECT_FALSE(OruFilePath("") == static_cast<const char*>(nullptr));

    OruFilePath lower("a"), upper("B");
    EXPECT_EQ(OruFilePath::Compare(&lower, &upper), 1); // byte-wise: 'a' > 'B'
    EXPECT_EQ(OruFilePath::Compare(&upper, &lower), -1);
    EXPECT_EQ(OruFilePath::Compare(&lower, &lower), 0);
    // A null on either side gives -1, so swapping the arguments does not flip the sign as it does
    // for two real paths.
    EXPECT_EQ(OruFilePath::Compare(nullptr, &lower), -1);
    EXPECT_EQ(OruFilePath::Compare(&lower, nullptr), -1);
}

TEST(FilePath, CopiesKeepTextAsItIs) {
    // A copy does not normalise: a text changed through the base keeps its "/".
    OruFilePath p("a\\b");
    // The cast selects the base class's +=, which appends the text raw. The path's own += would
    // put in a separator and normalise, as the Composition test shows.
    static_cast<OruUnicodeString&>(p) += OruUnicodeString("/c");
    OruFilePath copy(p);
    EXPECT_EQ(Text(copy), "a\\b/c");
    EXPECT_STREQ(static_cast<const char*>(copy), "a\\b/c");
}

TEST(FilePath, SystemFormMapsOtherRootsToTheRoot) {
    // Drive letters and server\share pairs are dropped, and what follows starts at "/":
    // "\\server\share\x" becomes "/x", and even "c:data", without a separator after the drive,
    // becomes "/data". Paths without such a root stay relative, and an empty path stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"\\usr\\lib", "/usr/lib"},
        {"c:\\data\\x", "/data/x"},
        {"C:", "/"},
        {"c:data", "/data"},
        {"\\\\server\\share\\x", "/x"},
        {"\\\\server", "/"},
        {"a\\b", "a/b"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OruFilePath(c.first).ToSystemPath().Std(), c.second) << c.first;
}

TEST(FilePath, Composition) {
    // Joining puts exactly one separator between the parts and normalises the right-hand side,
    // whichever type that side has.
    EXPECT_EQ(Text(OruFilePath("a") + OruFilePath("b/c")), "a\\b\\c");
    EXPECT_EQ(Text(OruFilePath("a") + OruString("b")), "a\\b");
    EXPECT_EQ(Text(OruFilePath("a") + "b"), "a\\b");
    OruFilePath p("a");
    p += "b/c";
    EXPECT_EQ(Text(p), "a\\b\\c");

    // AddExtension appends its argument as it stands, while SetExtension cuts the old extension
    // and supplies the dot itself. With "f" and ".tmp" the first gives "f.tmp" and the second
    // "f..tmp"; with "f.txt" and "bak" they give "f.txtbak" and "f.bak". The last column is what
    // GetExtension returns for the untouched path: the part after the last dot of the file name,
    // without the dot.
    struct {
        const char* path;
        const char* ext;
        const char* added;
        const char* set;
        const char* extensionBefore;
    } cases[] = {
        {"f", ".tmp", "f.tmp", "f..tmp", ""},
        {"f", "tmp", "ftmp", "f.tmp", ""},
        {"f.txt", "bak", "f.txtbak", "f.bak", "txt"},
        {"a.b.c", "d", "a.b.cd", "a.b.d", "c"},
        // The dot of a directory is not the file's extension: the file name is kept.
        {"dir.old\\file", "bak", "dir.old\\filebak", "dir.old\\file.bak", ""},
        {"dir.old\\f.x", "y", "dir.old\\f.xy", "dir.old\\f.y", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Text(OruFilePath(c.path).AddExtension(c.ext)), c.added);
        EXPECT_EQ(Text(OruFilePath(c.path).SetExtension(c.ext)), c.set);
        EXPECT_EQ(OruFilePath(c.path).GetExtension().Std(), c.extensionBefore);
    }
    EXPECT_EQ(OruFilePath("").GetExtension().Std(), "");
    EXPECT_EQ(OruFilePath("f.txt").HasExtension("txt"), 1);
    // The extension is matched with its case, unlike the == operator on whole paths.
    EXPECT_EQ(OruFilePath("f.txt").HasExtension("TXT"), 0);
    EXPECT_EQ(OruFilePath("f.txt").HasExtension(nullptr), 0);
}

TEST(FilePath, BasenameAndDirnameCountFromTheEnd) {
    // basename(n) is the n-th component from the end and dirname(n) is what stands before it, so
    // "x\y\z" with n = 2 gives "y" and "x". An n of 0 counts as 1, and an n beyond the number of
    // components gives two empty paths. A trailing separator ends in an empty component, which is
    // why "x\" has the base "" and the directory "x".
    struct {
        const char* path;
        int n;
        const char* base;
        const char* dir;
    } cases[] = {
        {"x\\y\\z", 1, "z", "x\\y"},
        {"x\\y\\z", 0, "z", "x\\y"},
        {"x\\y\\z", 2, "y", "x"},
        {"x\\y\\z", 3, "x", ""},
        {"x\\y\\z", 4, "", ""},
        {"z", 1, "z", ""},
        {"", 1, "", ""},
        {"", 3, "", ""},
        {"x\\", 1, "", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " n=" + std::to_string(c.n));
        EXPECT_EQ(Text(OruFilePath(c.path).basename(c.n)), c.base);
        EXPECT_EQ(Text(OruFilePath(c.path).dirname(c.n)), c.dir);
    }
}

TEST(FilePath, IsUnderDirectoryIsCaseSensitive) {
    // Whole components are compared, so "c:\database" is not under "c:\data" although its text
    // begins the same way. A directory counts as under itself, and an empty directory contains
    // nothing.
    struct {
        const char* path;
        const char* dir;
        int under;
    } cases[] = {
        {"c:\\data\\x\\y", "c:\\data", 1},
        {"C:\\DATA\\x", "c:\\data", 0},
        {"c:\\data", "c:\\data", 1},
        {"c:\\database", "c:\\data", 0},
        {"c:\\data\\x", "", 0},
        {"rel\\a", "rel", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OruFilePath(c.path).IsUnderDirectory(OruFilePath(c.dir)), c.under)
            << c.path << " in " << c.dir;
}

class FilePathOnDisk : public ::testing::Test {
protected:
    OruFilePath Path(const std::string& relative) const {
        return OruFilePath((temp / relative).c_str());
    }
    OruTestTempDir temp;
};

TEST_F(FilePathOnDisk, QueriesOnAFileADirectoryAndNothing) {
    OruTestWriteFile(temp / "f.bin", std::string(1234, 'x'));
    OruTestMakeDirs(temp / "d");
    EXPECT_EQ(Path("f.bin").IsFile(), 1);
    EXPECT_EQ(Path("f.bin").IsDirectory(), 0);
    EXPECT_EQ(Path("f.bin").GetFileSize(), 1234);
    EXPECT_EQ(Path("d").IsFile(), 0);
    EXPECT_EQ(Path("d").IsDirectory(), 1);
    // A size of -1 stands for "not a file", which keeps directories and missing paths apart from
    // an empty file with size 0.
    EXPECT_EQ(Path("d").GetFileSize(), -1);
    EXPECT_EQ(Path("none").IsFile(), 0);
    EXPECT_EQ(Path("none").GetFileSize(), -1);
    EXPECT_EQ(OruFilePath().IsFile(), 0);
    EXPECT_EQ(OruFilePath().IsDirectory(), 0);

    EXPECT_EQ(Path("f.bin").IsReadOnly(), 0);
    ::chmod((temp / "f.bin").c_str(), 0444);
    EXPECT_EQ(Path("f.bin").IsReadOnly(), 1);

    // Delete returns 0 on success. The file is read-only by now, but on POSIX systems removing a
    // name needs write permission on the directory, not on the file.
    EXPECT_EQ(Path("f.bin").Delete(), 0);
    EXPECT_EQ(Path("f.bin").IsFile(), 0);
    EXPECT_EQ(Path("f.bin").Delete(), 1);
    // An empty path counts as success, unlike the missing file just before.
    EXPECT_EQ(OruFilePath().Delete(), 0);
}

TEST_F(FilePathOnDisk, TimesCompareAndCopy) {
    OruTestWriteFile(temp / "old", "a");
    OruTestWriteFile(temp / "new", "b");
    // The first entry is the access time, left alone by UTIME_OMIT; the second sets the
    // modification time to 1000000 s and 5 ns.
    struct timespec times[2] = {{0, UTIME_OMIT}, {1000000, 5}};
    ::utimensat(AT_FDCWD, (temp / "old").c_str(), times, 0);
    times[1] = {2000000, 0};
    ::utimensat(AT_FDCWD, (temp / "new").c_str(), times, 0);

    EXPECT_EQ(Path("new").CompareTime(Path("old")), 1);
    EXPECT_EQ(Path("old").CompareTime(Path("new")), -1);
    // A missing file counts as older than an existing one, on either side of the comparison.
    EXPECT_EQ(Path("none").CompareTime(Path("old")), -1);
    EXPECT_EQ(Path("old").CompareTime(Path("none")), 1);
    // The time is counted in units of 100 ns and cut to its low 32 bits: 1000000 s are
    // 10000000000000 units, which leaves 1316134912, and the extra 5 ns are too small to show. The
    // cut value wraps about every 429 s, so use CompareTime to order files.
    EXPECT_EQ(Path("old").GetTime(), static_cast<int>(static_cast<uint32_t>(1000000LL * 10000000)));
    EXPECT_EQ(Path("none").GetTime(), 0);

    Path("old").SetTime(Path("new"));
    EXPECT_EQ(Path("old").CompareTime(Path("new")), 0);
    EXPECT_EQ(Path("old").GetTime(), Path("new").GetTime());
}

TEST_F(FilePathOnDisk, CreateRecursiveDirectory) {
    EXPECT_EQ(Path("a/b/c").CreateRecursiveDirectory(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(temp / "a/b/c"));
    // An existing directory is a success here, whereas CreateDirectory alone returns -1 for it, as
    // the "single" case shows.
    EXPECT_EQ(Path("a/b/c").CreateRecursiveDirectory(), 0); // already there
    OruTestWriteFile(temp / "file", "x");
    EXPECT_EQ(Path("file/sub/deeper").CreateRecursiveDirectory(), 1); // parent cannot be made
    EXPECT_EQ(Path("file/sub").CreateRecursiveDirectory(), 1);
    // The codes tell where it stopped: 1 when the parent cannot be made, -1 when the parent is
    // there but the last directory cannot be created, here because a plain file has that name.
    EXPECT_EQ(Path("file").CreateRecursiveDirectory(), -1); // the last step fails
    EXPECT_EQ(OruFilePath().CreateDirectory(), 1);
    EXPECT_EQ(Path("single").CreateDirectory(), 0);
    EXPECT_EQ(Path("single").CreateDirectory(), -1);

    // A name without separator has no parent: 1, and nothing is made in the working directory.
    OruFilePath saved = OruFilePath::GetWorkDir();
    ASSERT_EQ(OruFilePath::SetWorkDir(OruFilePath(temp.Path().c_str())), 0);
    // While the working directory is changed the checks are EXPECT, not ASSERT, so that a failing
    // one still reaches the line that restores it.
    EXPECT_EQ(OruFilePath("loose").CreateRecursiveDirectory(), 1);
    EXPECT_FALSE(std::filesystem::exists(temp / "loose"));
    ASSERT_EQ(OruFilePath::SetWorkDir(saved), 0);
}

TEST_F(FilePathOnDisk, TemporaryFileNameGivesANewFileEachCall) {
    OruFilePath a = OruFilePath::GetTemporaryFileName();
    OruFilePath b = OruFilePath::GetTemporaryFileName();
    ASSERT_FALSE(a.IsEmpty());
    EXPECT_FALSE(a.IsEqual(b));
    std::string prefix = "OruXo_" + std::to_string(::getpid()) + "_";
    for (const OruFilePath& p : {a, b}) {
        // The call creates the file as well as choosing the name, so whoever asks for one has to
        // delete it.
        EXPECT_EQ(p.IsFile(), 1);
        EXPECT_EQ(p.GetFileSize(), 0);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(Text(p.basename()).rfind(prefix, 0), 0u) << Text(p);
        EXPECT_EQ(p.Std().find(U'/'), std::u32string::npos);
        p.Delete();
    }
}

TEST_F(FilePathOnDisk, SearchTakesTheFirstListEntryHoldingTheFile) {
    OruTestMakeDirs(temp / "a");
    OruTestMakeDirs(temp / "b");
    OruTestWriteFile(temp / "b/tool.exe", "x");
    // The drive letters vanish in the system form, so both entries lead to the real directories.
    // The result must still carry the entry's own text, drive included.
    std::string a = "c:" + OruTestPathText(temp / "a"), b = "d:" + OruTestPathText(temp / "b");
    std::string list = a + ";" + b;
    EXPECT_EQ(Text(OruFilePath::Search(OruFilePath("tool.exe"), list.c_str())), b + "\\tool.exe");
    EXPECT_TRUE(OruFilePath::Search(OruFilePath("other.exe"), list.c_str()).IsEmpty());

    OruTestWriteFile(temp / "a/tool.exe", "x");
    // Both directories hold the file now, and the earlier entry wins.
    EXPECT_EQ(Text(OruFilePath::Search(OruFilePath("tool.exe"), list.c_str())), a + "\\tool.exe");

    // Without a list, OruInstallPath is the list.
    const char* old = std::getenv("OruInstallPath");
    // Copied into a string because the pointer from getenv may stop being valid once the variable
    // is set again.
    std::string saved = old ? old : "";
    ::setenv("OruInstallPath", b.c_str(), 1);
    EXPECT_EQ(Text(OruFilePath::Search(OruFilePath("tool.exe"))), b + "\\tool.exe");
    ::unsetenv("OruInstallPath");
    EXPECT_TRUE(OruFilePath::Search(OruFilePath("tool.exe")).IsEmpty());
    if (old)
        ::setenv("OruInstallPath", saved.c_str(), 1);
}

TEST_F(FilePathOnDisk, FullPathResolvesTheDirectoryAndRestoresTheWorkDir) {
    OruTestMakeDirs(temp / "sub/deep");
    // Symbolic links are resolved first: the system reports the working directory without them,
    // and the expected texts would not match if the temporary directory were reached through one.
    std::string root = std::filesystem::canonical(temp.Path()).string();
    OruFilePath saved = OruFilePath::GetWorkDir();
    ASSERT_EQ(OruFilePath::SetWorkDir(OruFilePath(root.c_str())), 0);
    OruFilePath wd = OruFilePath::GetWorkDir();

    // Only the directory part has to exist; neither f.txt nor the other file names used here are
    // ever created.
    EXPECT_EQ(Text(OruFilePath("sub\\deep\\f.txt").GetFullPath()),
              OruTestPathText(root) + "\\sub\\deep\\f.txt");
    EXPECT_EQ(Text(OruFilePath("sub\\..\\sub\\g").GetFullPath()),
              OruTestPathText(root) + "\\sub\\g");
    EXPECT_EQ(Text(OruFilePath("f.txt").GetFullPath()), OruTestPathText(root) + "\\f.txt");
    EXPECT_EQ(Text(OruFilePath((root + "/sub/x").c_str()).GetFullPath()),
              OruTestPathText(root) + "\\sub\\x");
    // An empty path resolves to the working directory itself, with no separator added.
    EXPECT_EQ(Text(OruFilePath().GetFullPath()), Text(wd));
    EXPECT_TRUE(OruFilePath::GetWorkDir().IsEqual(wd));
    // A directory that does not exist leaves the working directory where it was.
    EXPECT_EQ(Text(OruFilePath("none\\f").GetFullPath()), OruTestPathText(root) + "\\f");
    EXPECT_TRUE(OruFilePath::GetWorkDir().IsEqual(wd));
    ASSERT_EQ(OruFilePath::SetWorkDir(saved), 0);
}

TEST(FilePathList, OwnsDeepCopiesAndComparesIgnoringCase) {
    // The 4 does not create entries: after two appends the list holds two.
    OruListValOruFilePath list(4);
    list.Append(OruFilePath("a/B"));
    list.Append(OruFilePath("c"));
    OruListValOruFilePath copy(list);
    copy[1] = OruFilePath("changed");
    EXPECT_EQ(Text(list[1]), "a\\B");
    copy = list;
    EXPECT_TRUE(copy == list);
    OruListValOruFilePath& alias = copy;
    copy = alias; // self-assignment keeps the content
    ASSERT_EQ(copy.Size(), 2);

    OruListValOruFilePath other;
    other.Append(OruFilePath("A\\b"));
    other.Append(OruFilePath("C"));
    // Entries are compared with case ignored, so "A\b" matches "a\B".
    EXPECT_TRUE(other == list);
    // Positions count from 1 while the index operator counts from 0: this removes the second and
    // last entry.
    other.RemovePosition(2);
    EXPECT_TRUE(other != list);
    other.RemovePosition(5); // out of range: nothing
    EXPECT_EQ(other.Size(), 1);
    other.RemoveAll(OruListValOruFilePath::KeepAllocation);
    EXPECT_EQ(other.Size(), 0);
}
} // namespace
