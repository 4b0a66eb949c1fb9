/*
 * Sorts the rows under one parent of a list view's model by the labels of one column, as text,
 * numbers or dates. The rows' styles pick the kind, each label is read once into a key, and a
 * stable sort orders indices from which the result is rebuilt. The column and model in use sit in
 * two static fields that LabelOf reads, so a session object must set them before the first label
 * is read. Date labels are cut into tokens whose places follow the locale's short date.
 */
#include "OruListViewSort.h"

#include "OruGuard.h"
#include "OruLocale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <numeric>
#include <utility>
#include <vector>

OruString OruListViewSort::_ColumnName;
OruIObjectViewModel_var OruListViewSort::_OVM;

// Holds the class fields for one sort and puts the previous ones back at its end, also when a
// model's answer throws or sorts again from inside the sort.
class OruListViewSortSession {
public:
    OruListViewSortSession(const OruString& column, const OruIObjectViewModel_var& model)
        : _column(OruListViewSort::_ColumnName), _model(OruListViewSort::_OVM) {
        OruListViewSort::_ColumnName = column;
        OruListViewSort::_OVM = model;
    }
    ~OruListViewSortSession() {
        OruListViewSort::_ColumnName = std::move(_column);
        // After the swap _model holds the model of the sort that is ending, and goes with the
        // session.
        OruListViewSort::_OVM.Swap(_model);
    }
    // A copy would put the previous values back a second time.
    OruListViewSortSession(const OruListViewSortSession&) = delete;
    OruListViewSortSession& operator=(const OruListViewSortSession&) = delete;

private:
    OruString _column;
    OruIObjectViewModel_var _model;
};

namespace {
// KindOf tests these as bits on the first row and as whole values on the rows after it.
constexpr int kDateStyle = 0x80, kTextStyle = 0x100, kNumberStyle = 0x200;
enum class Kind { Text, Number, Date };

// A number as "%le" reads it, in the C locale whatever the process's locale is. NaN counts as
// no number, so that the order stays consistent.
bool ReadNumber(const OruUnicodeString& text, double& value) {
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    std::string utf8 = text.ToUTF8();
    char* end = nullptr;
    value = strtod_l(utf8.c_str(), &end, cLocale);
    // Text after the number is ignored, so "12.5 mm" reads as 12.5; an end still at the start
    // means nothing was read.
    return end != utf8.c_str() && !std::isnan(value);
}

// The leading decimal digits of a token as "%d" reads them; 0 when there are none or too many.
int ReadTokenNumber(const OruUnicodeString& token) {
    // "31ST" gives 31 and "MAR" gives 0, which ParseDate takes as the cue to try a month name.
    long long value = 0;
    int i = 0;
    for (; i < token.GetLengthInChar() && token[i] >= U'0' && token[i] <= U'9'; ++i) {
        value = value * 10 + (token[i] - U'0');
        // Checked at each digit, so value cannot overflow however long the token is.
        if (value > INT32_MAX)
            return 0;
    }
    return static_cast<int>(value);
}

// One row's sort key, read once per row.
struct RowKey {
    OruUnicodeString text;
    double number = 0;
    bool isNumber = false;
    OruTime date;
};

int Compare(Kind kind, const RowKey& a, const RowKey& b) {
    switch (kind) {
    case Kind::Number:
        if (a.isNumber && b.isNumber)
            return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
        // A row with a number comes before one without, and two without are equal. The caller's
        // sign turns this round for a descending sort.
        return a.isNumber == b.isNumber ? 0 : a.isNumber ? -1 : 1;
    case Kind::Date:
        return a.date.Compare(b.date);
    default:
        if (a.text.IsEmpty() && b.text.IsEmpty())
            return 0;
        return a.text.SortCompare(b.text);
    }
}

Kind KindOf(OruIObjectViewModel* model, const OruListValOruBaseUnknown_var& rows,
            const OruString& column) {
    // Needs at least one row; Sort returns before this call when there are fewer than two. The
    // bits are tested in the order date, text, number, so a style with both 0x80 and 0x200 sorts
    // as dates.
    int style = model->GetStyle(rows[1], column);
    if (style & kDateStyle)
        return Kind::Date;
    if (style & kTextStyle)
        return Kind::Text;
    if (style & kNumberStyle)
        return Kind::Number;
    // No kind on the first row: the last row (from the bottom) with a style other than 1 decides,
    // by its whole value.
    for (int i = rows.Size(); i >= 2; --i) {
        int s = model->GetStyle(rows[i], column);
        if (s != 1) {
            style = s;
            break;
        }
    }
    // When the other rows all have style 1, style is still the first row's, which has none of the
    // three bits, and the kind is Text.
    return style == kDateStyle ? Kind::Date : style == kNumberStyle ? Kind::Number : Kind::Text;
}

// Empty labels are passed over, but an empty first label makes the answer false as soon as a label
// with text follows.
bool AllNonEmptyEqualFirst(const std::vector<RowKey>& keys) {
    for (const RowKey& key : keys)
        if (!key.text.IsEmpty() && key.text != keys.front().text)
            return false;
    return true;
}
} // namespace

OruUnicodeString OruListViewSort::LabelOf(const OruBaseUnknown_var& row) {
    return row && _OVM ? _OVM->GetLabel(row, _ColumnName) : OruUnicodeString();
}

HRESULT OruListViewSort::Sort(OruIListViewModel_var& model, const OruString& column, int direction,
                              OruListValOruBaseUnknown_var& result) {
    OruBaseUnknown_var parent;
    return Sort(model, column, parent, direction, result);
}

// Fills result with the parent's rows in sorted order. Fewer than two rows give S_FALSE with
// result holding what the model returned; a missing model or empty column gives E_FAIL with result
// untouched.
HRESULT OruListViewSort::Sort(OruIListViewModel_var& model, const OruString& column,
                              OruBaseUnknown_var& parent, int direction,
                              OruListValOruBaseUnknown_var& result) {
    return OruGuarded([&]() -> HRESULT {
        if (!model || column.IsEmpty())
            return E_FAIL;
        result.RemoveAll();
        model->GetItems(parent, 0, model->GetItemCount(parent), result);
        if (result.Size() < 2)
            return S_FALSE;
        OruIObjectViewModel_var cells(model);
        if (!cells)
            return E_FAIL;
        OruListViewSortSession session(column, cells);

        Kind kind = KindOf(cells, result, column);
        std::vector<RowKey> keys(static_cast<size_t>(result.Size()));
        for (int i = 1; i <= result.Size(); ++i) {
            RowKey& key = keys[static_cast<size_t>(i - 1)];
            key.text = LabelOf(result[i]);
            if (kind == Kind::Number)
                key.isNumber = ReadNumber(key.text, key.number);
            else if (kind == Kind::Date)
                key.date = ParseDate(key.text);
        }
        // The rows stay in model order here. With "5", "", "5" a sort would move the empty row to
        // the end; this return leaves it in the middle.
        if (kind == Kind::Number && AllNonEmptyEqualFirst(keys))
            return S_OK;

        // Indices are sorted instead of rows, so the keys stay where they are. Keys 30, 10, 20
        // ascending give the order 1, 2, 0, which is rows 2, 3, 1 in the 1-based list.
        std::vector<int> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        // Zero sorts ascending, any other value descending. The sign is applied to the comparison
        // rather than by reversing the result, so equal rows keep their model order both ways.
        int sign = direction == 0 ? 1 : -1;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return sign *
                       Compare(kind, keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]) <
                   0;
        });
        OruListValOruBaseUnknown_var sorted;
        sorted.Reserve(result.Size());
        for (int index : order)
            sorted.Append(result[index + 1]);
        result.Std().swap(sorted.Std());
        return S_OK;
    });
}

// Dates ------------------------------------------------------------------------------------------

int OruListViewSort::IsSeparator(OruUnicodeChar c) {
    bool digit = c >= U'0' && c <= U'9';
    bool asciiLetter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    // Beyond ASCII: the letters of Latin-1 and every other character except the punctuation and
    // space blocks, so that month names of other scripts stay whole.
    bool otherLetter = (c >= 0xC0 && c != 0xD7 && c != 0xF7 && !(c >= 0x2000 && c <= 0x206F) &&
                        !(c >= 0x3000 && c <= 0x303F) && c != 0xFEFF && c != 0xFFFD);
    return digit || asciiLetter || otherLetter ? 0 : 1;
}

// Finds the places of day, month and year by formatting a date whose three parts cannot be
// confused. "12/31/00" gives month 0, day 1, year 2. A part that is not recognised leaves the
// caller's value, so the caller must set defaults first.
void OruListViewSort::GetLocalDate(int& dayPosition, int& monthPosition, int& yearPosition) {
    OruUnicodeString text = OruTime(2000, 12, 31).Format("%x");
    int part = 0;
    for (int start = 0; part < 3 && start <= text.GetLengthInChar(); ++part) {
        int slash = text.Search(OruUnicodeString("/"), start);
        int end = slash < 0 ? text.GetLengthInChar() : slash;
        std::string piece = text.SubString(start, end - start).ToUTF8();
        if (piece == "31")
            dayPosition = part;
        else if (piece == "12")
            monthPosition = part;
        else if (piece == "2000" || piece == "00")
            yearPosition = part;
        if (slash < 0)
            break;
        start = slash + 1;
    }
}

// Returns 1 to 12, or 0 for no match. The name must be in upper case, like the table. Any leading
// part matches and the first month wins: with English names "MAR" gives 3, and so does "MA".
int OruListViewSort::ConvertMonth(const OruUnicodeString& name) {
    static std::vector<OruUnicodeString> months;
    static unsigned revision = 0;
    if (name.IsEmpty())
        return 0;
    // The table follows the locale: made on first use and again after a change of its settings.
    unsigned current = OruLocale::GetRevision();
    if (months.empty() || revision != current) {
        // Built aside and swapped in when complete, so a failure on the way leaves the earlier
        // table and revision in place.
        std::vector<OruUnicodeString> table;
        for (int m = 1; m <= 12; ++m)
            table.push_back(OruTime(2000, m, 1).Format("%B").ToUpper());
        months.swap(table);
        revision = current;
    }
    for (size_t m = 0; m < months.size(); ++m)
        if (months[m].Left(name.GetLengthInChar()) == name &&
            name.GetLengthInChar() <= months[m].GetLengthInChar())
            return static_cast<int>(m) + 1;
    return 0;
}

OruTime OruListViewSort::ParseDate(const OruUnicodeString& text) {
    if (text.IsEmpty())
        return OruTime();
    std::vector<OruUnicodeString> tokens;
    int n = text.GetLengthInChar(), i = 0;
    // A leading separator stands for an empty first field, so that in "/5/2000" the 5 stays the
    // second token. Later runs of separators count as one.
    if (IsSeparator(text[0]))
        tokens.emplace_back();
    while (i < n && tokens.size() < 6) {
        while (i < n && IsSeparator(text[i]))
            ++i;
        int start = i;
        while (i < n && !IsSeparator(text[i]))
            ++i;
        if (i > start)
            tokens.push_back(text.SubString(start, i - start).ToUpper());
    }
    // A place beyond the tokens gives an empty string, which reads as 0; a date without a time
    // thus gets 00:00:00.
    auto token = [&](int position) {
        return position >= 0 && position < static_cast<int>(tokens.size())
                   ? tokens[static_cast<size_t>(position)]
                   : OruUnicodeString();
    };

    int dayPosition = 1, monthPosition = 0, yearPosition = 2;
    GetLocalDate(dayPosition, monthPosition, yearPosition);
    int day = ReadTokenNumber(token(dayPosition));
    int month = ReadTokenNumber(token(monthPosition));
    if (month == 0)
        month = ConvertMonth(token(monthPosition));
    int year = ReadTokenNumber(token(yearPosition));
    // Two-digit years fall in 1960 to 2059: 59 becomes 2059 and 60 becomes 1960. A missing year
    // reads as 0 and becomes 2000.
    if (year < 100)
        year += year < 60 ? 2000 : 1900;

    // The time follows the three date tokens. In "12/31/00 1:30 PM" the sixth token is "PM", which
    // reads as 0 seconds.
    int hour = ReadTokenNumber(token(3));
    int minute = ReadTokenNumber(token(4));
    int second = ReadTokenNumber(token(5));
    OruUnicodeString upper = text.ToUpper();
    if (upper.Search(OruUnicodeString("PM")) >= 0) {
        // 1 PM becomes 13, while 12 PM is already noon and stays 12.
        if (hour != 12 && hour < 24)
            hour += 12;
    } else if (hour == 12 && upper.Search(OruUnicodeString("AM")) >= 0) {
        hour = 0; // 12 AM is midnight
    }
    return OruTime(year, month, day, hour, minute, second);
}
