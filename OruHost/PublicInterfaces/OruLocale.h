// The host's locale: the order of the short date and the month names. They come from the setting
// repository "Locale" (keys "DateOrder" and "MonthNames") with English defaults, so that dates read
// and print the same on every machine.
#pragma once

#include "OruHostExport.h"
#include "OruUnicodeString.h"

class ORUHOST_API OruLocale {
public:
    // "DateOrder" = MDY (the default), DMY or YMD; any other value reads as MDY.
    enum DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

    static const char* RepositoryName() { return "Locale"; }
    static DateOrder GetDateOrder();
    // The short date of OruTime::Format's %x: "%m/%d/%Y", "%d/%m/%Y" or "%Y/%m/%d".
    static const char* GetShortDateFormat();
    // Month 1..12, from "MonthNames" (twelve names separated by ","; any other count is ignored)
    // or English; empty for another month number.
    static OruUnicodeString GetMonthName(int month);
    // Changes whenever a setting of the repository changes, so that callers can keep tables
    // made from the locale until then.
    static unsigned GetRevision();
};
