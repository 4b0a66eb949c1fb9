// Splits a text at every occurrence of a separator, dropping empty pieces.
#pragma once

#include "OruViewExport.h"

#include "OruListVal.h"
#include "OruUnicodeString.h"

// Empties parts, then appends in order every non-empty piece of text between occurrences of
// separator; returns the number of parts. A null or empty separator gives the whole text (when
// not empty) as the only part.
ORUVIEW_API int OruSplitString(const OruUnicodeString& text, OruListValOruUnicodeString& parts,
                               const char* separator);
