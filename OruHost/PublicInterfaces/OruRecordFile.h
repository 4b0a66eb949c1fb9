// The text form of a record, made to be read and diffed by a person:
//
//   OruRecord 1
//   level OruViewRecordLevel 4
//   entry "OruApplication/OruViewRecorder" "OruOruViewRecorderRecordNotification"
//     trigger "OruApplication/Viewer/List/Manipulator"
//     int 1
//     str 34 "OruApplication/Viewer/List\x00"
//   end
//
// A string is quoted with \\ \" \n \t and \xHH escapes and carries its byte count. The reader is
// strict: an entry that does not parse is reported once on the error stream with its line number
// and left out whole; the entries around it are kept (an "entry" line always starts a new one).
// Nothing is read past the text given.
#pragma once

#include "OruHostExport.h"
#include "OruRecord.h"

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class ORUHOST_API OruRecordFile {
public:
    // Bounds of what one record may hold; larger items are refused as malformed. A line holds
    // room for what the writer makes of the longest strings: an entry line carries two, and a
    // byte may take four characters quoted.
    static constexpr size_t kMaxStringBytes = 1 << 20;
    static constexpr size_t kMaxLineBytes = 8 * kMaxStringBytes + 64;
    static constexpr size_t kMaxItemsPerEntry = 4096;
    static constexpr size_t kMaxEntries = 1 << 20;
    // Problems told one by one; the others are only counted, in one closing line.
    static constexpr size_t kMaxReportedProblems = 100;
    // Read refuses a larger file before reading it.
    static constexpr size_t kMaxFileBytes = size_t(256) << 20;

    // bytes in double quotes, with \\ \" \n \t and \xHH for the other control bytes: the form
    // of a record's strings, and a safe way to show any outside text to a person.
    static std::string Quote(const std::string& bytes);

    static std::string FormatHeader();
    static std::string FormatLevel(const std::string& name, int level);
    static std::string FormatEntry(const OruRecord::Entry& entry);

    // The bounds one reading applies (the fuzz target reaches each with small inputs).
    struct Limits {
        size_t lineBytes;
        size_t stringBytes;
        size_t itemsPerEntry;
        size_t entries;
    };
    static constexpr Limits kLimits{kMaxLineBytes, kMaxStringBytes, kMaxItemsPerEntry, kMaxEntries};

    // Parses text; returns the number of problems reported on errors (0 for a clean record).
    static int Parse(const std::string& text, std::vector<OruRecord::Entry>& entries,
                     std::map<std::string, int>& levels, std::ostream& errors,
                     const Limits& limits = kLimits);
    // Reads a whole file; a file that cannot be read (see ReadText) counts as one problem.
    static int Read(const char* path, std::vector<OruRecord::Entry>& entries,
                    std::map<std::string, int>& levels, std::ostream& errors);

    // The whole content of a regular file of at most maxBytes; false with the reason in why
    // ("is a directory", "is a device or a pipe, not a file", "is larger than ...", the system's
    // error) when it cannot be had. Devices, pipes and oversized files are refused before a byte
    // is read, and opening never waits on a pipe.
    static bool ReadText(const char* path, size_t maxBytes, std::string& text, std::string& why);
};
