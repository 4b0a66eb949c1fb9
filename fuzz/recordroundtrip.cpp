// Records written then read: entries and levels built from the input (any bytes in any string,
// any int, within the reader's bounds) are written with the record's writer, and the text read
// back must give them unchanged, with no problem reported.
#include "OruFuzzRecord.h"
#include "OruRecordFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {
std::string Bytes(FuzzedDataProvider& in) { return in.ConsumeRandomLengthString(4096); }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    std::map<std::string, int> levels;
    std::vector<OruRecord::Entry> entries;
    std::string text = OruRecordFile::FormatHeader();
    while (in.remaining_bytes() > 0 && entries.size() < 64) {
        if (in.ConsumeIntegralInRange(0, 7) == 0) {
            std::string name = Bytes(in);
            int level = in.ConsumeIntegral<int>();
            levels[name] = level; // the last one written for a name is the one read
            text += OruRecordFile::FormatLevel(name, level);
            continue;
        }
        OruRecord::Entry entry;
        entry.commandPath = Bytes(in);
        entry.notification = Bytes(in);
        if (in.ConsumeBool())
            entry.trigger = Bytes(in);
        const size_t items = in.ConsumeIntegralInRange<size_t>(0, 40);
        for (size_t i = 0; i < items && in.remaining_bytes() > 0; ++i) {
            if (in.ConsumeBool()) {
                entry.marshal.PutInt(in.ConsumeIntegral<int>());
            } else {
                std::string bytes = Bytes(in);
                entry.marshal.PutCountedString(bytes.data(), static_cast<int>(bytes.size()));
            }
        }
        text += OruRecordFile::FormatEntry(entry);
        entries.push_back(std::move(entry));
    }

    std::vector<OruRecord::Entry> read;
    std::map<std::string, int> readLevels;
    std::ostringstream errors;
    if (OruRecordFile::Parse(text, read, readLevels, errors) != 0 || readLevels != levels ||
        !OruFuzzSameEntries(read, entries))
        std::abort();
    return 0;
}
