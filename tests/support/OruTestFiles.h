// Files for tests: a temporary directory removed with its content, whole-file reads and writes,
// a BMP builder, and the path text of the library ("\" separators) for a system path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class OruTestTempDir {
public:
    OruTestTempDir();
    ~OruTestTempDir();
    OruTestTempDir(const OruTestTempDir&) = delete;
    OruTestTempDir& operator=(const OruTestTempDir&) = delete;

    // The directory as the system names it ("/tmp/oru-test-XXXXXX").
    const std::string& Path() const { return _path; }
    // Path() joined with relative (system form).
    std::string operator/(const std::string& relative) const { return _path + "/" + relative; }

private:
    std::string _path;
};

// The library's form of a system path: "/" becomes "\".
std::string OruTestPathText(const std::string& systemPath);

void OruTestWriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
void OruTestWriteFile(const std::string& path, const std::string& text);
std::vector<uint8_t> OruTestReadFile(const std::string& path);
// Creates the directory and its missing parents.
void OruTestMakeDirs(const std::string& path);

// Runs a shell command; true when it exits with 0.
bool OruTestRun(const std::string& command);
// Runs this test program again in a new process, with the environment assignments of
// environment ("A='x' B=y") and only the tests of filter; gives what it wrote (standard output
// and error) and sets exitStatus (-1 when it could not be started).
std::string OruTestRunSelf(const std::string& environment, const std::string& filter,
                           int& exitStatus);

// A BMP file image: 14-byte file header, 40-byte info header, palette, rows (bottom row first,
// each padded to 4 bytes). rgb holds width × height pixels of 3 bytes, rows from the top; with
// 8 or 4 bits, indices holds one palette index per pixel instead.
struct OruTestBmp {
    int width = 0;
    int height = 0;
    int bits = 24;
    std::vector<uint8_t> rgb;
    std::vector<uint8_t> indices;
    std::vector<uint32_t> palette; // 0x00RRGGBB
    std::vector<uint8_t> Build() const;
};

// Little-endian field writes into a built file, for malformed variants.
void OruTestPut32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value);
void OruTestPut16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value);
