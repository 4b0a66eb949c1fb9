/*
 * Writes and reads the text form of a record. The Format functions give the header, level and
 * entry lines that OruRecord appends during capture; Read loads a whole file with ReadText and
 * hands it to Parse, which rebuilds entries and levels. Quote and Unquote are counterparts, so
 * arbitrary bytes survive on a single line. Parse goes on after most faults: it reports them,
 * leaves out the entry or line concerned and returns the number of problems, so a damaged record
 * still gives its good parts.
 */
#include "OruRecordFile.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The line parsers work on views of the text: a record is read without copying its lines.
using Line = std::string_view;

// Reads a quoted string at line[pos]; advances pos past the closing quote.
bool Unquote(Line line, size_t& pos, std::string& out, std::string& why, size_t maxBytes) {
    out.clear();
    if (pos >= line.size() || line[pos] != '"') {
        why = "a quoted string was expected";
        return false;
    }
    // The increment has two jobs: first it steps over the opening quote, later over the last
    // character of each escape.
    for (++pos; pos < line.size(); ++pos) {
        // The plain run up to the next quote or escape, in one piece.
        size_t run = pos;
        while (run < line.size() && line[run] != '"' && line[run] != '\\')
            ++run;
        out.append(line.data() + pos, run - pos);
        pos = run;
        // The limit is on decoded bytes, and exactly maxBytes are still allowed. Bytes added by an
        // escape are checked on the next round.
        if (pos >= line.size() || out.size() > maxBytes)
            break;
        if (line[pos] == '"') {
            ++pos;
            return true;
        }
        if (++pos >= line.size())
            break;
        switch (line[pos]) {
        case '\\':
            out.push_back('\\');
            break;
        case '"':
            out.push_back('"');
            break;
        case 'n':
            out.push_back('\n');
            break;
        case 't':
            out.push_back('\t');
            break;
        case 'x': {
            // pos is on the 'x', and both digits are checked against the end of the line. For \x41
            // the byte is 4 * 16 + 1 = 65; pos then moves to the second digit, and the loop steps
            // past it.
            int hi = pos + 1 < line.size() ? HexDigit(line[pos + 1]) : -1;
            int lo = pos + 2 < line.size() ? HexDigit(line[pos + 2]) : -1;
            if (hi < 0 || lo < 0) {
                why = "a bad \\x escape";
                return false;
            }
            out.push_back(static_cast<char>(hi * 16 + lo));
            pos += 2;
            break;
        }
        default:
            why = "an unknown escape";
            return false;
        }
    }
    why = out.size() > maxBytes ? "a string is too long" : "a string is not closed";
    return false;
}

void SkipSpaces(Line line, size_t& pos) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
}

// The word is a view into the line and lives no longer than its text. False means that only blanks
// were left.
bool ReadWord(Line line, size_t& pos, Line& word) {
    SkipSpaces(line, pos);
    size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t')
        ++pos;
    word = line.substr(start, pos - start);
    return !word.empty();
}

// A decimal integer word within [min, max]: an optional sign, then digits only.
bool ReadInt(Line line, size_t& pos, long long min, long long max, long long& value) {
    Line word;
    if (!ReadWord(line, pos, word))
        return false;
    // from_chars takes a minus but no plus, so a plus is removed here: "+5" reads as 5. "+-5"
    // keeps its plus and is refused.
    if (word.size() > 1 && word[0] == '+' && word[1] != '-')
        word.remove_prefix(1);
    long long v = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
    // from_chars stops at the first character that does not fit, so "12x" gives 12 without an
    // error; comparing end with the end of the word refuses it.
    if (error != std::errc() || end != word.data() + word.size() || v < min || v > max)
        return false;
    value = v;
    return true;
}

// pos is a copy, so asking does not move the caller's position.
bool AtLineEnd(Line line, size_t pos) {
    SkipSpaces(line, pos);
    return pos == line.size();
}

} // namespace

std::string OruRecordFile::Quote(const std::string& bytes) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "\"";
    // Unsigned, so bytes from 0x80 up are not taken for control characters and UTF-8 text passes
    // unchanged. A byte 0x1F becomes \x1F.
    for (unsigned char c : bytes) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string OruRecordFile::FormatHeader() { return "OruRecord 1\n"; }

std::string OruRecordFile::FormatLevel(const std::string& name, int level) {
    return "level " + Quote(name) + " " + std::to_string(level) + "\n";
}

// The order is the one Parse insists on: trigger first, then the items, then "end". The count of a
// str line is that of the raw bytes, not of the quoted text: "ab" from PutString is written as str
// 3 "ab\x00".
std::string OruRecordFile::FormatEntry(const OruRecord::Entry& entry) {
    std::string out = "entry " + Quote(entry.commandPath) + " " + Quote(entry.notification) + "\n";
    if (!entry.trigger.empty())
        out += "  trigger " + Quote(entry.trigger) + "\n";
    for (const auto& item : entry.marshal.Items()) {
        if (item.kind == OruMarshal::Item::Int)
            out += "  int " + std::to_string(item.value) + "\n";
        else
            out += "  str " + std::to_string(item.bytes.size()) + " " + Quote(item.bytes) + "\n";
    }
    return out + "end\n";
}

int OruRecordFile::Parse(const std::string& text, std::vector<OruRecord::Entry>& entries,
                         std::map<std::string, int>& levels, std::ostream& errors,
                         const Limits& limits) {
    int problems = 0;
    size_t lineNo = 0;
    size_t start = 0;
    bool headerSeen = false;
    // The parser is either between entries or inside one. entryBad marks an entry with a fault:
    // its remaining lines are passed over and it is not added at its "end".
    bool inEntry = false, entryBad = false;
    size_t entryLine = 0;
    OruRecord::Entry current;
    std::vector<OruMarshal::Item> items;

    // Past kMaxReportedProblems only the count grows; the total is told at the end.
    auto report = [&](size_t at, const std::string& what) {
        if (++problems <= static_cast<int>(kMaxReportedProblems))
            errors << "record line " << at << ": " << what << "\n";
    };
    // Each return of Parse goes through here. With a cap of 20 and 25 problems, it adds that 5
    // more were not shown and returns 25.
    auto tellRefused = [&] {
        if (problems > static_cast<int>(kMaxReportedProblems))
            errors << "record: " << problems - static_cast<int>(kMaxReportedProblems)
                   << " more problems not shown\n";
        return problems;
    };
    auto badEntry = [&](const std::string& what) {
        // Only the first fault of an entry is reported and counted; those after it are often mere
        // consequences.
        if (!entryBad)
            report(lineNo,
                   what + "; the entry of line " + std::to_string(entryLine) + " is left out");
        entryBad = true;
    };

    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        ++lineNo;
        // Measured before anything is parsed, and the whole line is passed over. Inside an entry
        // this spoils the entry, since one of its items may be lost.
        if (end - start > limits.lineBytes) {
            if (inEntry)
                badEntry("a line is too long");
            else
                report(lineNo, "a line is too long");
            start = end + 1;
            continue;
        }
        const size_t lineStart = start;
        Line line(text.data() + start, end - start);
        start = end + 1;
        // Accepts lines that end in CR LF.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        size_t pos = 0;
        Line word;
        if (!ReadWord(line, pos, word))
            continue; // blank line
        if (!headerSeen) {
            long long version = 0;
            if (word != "OruRecord" || !ReadInt(line, pos, 1, 1, version) ||
                !AtLineEnd(line, pos)) {
                report(lineNo, "not a record (\"OruRecord 1\" expected)");
                // Without the right header no other line is tried, so neither entries nor levels
                // are filled.
                return tellRefused();
            }
            headerSeen = true;
            continue;
        }
        if (!inEntry) {
            if (word == "level") {
                std::string name;
                long long level = 0;
                SkipSpaces(line, pos);
                std::string why;
                // The readers run from left to right and each leaves pos where the next one
                // starts, so their order is the syntax of the line. When a name comes twice, the
                // last level holds.
                if (!Unquote(line, pos, name, why, limits.stringBytes) ||
                    !ReadInt(line, pos, INT32_MIN, INT32_MAX, level) || !AtLineEnd(line, pos))
                    report(lineNo, "a malformed level line");
                else
                    levels[name] = static_cast<int>(level);
            } else if (word == "entry") {
                inEntry = true;
                entryBad = false;
                entryLine = lineNo;
                items.clear();
                current = OruRecord::Entry();
                std::string why;
                SkipSpaces(line, pos);
                if (!Unquote(line, pos, current.commandPath, why, limits.stringBytes)) {
                    badEntry("the command path: " + why);
                    continue;
                }
                SkipSpaces(line, pos);
                // Unquote sets why only when it fails, so an empty why means the string was good
                // and something follows it.
                if (!Unquote(line, pos, current.notification, why, limits.stringBytes) ||
                    !AtLineEnd(line, pos))
                    badEntry("the notification name: " + (why.empty() ? "extra text" : why));
            } else {
                report(lineNo, "\"entry\" or \"level\" expected, found " +
                                   Quote(std::string(word.substr(0, 40))));
            }
            continue;
        }
        // Inside an entry.
        if (word == "end") {
            inEntry = false;
            if (!entryBad) {
                // Checked when an entry is complete. Reading ends here, so later level lines are
                // not read either, but what was gathered so far is kept.
                if (entries.size() >= limits.entries) {
                    report(lineNo, "too many entries; the rest is left out");
                    return tellRefused();
                }
                current.marshal.SetItems(std::move(items));
                entries.push_back(std::move(current));
            }
            items.clear();
            continue;
        }
        if (word == "entry" || word == "level") {
            // This line starts something new, also after a fault in the entry: read it again
            // outside the entry, so the entry it starts is kept.
            badEntry("the entry is not closed by \"end\"");
            inEntry = false;
            // Going back to the start of the line makes the loop count it a second time, hence the
            // decrement of lineNo.
            start = lineStart;
            --lineNo;
            continue;
        }
        // This comes after the tests for "end", "entry" and "level", so that a faulty entry can
        // still be left.
        if (entryBad)
            continue;
        if (items.size() >= limits.itemsPerEntry) {
            badEntry("an entry holds too many items");
            continue;
        }
        if (word == "trigger") {
            std::string why;
            SkipSpaces(line, pos);
            if (!items.empty() || !current.trigger.empty())
                badEntry("a trigger comes first in an entry, once");
            else if (!Unquote(line, pos, current.trigger, why, limits.stringBytes) ||
                     !AtLineEnd(line, pos))
                badEntry("a malformed trigger: " + (why.empty() ? "extra text" : why));
        } else if (word == "int") {
            long long v = 0;
            if (!ReadInt(line, pos, INT32_MIN, INT32_MAX, v) || !AtLineEnd(line, pos))
                badEntry("a malformed int");
            else
                items.push_back(OruMarshal::Item{OruMarshal::Item::Int, static_cast<int>(v), {}});
        } else if (word == "str") {
            long long count = 0;
            std::string bytes, why;
            // The upper bound also keeps the reserve below within limits, whatever count the line
            // claims.
            if (!ReadInt(line, pos, 0, static_cast<long long>(limits.stringBytes), count)) {
                badEntry("a malformed string count");
                continue;
            }
            SkipSpaces(line, pos);
            bytes.reserve(static_cast<size_t>(count));
            if (!Unquote(line, pos, bytes, why, limits.stringBytes) || !AtLineEnd(line, pos)) {
                // The decoded length must equal the count, so a string that was cut or edited by
                // hand is noticed: str 3 "ab" holds 2 bytes and spoils the entry.
                badEntry("a malformed string: " + (why.empty() ? "extra text" : why));
            } else if (bytes.size() != static_cast<size_t>(count)) {
                badEntry("a string holds " + std::to_string(bytes.size()) + " bytes, not the " +
                         std::to_string(count) + " it claims");
            } else {
                items.push_back(OruMarshal::Item{OruMarshal::Item::Bytes, static_cast<int>(count),
                                                 std::move(bytes)});
            }
        } else {
            badEntry("\"trigger\", \"int\", \"str\" or \"end\" expected");
        }
    }
    // Reached with text that is empty or has only blank or overlong lines, as other lines settle
    // the header question in the loop.
    if (!headerSeen)
        report(lineNo, "an empty record");
    else if (inEntry)
        badEntry("the record ends inside an entry");
    return tellRefused();
}

// A file that cannot be read counts as one problem and leaves entries and levels as they were,
// which StartReplayFromFile takes as failure.
int OruRecordFile::Read(const char* path, std::vector<OruRecord::Entry>& entries,
                        std::map<std::string, int>& levels, std::ostream& errors) {
    std::string text, why;
    if (!ReadText(path, kMaxFileBytes, text, why)) {
        errors << "record " << Quote(path ? path : "") << ": " << why << "\n";
        return 1;
    }
    return Parse(text, entries, levels, errors);
}

bool OruRecordFile::ReadText(const char* path, size_t maxBytes, std::string& text,
                             std::string& why) {
    text.clear();
    if (!path || !*path) {
        why = "no file named";
        return false;
    }
    // Non-blocking, so that opening a pipe does not wait for a writer; checked on the open file.
    int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat st;
    bool ok = false;
    // Asks about the open descriptor, not the path, so the answer holds for the very file that is
    // read below, even if the name is given to another one meanwhile.
    if (::fstat(fd, &st) != 0)
        why = std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
        why = "is a directory";
    else if (!S_ISREG(st.st_mode))
        why = "is a device or a pipe, not a file";
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        why = "is larger than " + std::to_string(maxBytes >> 20) + " MiB";
    else
        ok = true;
    if (ok)
        text.reserve(static_cast<size_t>(st.st_size));
    // Read to the end, but never more than maxBytes: the file may grow meanwhile.
    char buffer[65536];
    while (ok) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before it gave data; nothing is lost by reading again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            why = std::strerror(errno);
            ok = false;
        } else if (n == 0) {
            break;
        } else if (text.size() + static_cast<size_t>(n) > maxBytes) {
            // The shift turns bytes into whole MiB: 67108864 >> 20 is 64.
            why = "is larger than " + std::to_string(maxBytes >> 20) + " MiB";
            ok = false;
        } else {
            text.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    // A caller gets the whole file or nothing, not the part read before an error.
    if (!ok)
        text.clear();
    return ok;
}
