// The record file reader on arbitrary text: it must report, never crash or read past its data.
#include "OruRecordFile.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<OruRecord::Entry> entries;
    std::map<std::string, int> levels;
    std::ostringstream errors;
    OruRecordFile::Parse(text, entries, levels, errors);
    for (auto& e : entries) {
        std::string again = OruRecordFile::FormatEntry(e); // what was read can be written back
        (void)again;
    }
    return 0;
}
