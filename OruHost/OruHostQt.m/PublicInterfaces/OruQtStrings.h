// Conversions between the host's strings and Qt's.
#pragma once

#include "OruHostQtExport.h"
#include "OruUnicodeString.h"

#include <QString>

class ORUHOSTQT_API OruQtStrings {
public:
    static QString ToQString(const OruUnicodeString& text);
    static OruUnicodeString FromQString(const QString& text);

    OruQtStrings() = delete;
};
