// The record file reader on arbitrary text: it must report, never crash or read past its data;
// the entries it keeps write back to a text that reads to the same entries, with no problem; and
// reading the same bytes from a file gives what parsing them gives.
//
// An input starting with "\xFF" and four bytes reads the rest under small bounds those bytes
// give, so that small inputs reach every bound: line length, string length, items per entry and
// entries per record. Other inputs read under the record's own bounds.
#include "OruFuzzRecord.h"
#include "OruRecordFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// The reader through a file: an anonymous in-memory file named by its descriptor.
void CheckFileRead(const std::string& text, const std::vector<OruRecord::Entry>& parsed,
                   int problems) {
    static int fd = ::memfd_create("fuzz-recordfile", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
        return;
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    std::vector<OruRecord::Entry> entries;
    std::map<std::string, int> levels;
    std::ostringstream errors;
    if (OruRecordFile::Read(path.c_str(), entries, levels, errors) != problems ||
        entries.size() != parsed.size())
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OruRecordFile::Limits limits = OruRecordFile::kLimits;
    std::string text(reinterpret_cast<const char*>(data), size);
    if (size >= 5 && data[0] == 0xFF) {
        limits = {16 + size_t(data[1]) * 4, data[2], size_t(data[3] % 32), size_t(data[4] % 64)};
        text.erase(0, 5);
    }
    std::vector<OruRecord::Entry> entries;
    std::map<std::string, int> levels;
    std::ostringstream errors;
    int problems = OruRecordFile::Parse(text, entries, levels, errors, limits);
    if (problems < 0 || (problems == 0) != errors.str().empty() || entries.size() > limits.entries)
        std::abort();
    for (const auto& e : entries)
        if (e.marshal.Items().size() > limits.itemsPerEntry ||
            e.commandPath.size() > limits.stringBytes)
            std::abort();
    if (limits.entries == OruRecordFile::kMaxEntries)
        CheckFileRead(text, entries, problems);

    // What was kept writes back to a clean record holding the same entries and levels, read under
    // the record's own bounds.
    std::string again = OruRecordFile::FormatHeader();
    for (const auto& level : levels)
        again += OruRecordFile::FormatLevel(level.first, level.second);
    for (const auto& e : entries)
        again += OruRecordFile::FormatEntry(e);
    std::vector<OruRecord::Entry> reread;
    std::map<std::string, int> relevels;
    std::ostringstream reerrors;
    if (OruRecordFile::Parse(again, reread, relevels, reerrors) != 0 || relevels != levels ||
        !OruFuzzSameEntries(reread, entries))
        std::abort();
    return 0;
}
