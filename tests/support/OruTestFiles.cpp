/*
 * Gives tests their disk fixtures, child processes and BMP images. Text writes go through the byte
 * writer, and the BMP builder fills its headers with the same little-endian put functions that
 * tests can use to alter a built file. A failed directory creation or write shows up as a gtest
 * failure, not as a return value.
 */
#include "OruTestFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

OruTestTempDir::OruTestTempDir() {
    // mkdtemp replaces the X characters in place, so it needs this writable copy; _path stays
    // empty when it fails.
    std::string pattern = (std::filesystem::temp_directory_path() / "oru-test-XXXXXX").string();
    if (::mkdtemp(&pattern[0]))
        _path = pattern;
    EXPECT_FALSE(_path.empty()) << "no temporary directory";
}

OruTestTempDir::~OruTestTempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!_path.empty())
        std::filesystem::remove_all(_path, ignored);
}

std::string OruTestPathText(const std::string& systemPath) {
    std::string out = systemPath;
    for (char& c : out)
        if (c == '/')
            c = '\\';
    return out;
}

void OruTestWriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // ASSERT_TRUE leaves only this function; the calling test runs on after a failure.
    ASSERT_TRUE(out.good()) << path;
}

void OruTestWriteFile(const std::string& path, const std::string& text) {
    OruTestWriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> OruTestReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

void OruTestMakeDirs(const std::string& path) { std::filesystem::create_directories(path); }

bool OruTestRun(const std::string& command) { return std::system(command.c_str()) == 0; }

std::string OruTestRunSelf(const std::string& environment, const std::string& filter,
                           int& exitStatus) {
    // The process id is written out because /proc/self, resolved inside the shell, would name the
    // shell's process instead of this program.
    const std::string command = environment + " '/proc/" + std::to_string(::getpid()) +
                                "/exe' --gtest_filter=" + filter + " 2>&1";
    exitStatus = -1;
    std::FILE* child = ::popen(command.c_str(), "r");
    if (!child)
        return std::string();
    std::string out;
    std::array<char, 256> buffer;
    while (std::fgets(buffer.data(), buffer.size(), child))
        out += buffer.data();
    // This is the wait status, not the bare exit code: on Linux, a child exiting with 1 gives 256.
    exitStatus = ::pclose(child);
    return out;
}

void OruTestPut32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    // Lowest byte first: 54 is stored as 36 00 00 00 in hex. An offset past the end makes at()
    // throw.
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
}

void OruTestPut16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value) {
    bytes.at(offset) = static_cast<uint8_t>(value);
    bytes.at(offset + 1) = static_cast<uint8_t>(value >> 8);
}

std::vector<uint8_t> OruTestBmp::Build() const {
    // Bits round up to bytes, then bytes to a multiple of 4: 3 pixels of 24 bits take 9 bytes,
    // padded to 12; 3 pixels of 4 bits take 2, padded to 4.
    size_t rowBytes = (static_cast<size_t>(width) * bits + 7) / 8;
    size_t padded = (rowBytes + 3) / 4 * 4;
    size_t dataOffset = 14 + 40 + palette.size() * 4;
    // The zero fill supplies the header fields not set below and the row padding, and the 4-bit
    // case needs it because it ORs into the bytes.
    std::vector<uint8_t> out(dataOffset + padded * height, 0);
    out[0] = 'B';
    out[1] = 'M';
    OruTestPut32(out, 2, static_cast<uint32_t>(out.size()));
    OruTestPut32(out, 10, static_cast<uint32_t>(dataOffset));
    OruTestPut32(out, 14, 40);
    OruTestPut32(out, 18, static_cast<uint32_t>(width));
    OruTestPut32(out, 22, static_cast<uint32_t>(height));
    OruTestPut16(out, 26, 1);
    OruTestPut16(out, 28, static_cast<uint16_t>(bits));
    OruTestPut32(out, 46, static_cast<uint32_t>(palette.size()));
    for (size_t i = 0; i < palette.size(); ++i)
        OruTestPut32(out, 54 + i * 4, palette[i]);
    for (int row = 0; row < height; ++row) {
        uint8_t* line = &out[dataOffset + padded * (height - 1 - row)];
        for (int x = 0; x < width; ++x) {
            size_t i = static_cast<size_t>(row) * width + x;
            if (bits == 24) {
                line[x * 3] = rgb[i * 3 + 2];
                line[x * 3 + 1] = rgb[i * 3 + 1];
                line[x * 3 + 2] = rgb[i * 3];
            } else if (bits == 8) {
                line[x] = indices[i];
            } else {
                // Two pixels share a byte, the even x in the high half. An index must stay below
                // 16, or an odd pixel would spill into its neighbour's half.
                line[x / 2] |= x % 2 == 0 ? indices[i] << 4 : indices[i];
            }
        }
    }
    return out;
}
