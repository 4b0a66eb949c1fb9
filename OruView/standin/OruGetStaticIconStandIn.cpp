// A stand-in for the icon lookup, built only while the library has no
// OruView.m/src/icons/OruGetStaticIcon.cpp yet (see OruView/CMakeLists.txt): it finds no icon.
// Delete this file once the lookup is there.
#include "OruGetStaticIcon.h"

OruPixelImage* OruGetStaticIcon(const OruUnicodeString&, int, float) { return nullptr; }
