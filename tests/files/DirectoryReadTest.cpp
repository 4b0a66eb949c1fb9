#include "OruFilePath.h"
#include "OruListValOruFilePath.h"
#include "OruTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
// The matching rules are protected: reached through a subclass.
struct Matcher : OruFilePath {
    using OruFilePath::TestMatch;
    using OruFilePath::TestMatchNoCase;
};

TEST(DirectoryPattern, MatchingTable) {
    struct {
        const char* name;
        const char* pattern;
        int match;
        int noCase;
    } cases[] = {
        {"abc", "a*c", 1, 1},    {"ab", "a*b*", 1, 1},     {"b", "a*", 0, 0},
        {"a", "a*a", 1, 1},      {"aba", "*ab*ba*", 1, 1}, {"abc", "*", 1, 1},
        {"", "*", 1, 1},         {"abc", "***", 1, 1},     {"aXbYc", "a*b*c", 1, 1},
        {"abcabc", "*bc", 1, 1}, {"abc", "*b", 0, 0},      {"ab", "abc", 0, 0},
        {"ABC", "a*c", 0, 1},    {"x.TXT", "*.txt", 0, 1}, {"readme", "READ*", 0, 1},
        {"abc", "", 0, 0},       {"", "", 1, 1},           {"abc", "abc", 1, 1},
        {"abc", "a*x*c", 0, 0},  {"cab", "*a*b", 1, 1},    {"ab", "*abc", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
        EXPECT_EQ(Matcher::TestMatch(OruUnicodeString(c.name), OruUnicodeString(c.pattern)),
                  c.match);
        EXPECT_EQ(Matcher::TestMatchNoCase(OruUnicodeString(c.name), OruUnicodeString(c.pattern)),
                  c.noCase);
    }
}

class ReadDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::canonical(temp.Path()).string();
        for (const char* dir : {"logs/sub.txt", "d1", "d2", "d3", ".h"})
            OruTestMakeDirs(temp / dir);
        for (const char* file : {"logs/a.txt", "logs/B.TXT", "logs/.hidden.txt", "logs/c.log",
                                 "d1/readme", "d3/readme", ".h/readme", "d2/other"})
            OruTestWriteFile(temp / file, "x");
        savedWorkDir = OruFilePath::GetWorkDir();
    }
    void TearDown() override { OruFilePath::SetWorkDir(savedWorkDir); }

    // The matches of pattern, with the root's text taken off the front, sorted.
    std::set<std::string> Read(const std::string& pattern, const std::string& prefix) {
        OruListValOruFilePath out;
        EXPECT_EQ(OruFilePath(pattern.c_str()).ReadDirectory(out), 1);
        EXPECT_TRUE(OruFilePath::GetWorkDir().IsEqual(savedWorkDir))
            << "working directory not restored";
        std::set<std::string> names;
        for (int i = 1; i <= out.Size(); ++i) {
            std::string text = out[i].ToUTF8();
            EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
            names.insert(text.substr(prefix.size()));
        }
        EXPECT_EQ(names.size(), static_cast<size_t>(out.Size())) << "a path came twice";
        return names;
    }

    OruTestTempDir temp;
    std::string root;
    OruFilePath savedWorkDir;
};

TEST_F(ReadDirectoryTest, WildcardsInSeveralComponents) {
    std::string base = OruTestPathText(root);
    using Set = std::set<std::string>;
    // Case-insensitive, hidden entries included, directories too.
    EXPECT_EQ(Read(base + "\\logs\\*.txt", base),
              (Set{"\\logs\\a.txt", "\\logs\\B.TXT", "\\logs\\.hidden.txt", "\\logs\\sub.txt"}));
    // "." and ".." are never listed.
    EXPECT_EQ(Read(base + "\\logs\\*", base).size(), 5u);
    EXPECT_EQ(Read(base + "\\logs\\.*", base), (Set{"\\logs\\.hidden.txt"}));
    EXPECT_EQ(Read(base + "\\*\\readme", base),
              (Set{"\\d1\\readme", "\\d3\\readme", "\\.h\\readme"}));
    EXPECT_EQ(Read(base + "\\D*\\*E*", base), (Set{"\\d1\\readme", "\\d3\\readme", "\\d2\\other"}));
    EXPECT_EQ(Read(base + "\\*\\*\\x", base), Set{});
    // Without wildcard: the path itself when it exists.
    EXPECT_EQ(Read(base + "\\d1\\readme", base), (Set{"\\d1\\readme"}));
    EXPECT_EQ(Read(base + "\\d1\\none", base), Set{});
}

TEST_F(ReadDirectoryTest, DriveAndRelativeForms) {
    std::string base = OruTestPathText(root);
    // A drive maps to the root; the results keep the drive text.
    EXPECT_EQ(Read("c:" + base + "\\logs\\c.*", "c:" + base),
              std::set<std::string>{"\\logs\\c.log"});
    // Relative to the working directory, whose separator is then doubled.
    ASSERT_EQ(OruFilePath::SetWorkDir(OruFilePath(root.c_str())), 0);
    savedWorkDir = OruFilePath::GetWorkDir();
    EXPECT_EQ(Read("logs\\A.*", base), std::set<std::string>{"\\\\logs\\a.txt"});
}

TEST_F(ReadDirectoryTest, AppendsWithoutEmptyingTheList) {
    OruListValOruFilePath out;
    out.Append(OruFilePath("kept"));
    OruFilePath((root + "/d*").c_str()).ReadDirectory(out);
    ASSERT_EQ(out.Size(), 4);
    EXPECT_EQ(out[1].ToUTF8(), "kept");
}

// The identity of the working directory, whatever the length of its path.
std::pair<dev_t, ino_t> WorkDirId() {
    struct stat st {};
    EXPECT_EQ(::stat(".", &st), 0);
    return {st.st_dev, st.st_ino};
}

// A working directory deeper than any fixed path buffer (2,048 bytes, then PATH_MAX): reading a
// pattern leaves it where it was, and a relative pattern lists its matches while the full paths
// still fit the system's limit.
TEST_F(ReadDirectoryTest, KeepsAWorkingDirectoryOfAnyPathLength) {
    ASSERT_EQ(::chdir(root.c_str()), 0);
    const std::string step(200, 'd');
    int depth = 0;
    auto descend = [&](size_t length) {
        while (std::filesystem::current_path().string().size() < length) {
            ASSERT_EQ(::mkdir(step.c_str(), 0700), 0);
            ASSERT_EQ(::chdir(step.c_str()), 0);
            ++depth;
        }
        OruTestMakeDirs("sub");
        OruTestWriteFile("sub/x.txt", "x");
    };
    descend(3000);
    const std::string middle = std::filesystem::current_path().string();
    auto before = WorkDirId();
    OruListValOruFilePath out;
    EXPECT_EQ(OruFilePath("sub\\*.txt").ReadDirectory(out), 1);
    EXPECT_EQ(WorkDirId(), before) << "working directory moved";
    ASSERT_EQ(out.Size(), 1);
    EXPECT_EQ(out[1].ToUTF8(), OruTestPathText(middle) + "\\\\sub\\x.txt");

    descend(4200);
    ASSERT_GT(std::filesystem::current_path().string().size(), 4096u);
    before = WorkDirId();
    OruListValOruFilePath deep;
    EXPECT_EQ(OruFilePath("sub\\*").ReadDirectory(deep), 1);
    EXPECT_EQ(WorkDirId(), before) << "working directory moved";
    EXPECT_EQ(OruFilePath("sub\\x.txt").GetFullPath().basename(1).ToUTF8(), "x.txt");
    EXPECT_EQ(WorkDirId(), before) << "working directory moved by GetFullPath";
    // Relative paths still resolve where they did: the file beside us is still there.
    EXPECT_EQ(OruTestReadFile("sub/x.txt"), std::vector<uint8_t>{'x'});

    // The chain is deeper than a path can name: taken down one level at a time.
    for (; depth > 0; --depth) {
        std::filesystem::remove_all("sub");
        ASSERT_EQ(::chdir(".."), 0);
        ASSERT_EQ(::rmdir(step.c_str()), 0);
    }
}
} // namespace
