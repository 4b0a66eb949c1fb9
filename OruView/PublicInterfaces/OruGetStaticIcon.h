// Icons by name, found in the icon folders of the installation and cached for the whole process.
#pragma once

#include "OruViewExport.h"

#include "OruPixelImage.h"
#include "OruUnicodeString.h"

// The picture named name, or null. size is the wanted height in pixels and only picks the size
// class (below 24 the "small" folder, 16 pixels; else "normal"); scale multiplies the found
// picture's dimensions. Two other kinds of name are served:
// - "MimeType:" + an extension: the icon of that file type. This platform has no registry and no
//   shell icons, so the answer is the icon "I_File_" + extension, else "I_OruViewDefault".
// - the path of an existing JPEG file: that file, decoded.
// The returned image belongs to the cache (the same object for every request of a key): callers
// neither release nor change it. Misses are cached too, so each key is searched once per process.
//
// The icon folders are the existing directories listed in "OruGraphicPath" (";"-separated), by
// default OruGetResourceDirectory() + "/graphic/icons". PNG pictures are used when
// "OruDLGPNGICONACTIVATION" is 1, or the host's icon-look level is 2, or it is 1 and the variable
// is unset; OruDialogProtected::PngPriorityOnBmp() puts them before the BMP ones.
ORUVIEW_API OruPixelImage* OruGetStaticIcon(const OruUnicodeString& name, int size, float scale);
