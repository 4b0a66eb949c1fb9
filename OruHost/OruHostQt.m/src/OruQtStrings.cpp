#include "OruQtStrings.h"

QString OruQtStrings::ToQString(const OruUnicodeString& text) {
    // Code points straight to UTF-16; one that is no character becomes U+FFFD, as from UTF-8.
    const std::u32string& s = text.Std();
    return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size()));
}

OruUnicodeString OruQtStrings::FromQString(const QString& text) {
    return OruUnicodeString(text.toUtf8().constData());
}
