// Sorting rows by a column's texts, and reading dates in the host's locale.
#include "OruListViewSort.h"

#include "OruListViewModel.h"
#include "OruLocaleTest.h"
#include "OruTestObjects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Rows named by their text (or by "#n" when texts repeat), with a style per row, in column "C".
class TableModel : public OruListViewModel {
public:
    // A negative style marks a row whose handle is empty. Its text then serves only to fill the
    // table, as TextsOf shows such a row as "null".
    struct Row {
        std::string text;
        int style;
    };
    // The rows are copied, so a test may pass a temporary list. One handle is stored per row, in
    // the same order, because Find goes from a handle to its row by position.
    explicit TableModel(const std::vector<Row>& rows) : _rows(rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            std::string name = rows[i].style < 0 ? "null" : "#" + std::to_string(i);
            _objects.push_back(rows[i].style < 0
                                   ? OruBaseUnknown_var()
                                   : OruAdopt<OruBaseUnknown>(new OruTestObject(name.c_str())));
        }
    }
    int GetItemCount(const OruBaseUnknown_var&) override { return static_cast<int>(_rows.size()); }
    // The range is not clipped: it must lie within GetItemCount. Empty handles are handed out like
    // the others, so the sort has to cope with them.
    HRESULT GetItems(const OruBaseUnknown_var&, int first, int count,
                     OruListValOruBaseUnknown_var& items) override {
        for (int i = first; i < first + count; ++i)
            items.Append(_objects[static_cast<size_t>(i)]);
        return S_OK;
    }
    // Only "C" has texts; a request for another column reads as empty.
    OruUnicodeString GetLabel(const OruBaseUnknown_var& object, const OruString& column) override {
        EXPECT_TRUE(object) << "an empty row handle is not asked for its text";
        return column == "C" ? OruUnicodeString(Find(object).text.c_str()) : OruUnicodeString();
    }
    // An empty handle answers the neutral style 1, so the negative marker in the table never
    // reaches the sort.
    int GetStyle(const OruBaseUnknown_var& object, const OruString&) override {
        return object ? Find(object).style : 1;
    }
    // The texts of rows, or "null" for an empty handle.
    Names TextsOf(const OruListValOruBaseUnknown_var& rows) {
        Names texts;
        for (const OruBaseUnknown_var& row : rows)
            texts.push_back(row ? Find(row).text : "null");
        return texts;
    }

private:
    // Rows are found by handle and not by text, so rows with equal texts stay distinct. An empty
    // handle would match the first empty entry, which is why GetStyle and TextsOf test for it
    // before they call this.
    const Row& Find(const OruBaseUnknown_var& object) {
        for (size_t i = 0; i < _objects.size(); ++i)
            if (_objects[i] == object)
                return _rows[i];
        // Static, because the function returns a reference that must outlive the call. The "?"
        // makes an unknown handle stand out in a failed comparison.
        static const Row none{"?", 1};
        return none;
    }
    // The two vectors run in parallel: _objects[i] is the handle of _rows[i].
    std::vector<Row> _rows;
    std::vector<OruBaseUnknown_var> _objects;
};

// Runs the sort on a small table and gives back the texts, so that cases can be written as plain
// lists. Tests that set no date order expect month before day: "12/31/99" is readable in them.
class ListViewSort : public OruLocaleTest {
protected:
    // The texts in sorted order, and the result code.
    Names Sorted(const std::vector<TableModel::Row>& rows, int direction, HRESULT* hr = nullptr) {
        auto table = OruAdopt(new TableModel(rows));
        OruIListViewModel_var model(OruBaseUnknown_var(table.Get()));
        OruListValOruBaseUnknown_var result;
        // The code is handed out only on request, and the texts are returned whatever it is, since
        // S_FALSE still comes with rows.
        HRESULT r = OruListViewSort::Sort(model, "C", direction, result);
        if (hr)
            *hr = r;
        return table->TextsOf(result);
    }
};

// On the first row a kind counts even with other bits set: kNumber | 0x800 sorts as numbers. When
// the first row has none, the last style other than 1 decides and must equal a kind exactly;
// otherwise the column sorts as text.
constexpr int kNumber = 0x200, kText = 0x100, kDate = 0x80;

TEST_F(ListViewSort, OrdersRowsByTheKindOfTheirCells) {
    struct Case {
        const char* what;
        std::vector<TableModel::Row> rows;
        // Both orders are written out because descending is not ascending reversed: rows that
        // compare equal keep the model's order in both. An empty and an unreadable date, for
        // instance, stay in the order "" and "not a date" either way.
        Names ascending, descending;
    };
    const Case cases[] = {
        {"numbers before other texts",
         {{"10", kNumber}, {"9", 1}, {"abc", 1}},
         {"9", "10", "abc"},
         {"abc", "10", "9"}},
        {"equal numbers keep the model order",
         {{"5", kNumber}, {"5", kNumber}, {"", kNumber}, {"5", kNumber}},
         {"5", "5", "", "5"},
         {"5", "5", "", "5"}},
        {"numbers as %le reads them",
         {{"1e3", kNumber | 0x800}, {"-2.5", 1}, {" 7kg", 1}, {"nan", 1}, {"", 1}},
         {"-2.5", " 7kg", "1e3", "nan", ""},
         {"nan", "", "1e3", " 7kg", "-2.5"}},
        {"texts without case first, lower case before upper",
         {{"banana", kText}, {"Apple", 1}, {"", 1}, {"apple", 1}},
         {"", "apple", "Apple", "banana"},
         {"banana", "Apple", "apple", ""}},
        {"dates, empty and unreadable ones first",
         {{"1/2/05 3:04:05 PM", kDate},
          {"", 1},
          {"12/31/99", 1},
          {"1/2/05 3:04:04 PM", 1},
          {"not a date", 1}},
         {"", "not a date", "12/31/99", "1/2/05 3:04:04 PM", "1/2/05 3:04:05 PM"},
         {"1/2/05 3:04:05 PM", "1/2/05 3:04:04 PM", "12/31/99", "", "not a date"}},
        {"no kind on the first row: the last other style decides, by its whole value",
         {{"10", 1}, {"9", kNumber}, {"abc", 1}},
         {"9", "10", "abc"},
         {"abc", "10", "9"}},
        {"a whole value that is not exactly a kind sorts as text",
         {{"10", 1}, {"9", kNumber | 0x800}, {"abc", 1}},
         {"10", "9", "abc"},
         {"abc", "9", "10"}},
        {"a date style from the bottom",
         {{"2/1/01", 0}, {"1/1/01", kDate}, {"3/1/00", 1}},
         {"3/1/00", "1/1/01", "2/1/01"},
         {"2/1/01", "1/1/01", "3/1/00"}},
        {"an empty row handle reads as an empty text",
         {{"2", kNumber}, {"", -1}, {"1", kNumber}},
         {"1", "2", "null"},
         {"null", "2", "1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sorted(c.rows, 0), c.ascending) << c.what;
        // Direction 0 is ascending and 1 is descending.
        EXPECT_EQ(Sorted(c.rows, 1), c.descending) << c.what;
    }
}

// S_FALSE is a success code, so a caller that needs to know whether sorting took place must
// compare with S_OK. The result is still filled with the single row, or left with none.
TEST_F(ListViewSort, FewerThanTwoRowsAreReturnedUnsorted) {
    HRESULT hr = S_OK;
    EXPECT_EQ(Sorted({{"only", kText}}, 0, &hr), Names{"only"});
    EXPECT_EQ(hr, S_FALSE);
    EXPECT_EQ(Sorted({}, 0, &hr), Names{});
    EXPECT_EQ(hr, S_FALSE);
}

TEST_F(ListViewSort, AnEmptyColumnOrModelFailsAndLeavesTheResult) {
    auto table = OruAdopt(new TableModel({{"b", kText}, {"a", kText}}));
    OruIListViewModel_var model(OruBaseUnknown_var(table.Get())), none;
    // The list starts with one entry so that a failed call that cleared it would be noticed.
    OruListValOruBaseUnknown_var result{OruAdopt<OruBaseUnknown>(new OruTestObject("kept"))};
    EXPECT_EQ(OruListViewSort::Sort(model, "", 0, result), E_FAIL);
    EXPECT_EQ(OruListViewSort::Sort(none, "C", 0, result), E_FAIL);
    ASSERT_EQ(result.Size(), 1);
    EXPECT_EQ(OruTestName(result[1]), "kept");
    EXPECT_EQ(OruListViewSort::Sort(model, "C", 0, result), S_OK); // replaces what it held
    EXPECT_EQ(table->TextsOf(result), (Names{"a", "b"}));
}

// Dates ------------------------------------------------------------------------------------------

std::string Show(const OruTime& t) {
    // An invalid time gets a word of its own, so the tables below can expect a failed parse like
    // any other result.
    return t.IsValid() ? t.Format("%Y-%m-%d %H:%M:%S").ToUTF8() : "none";
}

// Two-digit years turn at 60: "60" is 1960 and "59" is 2059. PM adds 12 to the hour except at 12,
// so 3 PM is 15 and 12 PM stays 12. A day or month that cannot exist makes the whole time invalid
// instead of rolling over, as 2/29/2001 shows.
TEST_F(ListViewSort, ParseDateReadsTheLocaleOrder) {
    struct Case {
        const char* order;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"MDY", "12/31/99", "1999-12-31 00:00:00"},
        {"MDY", "1/2/05 3:04:05 PM", "2005-01-02 15:04:05"},
        {"MDY", "1/2/05 12:04:05 PM", "2005-01-02 12:04:05"},
        {"MDY", "1/2/05 12:04 am", "2005-01-02 00:04:00"}, // 12 AM is midnight
        {"MDY", "FEB 3, 2005", "2005-02-03 00:00:00"},
        {"MDY", "sept-9-1960 23.59", "1960-09-09 23:59:00"},
        {"MDY", "1/2/60", "1960-01-02 00:00:00"},
        {"MDY", "1/2/59", "2059-01-02 00:00:00"},
        {"MDY", "2/29/2000", "2000-02-29 00:00:00"},
        {"MDY", "2/29/2001", "none"},
        {"MDY", "13/1/2000", "none"},
        {"MDY", "", "none"},
        {"MDY", "abc", "none"},
        {"MDY", "/5/2000", "none"}, // an empty month token names no month
        {"MDY", "99999999999/1/2000", "none"},
        {"MDY", "1/1/2000 99999999999 PM", "2000-01-01 12:00:00"}, // unreadable hour: 0
        {"MDY", "1/2/05 13:00 PM", "none"},
        {"DMY", "31/12/99", "1999-12-31 00:00:00"},
        {"DMY", "2/1/05 3:04:05 PM", "2005-01-02 15:04:05"},
        {"DMY", "3 FEB 2005", "2005-02-03 00:00:00"},
        {"DMY", "12/31/99", "none"},
        {"YMD", "2005/1/2 3:04:05", "2005-01-02 03:04:05"},
    };
    for (const Case& c : cases) {
        // The order must be set before each parse, since the same text depends on it: "12/31/99"
        // is a date under MDY and none under DMY.
        SetDateOrder(c.order);
        EXPECT_EQ(Show(OruListViewSort::ParseDate(OruUnicodeString(c.text))), c.expected)
            << c.order << " " << c.text;
    }
}

// The last two texts tell the orders apart. Day first they are 2 January and 1 February; month
// first they would be 1 February and 2 January and change places.
TEST_F(ListViewSort, DatesSortInTheDayMonthYearLocale) {
    SetDateOrder("DMY");
    EXPECT_EQ(Sorted({{"2/1/05", kDate}, {"31/12/99", kDate}, {"1/2/05", kDate}}, 0),
              (Names{"31/12/99", "2/1/05", "1/2/05"}));
}

// The positions count from 0, and the arguments go day, month, year whatever the locale's order.
// They start at -1 because 0 is a real position: under MDY the month is at 0, the day at 1 and the
// year at 2.
TEST_F(ListViewSort, GetLocalDateFindsThePositionsOfTheShortDate) {
    struct Case {
        const char* order;
        int day, month, year;
    };
    const Case cases[] = {{"MDY", 1, 0, 2}, {"DMY", 0, 1, 2}, {"YMD", 2, 1, 0}};
    for (const Case& c : cases) {
        SetDateOrder(c.order);
        int day = -1, month = -1, year = -1;
        OruListViewSort::GetLocalDate(day, month, year);
        EXPECT_EQ(day, c.day) << c.order;
        EXPECT_EQ(month, c.month) << c.order;
        EXPECT_EQ(year, c.year) << c.order;
    }
}

// The text must be the start of a name, and the first month that fits wins: "MA" gives March, not
// May. A text longer than the name fails, and the empty text needs its own refusal because it is
// the start of every name.
TEST_F(ListViewSort, ConvertMonthMatchesTheStartOfTheLocaleNames) {
    const std::pair<const char*, int> english[] = {
        {"FEB", 2},       {"JAN", 1}, {"MA", 3}, {"DECEMBER", 12},
        {"DECEMBERS", 0}, {"", 0},    {"X", 0},  {"feb", 0}}; // names are expected upper case
    for (const auto& c : english)
        EXPECT_EQ(OruListViewSort::ConvertMonth(OruUnicodeString(c.first)), c.second) << c.first;
    SetMonthNames("janvier,février,mars,avril,mai,juin,juillet,août,septembre,octobre,novembre,"
                  "décembre");
    // The locale's names are given in lower case, yet "FÉV" matches, so the comparison has to
    // handle the case of accented letters too.
    EXPECT_EQ(OruListViewSort::ConvertMonth(OruUnicodeString("FÉV")), 2);
    EXPECT_EQ(OruListViewSort::ConvertMonth(OruUnicodeString("FEB")), 0);
    // Month names and date order are separate settings. With the month still expected first,
    // "août" stands where the day belongs; the same text is read once the order is DMY.
    EXPECT_EQ(Show(OruListViewSort::ParseDate(OruUnicodeString("3 août 2005"))), "none");
    SetDateOrder("DMY");
    EXPECT_EQ(Show(OruListViewSort::ParseDate(OruUnicodeString("3 août 2005"))),
              "2005-08-03 00:00:00");
}

// The test has to know letters beyond ASCII: é counts as one, or "août" would be split at its
// accent. The multiplication sign 0xD7 sits among the accented Latin letters and is still a
// separator, so a plain range check would not do.
TEST_F(ListViewSort, SeparatorsAreWhatIsNeitherLetterNorDigit) {
    const std::pair<OruUnicodeChar, int> cases[] = {
        {U'/', 1}, {U' ', 1}, {U':', 1}, {U',', 1}, {U'-', 1}, {0xA0, 1}, {0x2013, 1},
        {0xD7, 1}, {U'a', 0}, {U'Z', 0}, {U'5', 0}, {0xE9, 0}, {0x416, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(OruListViewSort::IsSeparator(c.first), c.second) << std::hex << c.first;
}

} // namespace
