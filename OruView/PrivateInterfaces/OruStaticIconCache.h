// The process-wide state of the static icons: the icon folders, the caches of found pictures and
// misses, and the switches read once per process. It lives until the process ends; the caches own
// their images.
#pragma once

#include "OruViewExport.h"

#include "OruHashDico.h"
#include "OruListValOruFilePath.h"
#include "OruPixelImage.h"

class ORUVIEW_API OruStaticIconCache {
public:
    enum Cache { Icons, FileTypes, Files };

    static OruStaticIconCache& Get();
    // Forgets every picture, miss, folder and switch, so that the next request reads the
    // environment and the settings again. Only for tests: images handed out before are released.
    static void Reset();

    // True when key is known in the cache; image is then the picture, or null for a miss.
    bool Find(Cache cache, const OruUnicodeString& key, OruPixelImage*& image) const;
    // Keeps image (taking over the caller's reference) under key; null records a miss.
    void Store(Cache cache, const OruUnicodeString& key, OruPixelImage* image);

    // The icon folders: each existing directory of "OruGraphicPath" (";"-separated), or the
    // resources' graphic/icons when the variable is unset or empty. Built again while empty.
    const OruListValOruFilePath& Folders();
    // "OruDLGPNGICONACTIVATION": -1 unset, 1 for the value 1, 0 otherwise; read once.
    int PngSwitch();
    // The host's icon-look level, read once.
    int IconLookLevel();
    // Counts the resets, so that what was remembered from the cache can tell it is stale.
    unsigned Generation() const { return _generation; }

private:
    OruStaticIconCache();
    ~OruStaticIconCache() = delete;
    void Clear();
    OruHashDico& DicoOf(Cache cache) const;

    OruHashDico* _icons;
    OruHashDico* _fileTypes;
    OruHashDico* _files;
    OruListValOruFilePath _folders;
    int _pngSwitch = -2;     // -2: not read yet
    int _iconLookLevel = -1; // -1: not read yet
    unsigned _generation = 0;
};
