#include "OruQtStrings.h"

QString OruQtStrings::ToQString(const OruUnicodeString& text) {
    return QString::fromStdString(text.ToUTF8());
}

OruUnicodeString OruQtStrings::FromQString(const QString& text) {
    return OruUnicodeString(text.toUtf8().constData());
}
