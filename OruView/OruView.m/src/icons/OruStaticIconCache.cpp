/*
 * Keeps icon pictures for the process in three dictionaries, along with the folders and switches
 * that steer the search for them. Folders and switches are read on first use and kept until Clear
 * drops them together with the pictures. A search that found nothing is stored too, as kMissing,
 * so it need not be repeated.
 */
#include "OruStaticIconCache.h"

#include "OruDialogProtected.h"
#include "OruEnvironment.h"
#include "OruHashCodeIter.h"
#include "OruSplitString.h"

#include <cstdlib>

namespace {
// Marks a key searched without success.
void* const kMissing = reinterpret_cast<void*>(1);

const char* EnvironmentValue(const char* name) {
    const char* value = OruGetEnv(name);
    return value ? value : std::getenv(name);
}
} // namespace

OruStaticIconCache::OruStaticIconCache()
    : _icons(new OruHashDico(10)), _fileTypes(new OruHashDico(10)), _files(new OruHashDico(10)) {}

OruStaticIconCache& OruStaticIconCache::Get() {
    // Never destroyed: images may be in use until the process ends.
    static OruStaticIconCache* instance = new OruStaticIconCache();
    return *instance;
}

void OruStaticIconCache::Reset() { Get().Clear(); }

void OruStaticIconCache::Clear() {
    for (OruHashDico* dico : {_icons, _fileTypes, _files}) {
        // The walk ends at the first null value. A remembered miss is not null, so it does not
        // stop the walk, but it is no picture and must not be released.
        for (OruHashCodeIter it(dico); (*dico)[it]; it.Advance())
            if (it.Current() != kMissing)
                static_cast<OruPixelImage*>(it.Current())->Release();
        dico->RemoveAll();
    }
    _folders.RemoveAll();
    _pngSwitch = -2;
    _iconLookLevel = -1;
    // Tells holders of copied image pointers, which compare this number, that those pointers are
    // no longer valid.
    ++_generation;
}

OruHashDico& OruStaticIconCache::DicoOf(Cache cache) const {
    return cache == Icons ? *_icons : (cache == FileTypes ? *_fileTypes : *_files);
}

// True with a null image means a remembered miss; false means the key was never stored.
bool OruStaticIconCache::Find(Cache cache, const OruUnicodeString& key,
                              OruPixelImage*& image) const {
    void* value = DicoOf(cache).Locate(key);
    image = value == kMissing ? nullptr : static_cast<OruPixelImage*>(value);
    return value != nullptr;
}

void OruStaticIconCache::Store(Cache cache, const OruUnicodeString& key, OruPixelImage* image) {
    if (!DicoOf(cache).Insert(key, image ? static_cast<void*>(image) : kMissing) && image)
        image->Release();
}

const OruListValOruFilePath& OruStaticIconCache::Folders() {
    // Only a non-empty list counts as cached; while no folder exists, each call looks again.
    if (_folders.Size() > 0)
        return _folders;
    const char* list = EnvironmentValue("OruGraphicPath");
    OruListValOruUnicodeString parts;
    if (list && *list)
        OruSplitString(OruUnicodeString(list), parts, ";");
    else
        parts.Append(OruUnicodeString(OruGetResourceDirectory() + "/graphic/icons"));
    for (const OruUnicodeString& part : parts) {
        OruFilePath folder(part);
        if (folder.IsDirectory())
            _folders.Append(folder);
    }
    return _folders;
}

int OruStaticIconCache::PngSwitch() {
    // -2 means not read yet, -1 that the variable is unset, 1 that it parses as 1, and 0 any other
    // value, so "yes" gives 0.
    if (_pngSwitch == -2) {
        const char* value = EnvironmentValue("OruDLGPNGICONACTIVATION");
        _pngSwitch = !value ? -1 : (std::atoi(value) == 1 ? 1 : 0);
    }
    return _pngSwitch;
}

int OruStaticIconCache::IconLookLevel() {
    if (_iconLookLevel < 0)
        _iconLookLevel = OruDialogProtected::GetIconLookLevel();
    return _iconLookLevel;
}
