// The host's time value: a calendar date and a time of day, without time zone. Its texts come from
// the host's locale (OruLocale), never from the machine's installed locales.
#pragma once

#include "OruHostExport.h"
#include "OruResult.h"
#include "OruUnicodeString.h"

class ORUHOST_API OruTime {
public:
    // The default value, "no time": earlier than every valid time, formatted as an empty text.
    OruTime() = default;
    // Fields out of range (year 1..9999, month 1..12, day of that month, 0..23, 0..59, 0..59)
    // give the default value.
    OruTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // S_OK and the new value; E_FAIL and the default value when a field is out of range.
    HRESULT SetDateTime(int year, int month, int day, int hour, int minute, int second);
    bool IsValid() const { return _valid; }

    int GetYear() const { return _year; }
    int GetMonth() const { return _month; }
    int GetDay() const { return _day; }
    int GetHour() const { return _hour; }
    int GetMinute() const { return _minute; }
    int GetSecond() const { return _second; }

    // Like strftime: %x the locale's short date, %X "%H:%M:%S", %B the month's name, %b its first
    // three characters, %d %m %Y %y %H %I %M %S %p and %%, two digits where strftime pads them.
    // Other characters are copied. The default value formats as an empty text.
    OruUnicodeString Format(const char* format) const;

    // Days of a month of the Gregorian calendar; 0 for a month out of 1..12.
    static int DaysInMonth(int year, int month);

    // -1, 0 or 1: earlier, same, later. The default value is earlier than any valid time.
    int Compare(const OruTime& other) const;
    friend bool operator==(const OruTime& a, const OruTime& b) { return a.Compare(b) == 0; }
    friend bool operator!=(const OruTime& a, const OruTime& b) { return a.Compare(b) != 0; }
    friend bool operator<(const OruTime& a, const OruTime& b) { return a.Compare(b) < 0; }
    friend bool operator>(const OruTime& a, const OruTime& b) { return a.Compare(b) > 0; }

private:
    void AppendFormatted(OruUnicodeString& out, const char* format) const;
    void AppendField(OruUnicodeString& out, char conversion) const;

    int _year = 0, _month = 0, _day = 0, _hour = 0, _minute = 0, _second = 0;
    bool _valid = false;
};
