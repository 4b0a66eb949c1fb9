/*
 * Holds a calendar date with a time of day, checks it, orders it and formats it as Unicode text.
 * SetDateTime decides validity, and Compare and Format both depend on that flag. Format hands its
 * pattern to AppendFormatted, which calls AppendField for each conversion. AppendField goes back
 * to AppendFormatted for %x and %X, so those expand into further conversions.
 */
#include "OruTime.h"
#include "OruLocale.h"

#include <string>

namespace {
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// value (not negative) on at least digits digits, zero-padded.
void AppendNumber(OruUnicodeString& out, int value, int digits) {
    out.AppendDecimal(static_cast<unsigned>(value), digits);
}
} // namespace

OruTime::OruTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

// Gives 0 for a month outside 1 to 12, so in SetDateTime no day can pass and the month needs no
// check of its own. February 1900 has 28 days, February 2000 has 29.
int OruTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The object is reset before the check, so a failed call loses the earlier time instead of keeping
// it.
HRESULT OruTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    *this = OruTime();
    if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return E_FAIL;
    _year = year;
    _month = month;
    _day = day;
    _hour = hour;
    _minute = minute;
    _second = second;
    _valid = true;
    return S_OK;
}

int OruTime::Compare(const OruTime& other) const {
    // An invalid time sorts before every valid one.
    if (_valid != other._valid)
        return _valid ? 1 : -1;
    const int mine[] = {_year, _month, _day, _hour, _minute, _second};
    const int theirs[] = {other._year, other._month,  other._day,
                          other._hour, other._minute, other._second};
    // Fields run from year down to second, so the first difference decides.
    for (int i = 0; i < 6; ++i)
        if (mine[i] != theirs[i])
            return mine[i] < theirs[i] ? -1 : 1;
    return 0;
}

void OruTime::AppendField(OruUnicodeString& out, char conversion) const {
    switch (conversion) {
    case 'x':
        // The locale's pattern must not contain %x itself, or the two methods would call each
        // other without end.
        AppendFormatted(out, OruLocale::GetShortDateFormat());
        break;
    case 'X':
        AppendFormatted(out, "%H:%M:%S");
        break;
    case 'B':
        out += OruLocale::GetMonthName(_month);
        break;
    case 'b':
        out += OruLocale::GetMonthName(_month).Left(3);
        break;
    case 'd':
        AppendNumber(out, _day, 2);
        break;
    case 'm':
        AppendNumber(out, _month, 2);
        break;
    case 'Y':
        AppendNumber(out, _year, 4);
        break;
    case 'y':
        AppendNumber(out, _year % 100, 2);
        break;
    case 'H':
        AppendNumber(out, _hour, 2);
        break;
    case 'I':
        // Hours 0 and 12 both show as 12, and 13 shows as 01.
        AppendNumber(out, _hour % 12 == 0 ? 12 : _hour % 12, 2);
        break;
    case 'M':
        AppendNumber(out, _minute, 2);
        break;
    case 'S':
        AppendNumber(out, _second, 2);
        break;
    case 'p':
        out += _hour < 12 ? U'A' : U'P';
        out += U'M';
        break;
    default: // "%%" and unknown conversions are copied
        if (conversion != '%')
            out += U'%';
        out += static_cast<char32_t>(static_cast<unsigned char>(conversion));
        break;
    }
}

OruUnicodeString OruTime::Format(const char* format) const {
    OruUnicodeString out;
    if (!_valid || !format)
        return out;
    // Room for a date and a time: a list formats every date cell it draws, and a string grown
    // field by field would allocate several times.
    out.Reserve(32);
    AppendFormatted(out, format);
    return out;
}

void OruTime::AppendFormatted(OruUnicodeString& out, const char* format) const {
    // An ASCII format is read as it stands; any other is decoded first.
    const char* c = format;
    while (*c && static_cast<unsigned char>(*c) < 0x80)
        ++c;
    if (*c) {
        const OruUnicodeString text(format);
        for (int i = 0; i < text.GetLengthInChar(); ++i) {
            // A percent sign at the end or before a non-ASCII character is copied as text; the
            // 0x80 bound keeps the narrowing to char lossless.
            if (text[i] == U'%' && i + 1 < text.GetLengthInChar() && text[i + 1] < 0x80) {
                AppendField(out, static_cast<char>(text[++i]));
                continue;
            }
            out += text[i];
        }
        return;
    }
    for (c = format; *c; ++c) {
        // A lone percent sign at the end is copied, since c[1] is then the terminating zero and
        // must not be stepped over.
        if (*c == '%' && c[1]) {
            AppendField(out, *++c);
            continue;
        }
        out += static_cast<char32_t>(*c);
    }
}
