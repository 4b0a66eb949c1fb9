// The record's text form: what is written reads back the same, and a reader that meets a bad
// entry reports its line, leaves it out and keeps the others.
#include "OruRecordFile.h"

#include "OruTestFiles.h"
#include "OruTestObjects.h"
#include "OruTestSavingCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// The tests read the items back by position, so the order here matters: Items()[0] is the int and
// Items()[1] the counted string. The trigger stays empty unless a test sets it.
OruRecord::Entry MakeEntry(const char* path, int value, const std::string& bytes) {
    OruRecord::Entry e;
    e.commandPath = path;
    e.notification = "OruTestNotification";
    e.marshal.PutInt(value);
    e.marshal.PutCountedString(bytes.data(), static_cast<int>(bytes.size()));
    return e;
}

TEST(RecordFile, WhatIsWrittenReadsBackByteForByte) {
    // The length is given so that the literal's 25 characters are taken as they are. The zero
    // byte, DEL and the two UTF-8 bytes of é follow, which makes 25 + 1 + 3 = 29, the count
    // expected on the "str" line below.
    std::string awkward("quote\" back\\ tab\t nl\n nul", 25);
    awkward.push_back('\0');
    awkward += "\x7f\xc3\xa9";
    OruRecord::Entry triggered = MakeEntry("App/A b", -7, awkward);
    // Only this entry gets a trigger. The second has none and must read back with an empty one, so
    // both forms of an entry pass through the same text.
    triggered.trigger = "App/Viewer/View/Manipulator";
    std::string text = OruRecordFile::FormatHeader() +
                       OruRecordFile::FormatLevel("OruViewRecordLevel", 4) +
                       OruRecordFile::FormatEntry(triggered) +
                       OruRecordFile::FormatEntry(MakeEntry("App/B", 2147483647, ""));
    std::vector<OruRecord::Entry> entries;
    std::map<std::string, int> levels;
    std::ostringstream errors;
    // Parse returns the number of problems it met, so 0 means that the whole text was accepted.
    // The ASSERTs stop the test before it indexes entries that are not there.
    ASSERT_EQ(OruRecordFile::Parse(text, entries, levels, errors), 0) << errors.str();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].commandPath, "App/A b");
    EXPECT_EQ(entries[0].trigger, "App/Viewer/View/Manipulator");
    EXPECT_TRUE(entries[1].trigger.empty());
    EXPECT_EQ(entries[0].marshal.Items()[0].value, -7);
    EXPECT_EQ(entries[0].marshal.Items()[1].bytes, awkward);
    // 2147483647 is the largest 32-bit int and must pass; the table of bad entries below holds the
    // value one higher, which must not.
    EXPECT_EQ(entries[1].marshal.Items()[0].value, 2147483647);
    EXPECT_EQ(levels.at("OruViewRecordLevel"), 4);
    // One line per item: a person can read and diff it.
    EXPECT_NE(text.find("  str 29 \"quote\\\" back\\\\ tab\\t nl\\n nul\\x00\\x7F\xc3\xa9\"\n"),
              std::string::npos)
        << text;
}

// Every string the reader takes, the writer writes in a form the reader takes back, however many
// of its bytes need escaping; one byte more is refused, never cut.
TEST(RecordFile, TheLongestStringsReadBackFromWhatTheWriterMakes) {
    // A control byte such as 0x01 is written as a four-character escape, so the text of each
    // string is about four times as long as the string. A reader that held the limit against the
    // escaped text instead of the decoded bytes would fail here.
    const std::string longest(OruRecordFile::kMaxStringBytes, '\x01');
    OruRecord::Entry entry = MakeEntry("App/A", 1, longest);
    entry.commandPath = longest;
    entry.notification = longest;
    std::vector<OruRecord::Entry> entries;
    std::map<std::string, int> levels;
    std::ostringstream errors;
    std::string text = OruRecordFile::FormatHeader() + OruRecordFile::FormatEntry(entry);
    // Only the first 200 characters of the problems are printed on failure, since the strings
    // involved can be very long.
    ASSERT_EQ(OruRecordFile::Parse(text, entries, levels, errors), 0)
        << errors.str().substr(0, 200);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].commandPath, longest);
    EXPECT_EQ(entries[0].notification, longest);
    EXPECT_EQ(entries[0].marshal.Items()[1].bytes, longest);

    // Only the path grows past the limit, while the notification and the item still sit exactly on
    // it. The single problem must therefore name the command path.
    entry.commandPath += 'x';
    // Emptied first, so that the check for no entries speaks for the second parse alone.
    entries.clear();
    std::ostringstream refused;
    text = OruRecordFile::FormatHeader() + OruRecordFile::FormatEntry(entry);
    EXPECT_EQ(OruRecordFile::Parse(text, entries, levels, refused), 1);
    EXPECT_TRUE(entries.empty());
    EXPECT_NE(refused.str().find("the command path: a string is too long"), std::string::npos)
        << refused.str().substr(0, 200);
}

struct BadCase {
    const char* what;
    const char* body; // after the header, before a good final entry
    int line;         // the line the problem is reported on
};

class RecordFileRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(RecordFileRejects, ABadEntryIsLeftOutAndTheNextOneKept) {
    const BadCase& c = GetParam();
    // The good entry directly follows the body. Where a body lacks its "end", the reader meets
    // this "entry" line while the faulty entry is still open and has to start afresh from it.
    std::string text =
        std::string("OruRecord 1\n") + c.body + "entry \"App/Good\" \"N\"\n  int 1\nend\n";
    std::vector<OruRecord::Entry> entries;
    std::map<std::string, int> levels;
    std::ostringstream errors;
    // At least one problem is asked for, not an exact number; the exact count per entry is checked
    // in a test of its own further down.
    EXPECT_GE(OruRecordFile::Parse(text, entries, levels, errors), 1);
    ASSERT_EQ(entries.size(), 1u) << errors.str();
    EXPECT_EQ(entries[0].commandPath, "App/Good");
    EXPECT_NE(errors.str().find("record line " + std::to_string(c.line) + ":"), std::string::npos)
        << errors.str();
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordFileRejects,
    ::testing::Values(
        BadCase{"unclosed string", "entry \"App/A\" \"N\"\n  str 3 \"abc\nend\n", 3},
        BadCase{"count mismatch", "entry \"App/A\" \"N\"\n  str 9 \"abc\"\nend\n", 3},
        BadCase{"huge count", "entry \"App/A\" \"N\"\n  str 99999999999 \"abc\"\nend\n", 3},
        BadCase{"int overflow", "entry \"App/A\" \"N\"\n  int 2147483648\nend\n", 3},
        BadCase{"bad escape", "entry \"App/A\" \"N\"\n  str 1 \"\\q\"\nend\n", 3},
        BadCase{"bad hex", "entry \"App/A\" \"N\"\n  str 1 \"\\xZ1\"\nend\n", 3},
        BadCase{"unknown item", "entry \"App/A\" \"N\"\n  float 1.5\nend\n", 3},
        BadCase{"not closed", "entry \"App/A\" \"N\"\n  int 1\n", 4},
        BadCase{"unquoted path", "entry App/A \"N\"\n  int 1\nend\n", 2},
        BadCase{"stray line", "hello\n", 2},
        BadCase{"late trigger", "entry \"App/A\" \"N\"\n  int 1\n  trigger \"App/M\"\nend\n", 4},
        BadCase{"bad level", "level \"L\" x\n", 2},
        BadCase{"fault then no end", "entry \"App/A\" \"N\"\n  float 1\n  int 2\n", 3},
        BadCase{"bad header then no end", "entry App/A \"N\"\n  int 2\n", 2}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
        // GoogleTest takes no spaces in the name of a parameterised test, so "bad hex" becomes
        // "bad_hex". The texts in the table must stay distinct, because names within a suite may
        // not repeat.
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });

TEST(RecordFile, NoRecordAtAllIsRefusedAndATruncatedOneKeepsItsWholeEntries) {
    std::vector<OruRecord::Entry> entries;
    std::map<std::string, int> levels;
    std::ostringstream errors;
    EXPECT_EQ(OruRecordFile::Parse("", entries, levels, errors), 1);
    // A wrong first line ends the reading. The well-formed entry after it is neither kept nor
    // reported, so the count is 1 here too.
    EXPECT_EQ(
        OruRecordFile::Parse("Something else\nentry \"A\" \"N\"\nend\n", entries, levels, errors),
        1);
    EXPECT_TRUE(entries.empty());
    std::string whole =
        "OruRecord 1\nentry \"A\" \"N\"\n  int 1\nend\nentry \"B\" \"N\"\n  str 5 \"abcde\"\nend\n";
    // The header with its newline is 12 characters, so each cut leaves it whole and falls
    // somewhere in the entries. The number of problems varies with the cut and is not checked.
    // What counts is that B never appears without its item, as it would if an entry were stored
    // before its "end" was read.
    for (size_t cut = 12; cut < whole.size(); ++cut) {
        entries.clear();
        OruRecordFile::Parse(whole.substr(0, cut), entries, levels, errors);
        for (auto& e : entries)
            EXPECT_TRUE(e.commandPath == "A" ||
                        (e.commandPath == "B" && e.marshal.Items().size() == 1))
                << cut;
    }
}

// Each entry left out is told once, on the line of its fault, naming the line it starts on; the
// "entry" line after a faulty entry without "end" starts a new entry that is kept.
TEST(RecordFile, EveryEntryLeftOutIsToldOnceAndTheNextOneIsKept) {
    // D has no items at all and still counts as a whole entry.
    std::string text = "OruRecord 1\n"
                       "entry \"A\" \"N\"\n  float 1\n  int 1\n"       // lines 2-4: faulty, no end
                       "entry \"B\" \"N\"\n  int 1\nend\n"             // lines 5-7: good
                       "entry \"C\" \"N\"\n  int x\n  str 1 \"\\q\"\n" // lines 8-10: two faults
                       "entry \"D\" \"N\"\nend\n";                     // lines 11-12: good
    std::vector<OruRecord::Entry> entries;
    std::map<std::string, int> levels;
    std::ostringstream errors;
    EXPECT_EQ(OruRecordFile::Parse(text, entries, levels, errors), 2) << errors.str();
    ASSERT_EQ(entries.size(), 2u) << errors.str();
    EXPECT_EQ(entries[0].commandPath, "B");
    EXPECT_EQ(entries[1].commandPath, "D");
    EXPECT_EQ(errors.str(), "record line 3: \"trigger\", \"int\", \"str\" or \"end\" expected; the "
                            "entry of line 2 is left out\n"
                            "record line 9: a malformed int; the entry of line 8 is left out\n");
}

// Garbage is not told line by line past the first hundred problems: one line counts the rest.
TEST(RecordFile, PastAHundredProblemsOnlyTheirCountIsTold) {
    std::string text = "OruRecord 1\n";
    for (int i = 0; i < 250; ++i)
        text += "garbage\n";
    text += "entry \"Good\" \"N\"\nend\n";
    std::vector<OruRecord::Entry> entries;
    std::map<std::string, int> levels;
    std::ostringstream errors;
    // The return value counts all 250 problems, shown or not, and the entry after them is still
    // read.
    EXPECT_EQ(OruRecordFile::Parse(text, entries, levels, errors), 250);
    EXPECT_EQ(entries.size(), 1u);
    std::string told = errors.str();
    // One hundred problem lines and the closing count make 101 newlines; 250 - 100 leaves the 150
    // that the last line speaks of.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 101) << told;
    EXPECT_NE(told.find("record line 101: "), std::string::npos);
    EXPECT_EQ(told.find("record line 102: "), std::string::npos);
    EXPECT_NE(told.find("record: 150 more problems not shown\n"), std::string::npos) << told;
}

// Outside bytes never reach the error stream raw: they are quoted as the record quotes strings.
TEST(RecordFile, ProblemsQuoteTheBytesTheyShow) {
    std::vector<OruRecord::Entry> entries;
    std::map<std::string, int> levels;
    std::ostringstream errors;
    // The length of 21 is needed because of the zero byte: built from the bare literal, the string
    // would end before the "m". ESC followed by "[2J" clears the screen on many terminals, so the
    // message must carry it in escaped form.
    EXPECT_EQ(OruRecordFile::Parse(std::string("OruRecord 1\nbo\x1B[2J\0m\n", 21), entries, levels,
                                   errors),
              1);
    EXPECT_EQ(errors.str(), "record line 2: \"entry\" or \"level\" expected, found "
                            "\"bo\\x1B[2J\\x00m\"\n");
}

class RecordFileCapture : public OruCommandTest {};

// A record that cannot be written is refused at the start, not lost silently.
TEST_F(RecordFileCapture, ACaptureOnAFullDeviceFails) {
    OruRecord* record = OruRecord::GetMain();
    // On Linux /dev/full can be opened, but writing to it fails with "no space left". The start
    // can only notice this by really putting something out; checking the open alone would let the
    // capture begin.
    EXPECT_EQ(record->StartCaptureToFile("/dev/full"), E_FAIL);
    EXPECT_FALSE(record->IsCapture());
    // Stop is also accepted when no capture is running.
    EXPECT_EQ(record->Stop(), S_OK);
}

TEST_F(RecordFileCapture, ACaptureToAFileReplaysFromIt) {
    OruTestTempDir dir;
    const std::string path = dir / "capture.orurecord";
    auto* command = new OruTestSavingCommand(root, "Saver");
    OruRecord* record = OruRecord::GetMain();
    ASSERT_EQ(record->StartCaptureToFile(path.c_str()), S_OK);
    // The level is set after the capture has started and must still reach the file, since the
    // replay below reads it from there.
    record->SetSoftwareRecordLevel("Level", 3);
    command->value = 11;
    record->SaveState(command, OruGetSharedNotification("N"));
    record->Stop();
    // Cleared so that the 11 found at the end can only come from the file; level starts at 0 for
    // the same reason.
    command->value = 0;
    // The capture is stopped before its file is opened for replay, so that the replay meets a
    // finished record.
    ASSERT_EQ(record->StartReplayFromFile(path.c_str()), S_OK);
    int level = 0;
    EXPECT_EQ(record->GetSoftwareRecordLevel("Level", level), S_OK);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(record->RestoreState(command, OruGetSharedNotification("N")), S_OK);
    EXPECT_EQ(command->value, 11);
    record->Stop();
    EXPECT_EQ(record->StartReplayFromFile((path + ".missing").c_str()), E_FAIL);
}

} // namespace
