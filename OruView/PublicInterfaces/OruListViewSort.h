// Sorting of list rows by the texts of one column, read as dates, numbers or plain text after the
// cells' style bits (0x80 date, 0x100 text, 0x200 number). A list model calls it from its Sort.
// Dates are read in the host's locale (OruLocale). UI thread only: one sort runs at a time.
#pragma once

#include "OruIListViewModel.h"
#include "OruIObjectViewModel.h"
#include "OruListVal.h"
#include "OruTime.h"
#include "OruViewExport.h"

class ORUVIEW_API OruListViewSort {
public:
    // Fills result with the rows of model under parent, ordered on column; direction 0
    // ascending, otherwise descending. Rows that compare equal keep their model order. E_FAIL,
    // leaving result untouched, for an empty model or column name; S_FALSE, with the rows in
    // model order, when there are fewer than two rows.
    // Numbers come before texts that are not numbers; empty texts and dates that do not read
    // (the default time) come before every date.
    static HRESULT Sort(OruIListViewModel_var& model, const OruString& column,
                        OruBaseUnknown_var& parent, int direction,
                        OruListValOruBaseUnknown_var& result);
    // The same for the top level (an empty parent).
    static HRESULT Sort(OruIListViewModel_var& model, const OruString& column, int direction,
                        OruListValOruBaseUnknown_var& result);

    // A date, with an optional time of day, in the locale's order of day, month and year
    // ("12/31/99", "1/2/05 3:04:05 PM", "FEB 3 2005"). Two-digit years below 60 are 20xx, others
    // 19xx. The default time for an empty text or one that gives no valid date.
    static OruTime ParseDate(const OruUnicodeString& text);
    // Month 1..12 whose upper-case locale name starts with name (upper case), the first in year
    // order; 0 for none and for an empty name.
    static int ConvertMonth(const OruUnicodeString& name);
    // Positions (0, 1 or 2) of day, month and year in the locale's short date; a position that
    // cannot be found is left unchanged.
    static void GetLocalDate(int& dayPosition, int& monthPosition, int& yearPosition);
    // 1 when c is neither a letter nor a digit.
    static int IsSeparator(OruUnicodeChar c);

private:
    friend class OruListViewSortSession;
    static OruUnicodeString LabelOf(const OruBaseUnknown_var& row);

    // The column and the model of the sort in progress; empty otherwise.
    static OruString _ColumnName;
    static OruIObjectViewModel_var _OVM;
};
