/*
 * Makes up the contents of a table from each row's id, with no stored rows. Mix hashes the id,
 * Pick and DatePartsOf cut column values out of the hash, and Label, Icon, Style and SortKey
 * derive their answers from those same values, so what is shown and what is sorted agree. SortKey
 * turns a value into an unsigned number that stands for its place in the column's order, and
 * KeyBits tells how many bits that number needs.
 */
#include "OruSampleCells.h"

#include "OruTime.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
struct ColumnInfo {
    const char* name;
    const char* title;
    int width;
};
// Row c describes column c: the accessors index by column number and ColumnOf returns the row, so
// the order must match the column constants that the switches below use.
const ColumnInfo kColumns[OruSampleCells::ColumnCount] = {
    {"Name", "Name", 120},         {"Type", "Type", 110},         {"Size", "Size", 80},
    {"Weight", "Weight (kg)", 90}, {"Modified", "Modified", 150}, {"Status", "Status", 90},
    {"Owner", "Owner", 80},        {"Revision", "Revision", 70}};

// TypeOf picks one of 5, so the lengths of this table and its icon table are tied to that count;
// statuses and owners are tied likewise to 5 and 8.
const char* const kTypes[] = {"Part", "Assembly", "Drawing", "Document", "Specification"};
// The icon of each type, in the same order.
const char* const kTypeIcons[] = {"I_SamplePart", "I_SampleAssembly", "I_SampleDrawing",
                                  "I_SampleDocument", "I_SampleChecklist"};
const char* const kStatuses[] = {"In Work", "Released", "Frozen", "Review", "Obsolete"};
// Colour bits of the statuses: yellow, green, blue, strong (dark yellow), red.
const int kStatusColours[] = {0x08, 0x02, 0x10, 0x20, 0x04};
const char* const kOwners[] = {"alice", "Bob", "carol", "Dave", "erin", "Frank", "grace", "Heidi"};

constexpr int kTextStyle = 0x100, kNumberStyle = 0x200, kDateStyle = 0x80;
constexpr int kRightAligned = 0x800, kIconIndented = 0x2000000;
constexpr uint64_t kNotANumberKey = 1000000; // above every weight in cents

// Unsigned arithmetic wraps and nothing random enters, so an id keeps its values from run to run,
// while neighbouring ids get unlike ones.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The shift selects which hash bits a column uses, so that the columns of one row vary separately.
// The modulo is taken unsigned, so the result lies in 0 to count - 1 even for a negative id.
int Pick(int id, int shift, int count) {
    return static_cast<int>((Mix(static_cast<uint64_t>(id)) >> shift) %
                            static_cast<uint64_t>(count));
}

// The place of each word in the order the host sorts texts.
template <size_t N> std::vector<int> RanksOf(const char* const (&words)[N]) {
    std::vector<int> order(N);
    for (size_t i = 0; i < N; ++i)
        order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return OruUnicodeString(words[a]).SortCompare(OruUnicodeString(words[b])) < 0;
    });
    // ranks is the inverse of order, giving each word its place: if "Part" sorts fourth, ranks[0]
    // is 3.
    std::vector<int> ranks(N);
    for (size_t r = 0; r < N; ++r)
        ranks[static_cast<size_t>(order[r])] = static_cast<int>(r);
    return ranks;
}

// The word tables as host strings, decoded once: labels and icons are asked for every cell drawn.
template <size_t N> std::vector<OruUnicodeString> Decode(const char* const (&words)[N]) {
    return std::vector<OruUnicodeString>(words, words + N);
}
struct DecodedWords {
    std::vector<OruUnicodeString> types, typeIcons, statuses, owners;
};
// Filled at the first call and kept for the later ones.
const DecodedWords& Decoded() {
    static const DecodedWords words{Decode(kTypes), Decode(kTypeIcons), Decode(kStatuses),
                                    Decode(kOwners)};
    return words;
}

int TypeOf(int id) { return Pick(id, 0, 5); }
int SizeOf(int id) { return Pick(id, 8, 10000000); }
bool HasWeight(int id) { return id % 97 != 13; }
int WeightCentsOf(int id) { return Pick(id, 32, 1000000); }
int StatusOf(int id) { return Pick(id, 40, 5); }
// Runs from 0 to 233: letter index 2 and digit index 3 give 21, which Label writes as "C.4".
int RevisionOf(int id) { return Pick(id, 48, 26) * 9 + Pick(id, 56, 9); } // letter, digit - 1

struct DateParts {
    int year, month, day, hour, minute;
};

DateParts DatePartsOf(int id) {
    // The xor gives the date a hash of its own, apart from the one Pick uses.
    uint64_t h = Mix(static_cast<uint64_t>(id) ^ 0x5DEECE66Dull);
    DateParts t;
    t.year = 1995 + static_cast<int>(h % 30);
    t.month = 1 + static_cast<int>((h >> 8) % 12);
    // Needs year and month set first: the day is kept within the length of that month.
    t.day = 1 + static_cast<int>((h >> 16) %
                                 static_cast<uint64_t>(OruTime::DaysInMonth(t.year, t.month)));
    t.hour = static_cast<int>((h >> 24) % 24);
    t.minute = static_cast<int>((h >> 32) % 60);
    return t;
}

OruTime DateOf(int id) {
    DateParts t = DatePartsOf(id);
    return OruTime(t.year, t.month, t.day, t.hour, t.minute);
}
} // namespace

const char* OruSampleCells::ColumnName(int column) {
    return column >= 0 && column < ColumnCount ? kColumns[column].name : "";
}
const char* OruSampleCells::ColumnTitle(int column) {
    return column >= 0 && column < ColumnCount ? kColumns[column].title : "";
}
int OruSampleCells::ColumnWidth(int column) {
    return column >= 0 && column < ColumnCount ? kColumns[column].width : 0;
}

// Compares the names, not the titles: "Weight" is found, "Weight (kg)" gives -1.
int OruSampleCells::ColumnOf(const OruString& name) {
    // Asked several times for every cell drawn: compared as std::string, length first.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const ColumnInfo& c : kColumns)
            all.emplace_back(c.name);
        return all;
    }();
    for (int c = 0; c < ColumnCount; ++c)
        if (name.Std() == names[static_cast<size_t>(c)])
            return c;
    return -1;
}

int OruSampleCells::OwnerOf(int id) { return Pick(id, 44, 8); }

OruUnicodeString OruSampleCells::Label(int column, int id, int nameDigits) {
    // Built without format calls: a list asks for every shown cell at each frame.
    OruUnicodeString out;
    switch (column) {
    case Name:
        // A negative id cast to unsigned would print as a huge number, so it goes through the
        // formatter instead. Otherwise id 42 with 6 digits gives "Item 000042".
        if (id < 0 || nameDigits < 0)
            return OruUnicodeString(OruString::Format("Item %0*d", nameDigits, id));
        out.Reserve(5 + std::max(nameDigits, 10));
        out += U"Item ";
        out.AppendDecimal(static_cast<unsigned>(id), nameDigits);
        return out;
    case Type:
        return Decoded().types[static_cast<size_t>(TypeOf(id))];
    case Size:
        out.AppendDecimal(static_cast<unsigned>(SizeOf(id)), 1);
        return out;
    case Weight:
        if (!HasWeight(id))
            return OruUnicodeString("n/a");
        out.Reserve(16);
        // 12305 cents give "123.05"; the two-digit minimum below keeps the zero.
        out.AppendDecimal(static_cast<unsigned>(WeightCentsOf(id) / 100), 1);
        out += U'.';
        out.AppendDecimal(static_cast<unsigned>(WeightCentsOf(id) % 100), 2);
        return out;
    case Modified:
        return DateOf(id).Format("%x %I:%M %p");
    case Status:
        return Decoded().statuses[static_cast<size_t>(StatusOf(id))];
    case Owner:
        return Decoded().owners[static_cast<size_t>(OwnerOf(id))];
    case Revision:
        out += static_cast<char32_t>(U'A' + RevisionOf(id) / 9);
        out += U'.';
        out.AppendDecimal(static_cast<unsigned>(RevisionOf(id) % 9 + 1), 1);
        return out;
    default:
        return OruUnicodeString();
    }
}

OruUnicodeString OruSampleCells::Icon(int column, int id) {
    if (column != Type)
        return OruUnicodeString();
    return Decoded().typeIcons[static_cast<size_t>(TypeOf(id))];
}

int OruSampleCells::Style(int column, int id) {
    switch (column) {
    case Type:
        return kTextStyle | kIconIndented;
    case Size:
    case Weight:
        return kNumberStyle | kRightAligned;
    case Modified:
        return kDateStyle;
    case Status:
        // The colour table runs parallel to kStatuses: status 1, "Released", gets 0x02.
        return kTextStyle | kStatusColours[StatusOf(id)];
    default:
        return kTextStyle;
    }
}

uint64_t OruSampleCells::SortKey(int column, int id) {
    // The ranks are computed once, at the first call for whichever column. Keys compare only
    // within one column.
    static const std::vector<int> typeRanks = RanksOf(kTypes);
    static const std::vector<int> statusRanks = RanksOf(kStatuses);
    static const std::vector<int> ownerRanks = RanksOf(kOwners);
    switch (column) {
    case Name: // fixed-width digits: the text order is the id order
        return static_cast<uint64_t>(id);
    case Type:
        return static_cast<uint64_t>(typeRanks[static_cast<size_t>(TypeOf(id))]);
    case Size:
        return static_cast<uint64_t>(SizeOf(id));
    case Weight: // texts that are no number come after the numbers
        return HasWeight(id) ? static_cast<uint64_t>(WeightCentsOf(id)) : kNotANumberKey;
    case Modified: { // minutes in calendar order
        DateParts t = DatePartsOf(id);
        // Each month is given 31 days, so the numbers leave gaps but keep calendar order.
        uint64_t days =
            (static_cast<uint64_t>(t.year) * 12 + static_cast<uint64_t>(t.month - 1)) * 31 +
            static_cast<uint64_t>(t.day - 1);
        return (days * 24 + static_cast<uint64_t>(t.hour)) * 60 + static_cast<uint64_t>(t.minute);
    }
    case Status:
        return static_cast<uint64_t>(statusRanks[static_cast<size_t>(StatusOf(id))]);
    case Owner:
        return static_cast<uint64_t>(ownerRanks[static_cast<size_t>(OwnerOf(id))]);
    case Revision:
        return static_cast<uint64_t>(RevisionOf(id));
    default:
        return 0;
    }
}

// Each width must hold the column's largest key: 24 bits take sizes up to 9999999 and ids up to
// 16777215, 20 bits take kNotANumberKey, and 31 bits take the last minute of 2024, 1084751999.
// Ranks reach 7 at most and revisions 233, so 8 bits do for them.
int OruSampleCells::KeyBits(int column) {
    switch (column) {
    case Name:
    case Size:
        return 24;
    case Weight:
        return 20;
    case Modified:
        return 31;
    default:
        return 8;
    }
}
