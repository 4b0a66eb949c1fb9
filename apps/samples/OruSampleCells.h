// The cells of the sample list, computed from a row id alone, so that the sample needs no stored
// rows: the texts, icons and styles of its eight columns, and for each column a sort key whose
// order is the order that OruListViewSort gives the texts.
#pragma once

#include "OruString.h"
#include "OruUnicodeString.h"

#include <cstdint>

class OruSampleCells {
public:
    enum Column { Name, Type, Size, Weight, Modified, Status, Owner, Revision, ColumnCount };

    static const char* ColumnName(int column);
    static const char* ColumnTitle(int column);
    static int ColumnWidth(int column);
    // The column of that name, or -1.
    static int ColumnOf(const OruString& name);

    // Name is "Item " and the id on nameDigits digits; the dates follow the host's locale.
    static OruUnicodeString Label(int column, int id, int nameDigits);
    static OruUnicodeString Icon(int column, int id);
    static int Style(int column, int id);
    static int OwnerOf(int id);

    // Below 2^KeyBits(column).
    static uint64_t SortKey(int column, int id);
    static int KeyBits(int column);
};
