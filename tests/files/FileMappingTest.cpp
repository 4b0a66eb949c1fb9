/*
 * Checks a file mapping against real files in a temporary directory: write views that create and
 * grow a file, read views, refusals, moves, and files that change under an open view. A test
 * builds its path through the fixture, opens a view, works on the buffer and then compares it with
 * the file's bytes, read separately by the test helpers. Written bytes are looked for on disk only
 * after Close, since closing is the step that must bring a write view to its file.
 */
#include "OruFileMapping.h"
#include "OruTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <thread>
#include <type_traits>

namespace {
static_assert(!std::is_copy_constructible<OruFileMapping>::value, "one owner per view");
static_assert(!std::is_copy_assignable<OruFileMapping>::value, "one owner per view");

class FileMappingTest : public ::testing::Test {
protected:
    // Accepts "/" inside the name, as in "d/missing-dir", because building an OruFilePath turns it
    // into the separator that class uses.
    OruFilePath Path(const char* name) const { return OruFilePath((temp / name).c_str()); }
    OruTestTempDir temp;
};

TEST_F(FileMappingTest, WriteResizeCloseAndReadBack) {
    OruFileMapping mapping;
    ASSERT_EQ(mapping.OpenWrite(Path("new.bin"), 100), S_OK);
    EXPECT_EQ(std::filesystem::file_size(temp / "new.bin"), 100u);
    ASSERT_NE(mapping.GetBuffer(), nullptr);
    // The values run from 1 to 100, so no written byte can be mistaken for the zeros that Resize
    // adds.
    for (int i = 0; i < 100; ++i)
        mapping.GetBuffer()[i] = static_cast<uint8_t>(i + 1);

    // After growing, the buffer is asked for again through GetBuffer; nothing here promises that a
    // pointer taken before Resize stays valid.
    ASSERT_EQ(mapping.Resize(200), S_OK);
    EXPECT_EQ(std::filesystem::file_size(temp / "new.bin"), 200u);
    EXPECT_EQ(mapping.GetSize(), 200);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(mapping.GetBuffer()[i], i + 1) << "byte " << i;
    // Offset 150 lies in the added range 100..199, which must read as zero.
    EXPECT_EQ(mapping.GetBuffer()[150], 0);

    EXPECT_EQ(mapping.Close(), S_OK);
    // A second Close has nothing left to do and still succeeds. The buffer is gone afterwards but
    // the size stays at 200, so GetSize cannot tell whether a view is open.
    EXPECT_EQ(mapping.Close(), S_OK);
    EXPECT_EQ(mapping.GetBuffer(), nullptr);
    EXPECT_EQ(mapping.GetSize(), 200);

    std::vector<uint8_t> bytes = OruTestReadFile(temp / "new.bin");
    ASSERT_EQ(bytes.size(), 200u);
    EXPECT_EQ(bytes[99], 100);

    // A last argument of 0 takes the whole file. The constructor returns no HRESULT, so a null
    // buffer is the sign that opening failed.
    OruFileMapping reader(Path("new.bin"), 0, 0);
    ASSERT_NE(reader.GetBuffer(), nullptr);
    EXPECT_EQ(reader.GetSize(), 200);
    EXPECT_EQ(std::memcmp(reader.GetBuffer(), bytes.data(), bytes.size()), 0);
    EXPECT_TRUE(reader.IsEqual(Path("new.bin")));
}

TEST_F(FileMappingTest, OpenWriteWithoutSizeTakesTheFileSize) {
    OruTestWriteFile(temp / "f", std::string(10, 'a'));
    OruFileMapping mapping;
    ASSERT_EQ(mapping.OpenWrite(Path("f"), 0), S_OK);
    EXPECT_EQ(mapping.GetSize(), 10);
    mapping.GetBuffer()[0] = 'b';
    mapping.Close();
    EXPECT_EQ(OruTestReadFile(temp / "f")[0], 'b');
}

TEST_F(FileMappingTest, FailuresLeaveNoView) {
    OruTestWriteFile(temp / "empty", std::string());
    OruTestWriteFile(temp / "small", std::string(10, 'a'));
    OruFileMapping mapping;
    EXPECT_EQ(mapping.OpenRead(Path("empty")), E_FAIL);
    EXPECT_EQ(mapping.GetBuffer(), nullptr);
    EXPECT_EQ(mapping.OpenRead(Path("missing")), E_FAIL);
    EXPECT_TRUE(mapping.IsEqual(Path("missing"))); // the path is taken even on failure
    // Size 0 means "take the file's size", and a file that did not exist has none to offer, so
    // there is nothing to map.
    EXPECT_EQ(mapping.OpenWrite(Path("created-empty"), 0), E_FAIL);
    EXPECT_EQ(mapping.OpenWrite(Path("d/missing-dir"), 10), E_FAIL);
    EXPECT_EQ(mapping.OpenWrite(Path("neg"), -5), E_FAIL);
    // A read view larger than its file would fault when touched: refused.
    OruFileMapping tooLarge(Path("small"), 0, 4096 * 4);
    EXPECT_EQ(tooLarge.GetBuffer(), nullptr);
    OruFileMapping exact(Path("small"), 0, 10);
    EXPECT_NE(exact.GetBuffer(), nullptr);
}

TEST_F(FileMappingTest, AMoveHandsTheViewOver) {
    OruTestWriteFile(temp / "f", std::string(10, 'a'));
    OruFileMapping first;
    ASSERT_EQ(first.OpenRead(Path("f")), S_OK);
    // The address is kept to show that a move passes on the very same view instead of opening a
    // second one.
    uint8_t* view = first.GetBuffer();
    OruFileMapping second(std::move(first));
    EXPECT_EQ(second.GetBuffer(), view);
    EXPECT_EQ(first.GetBuffer(), nullptr); // NOLINT: the moved-from object is checked on purpose
    OruFileMapping third;
    third = std::move(second);
    EXPECT_EQ(third.GetBuffer(), view);
    EXPECT_EQ(second.GetBuffer(), nullptr); // NOLINT
    EXPECT_EQ(third.GetBuffer()[9], 'a');
}

// Another thread shrinks and rewrites a file while it is mapped: the view keeps the bytes it was
// opened with, and touching it never faults (a view of the file's own pages would die of SIGBUS).
TEST_F(FileMappingTest, AViewOutlivesItsFileShrinkingOrBeingRewritten) {
    const size_t size = 64 * 1024;
    OruTestWriteFile(temp / "shrinks", std::string(size, 'a'));
    OruFileMapping reader;
    ASSERT_EQ(reader.OpenRead(Path("shrinks")), S_OK);
    OruFileMapping writer;
    ASSERT_EQ(writer.OpenWrite(Path("written"), static_cast<int>(size)), S_OK);
    // Joining at once means the files are already cut to 0 bytes when the checks start, so the
    // result does not depend on timing.
    std::thread([&] {
        std::filesystem::resize_file(temp / "shrinks", 0);
        std::filesystem::resize_file(temp / "written", 0);
    }).join();
    EXPECT_EQ(std::string(reader.GetBuffer(), reader.GetBuffer() + size), std::string(size, 'a'));
    std::thread([&] { OruTestWriteFile(temp / "shrinks", std::string(10, 'b')); }).join();
    EXPECT_EQ(reader.GetBuffer()[size - 1], 'a');
    EXPECT_EQ(reader.GetBuffer()[0], 'a');

    // A write view is still whole and reaches the file when closed.
    std::fill(writer.GetBuffer(), writer.GetBuffer() + size, 'w');
    // The file on disk has 0 bytes at this point, so Close has to bring back its full length of
    // 65536 as well as the content.
    EXPECT_EQ(writer.Close(), S_OK);
    EXPECT_EQ(OruTestReadFile(temp / "written"), std::vector<uint8_t>(size, 'w'));
    // Opened again, the view is the file as it is now.
    ASSERT_EQ(reader.OpenRead(Path("shrinks")), S_OK);
    EXPECT_EQ(reader.GetSize(), 10);
    EXPECT_EQ(reader.GetBuffer()[9], 'b');
}
} // namespace
