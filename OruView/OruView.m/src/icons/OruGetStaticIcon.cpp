#include "OruGetStaticIcon.h"

#include "OruDialogProtected.h"
#include "OruFilePath.h"
#include "OruLoadImageBMP.h"
#include "OruStaticIconCache.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
enum class Kind { Bmp, Png };

// How a pass reads a picture: BMP by our reader, PNG by the host. The host reads no BMP, so the
// reader serves the "small" pass of large sizes as well.
OruPixelImage* Load(Kind kind, const OruFilePath& path) {
    if (kind == Kind::Bmp)
        return OruLoadImageBMP(path);
    return OruPixelImage::CreateFromFile(path.ToSystemPath().c_str());
}

// One pass: the folders in order, each trying its candidates in order; the first existing
// candidate ends the pass, with its picture or without one when it cannot be read.
OruPixelImage* RunPass(const OruListValOruFilePath& folders, const char* sub,
                       const OruUnicodeString& name, const std::vector<Kind>& kinds, bool shrink) {
    for (int i = 1; i <= folders.Size(); ++i) {
        OruFilePath folder = sub ? folders[i] + sub : folders[i];
        for (Kind kind : kinds) {
            OruFilePath candidate =
                folder + OruFilePath(name + OruUnicodeString(kind == Kind::Bmp ? ".bmp" : ".png"));
            if (!candidate.IsFile())
                continue;
            OruPixelImage* image = Load(kind, candidate);
            if (image && shrink) {
                OruPixelImage* small = image->CreateResized(16, 16, OruPixelImage::Area);
                image->Release();
                image = small;
            }
            return image;
        }
    }
    return nullptr;
}

OruPixelImage* FindPicture(const OruUnicodeString& name, int size, bool pngAllowed) {
    const OruListValOruFilePath& folders = OruStaticIconCache::Get().Folders();
    bool small = size < 24;
    const char* sub = small ? "small" : "normal";
    const char* other = small ? "normal" : "small";
    OruPixelImage* image = nullptr;
    if (!OruDialogProtected::PngPriorityOnBmp()) {
        std::vector<Kind> kinds{Kind::Bmp};
        if (pngAllowed)
            kinds.push_back(Kind::Png);
        if (!(image = RunPass(folders, sub, name, kinds, false)) &&
            !(image = RunPass(folders, nullptr, name, kinds, false)))
            image = RunPass(folders, other, name, kinds, small);
        return image;
    }
    for (Kind kind : {Kind::Png, Kind::Bmp}) {
        if (kind == Kind::Png && !pngAllowed)
            continue;
        if ((image = RunPass(folders, sub, name, {kind}, false)) ||
            (image = RunPass(folders, nullptr, name, {kind}, false)) ||
            (image = RunPass(folders, other, name, {kind}, small)))
            return image;
    }
    return nullptr;
}

OruUnicodeString CacheKey(const OruUnicodeString& name, int size, float scale) {
    OruUnicodeString key = name + OruUnicodeString(size < 24 ? ".Small" : ".Normal");
    if (scale != 1.0f)
        key += OruUnicodeString(OruString::Format("%g", static_cast<double>(scale)));
    return key;
}

// The icon of a file type. This platform has no registry of file types and no shell icons, so
// every extension is a miss, remembered under its size-class key.
OruPixelImage* FileTypeIcon(const OruUnicodeString& extension, int size) {
    if (extension.IsEmpty())
        return nullptr;
    const char* sizeClass =
        size < 16 ? ".VerySmall" : (size < 24 ? ".Small" : (size >= 32 ? ".Large" : ".Medium"));
    OruUnicodeString key = extension + OruUnicodeString(sizeClass);
    OruPixelImage* image = nullptr;
    if (OruStaticIconCache::Get().Find(OruStaticIconCache::FileTypes, key, image))
        return image;
    OruStaticIconCache::Get().Store(OruStaticIconCache::FileTypes, key, nullptr);
    return nullptr;
}

// An existing file given by its path, decoded as a JPEG picture. Kept in the cache like the
// named icons, so that callers, which never release static icons, leak nothing.
OruPixelImage* FilePicture(const OruFilePath& path) {
    OruPixelImage* image = nullptr;
    if (OruStaticIconCache::Get().Find(OruStaticIconCache::Files, path, image))
        return image;
    std::ifstream in(path.ToSystemPath().c_str(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    bytes.push_back(0);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8)
        image = OruPixelImage::CreateFromMemory(bytes.data(), bytes.size() - 1);
    OruStaticIconCache::Get().Store(OruStaticIconCache::Files, path, image);
    return image;
}

// The last named icons answered from the cache, by name, size class and scale: a view asks for the
// same few icons at every cell or line it draws, and the cache's key is a string built per call.
class RecentIcons {
public:
    bool Find(const OruUnicodeString& name, int size, float scale, OruPixelImage*& image) const {
        if (_generation != OruStaticIconCache::Get().Generation())
            return false;
        for (const Entry& e : _entries)
            if (e.small == (size < 24) && e.scale == scale && e.name == name) {
                image = e.image;
                return true;
            }
        return false;
    }
    void Keep(const OruUnicodeString& name, int size, float scale, OruPixelImage* image) {
        const unsigned generation = OruStaticIconCache::Get().Generation();
        if (_generation != generation) {
            _generation = generation;
            for (Entry& e : _entries)
                e = Entry();
        }
        _entries[_next] = Entry{name, size < 24, scale, image};
        _next = (_next + 1) % kCount;
    }

private:
    static constexpr int kCount = 8;
    struct Entry {
        OruUnicodeString name;
        bool small = false;
        float scale = 0; // no scale is 0: an empty entry matches nothing
        OruPixelImage* image = nullptr;
    };
    Entry _entries[kCount];
    int _next = 0;
    unsigned _generation = 0;
};

RecentIcons& Recent() {
    static RecentIcons* recent = new RecentIcons(); // like the cache, never destroyed
    return *recent;
}

OruPixelImage* NamedIcon(const OruUnicodeString& name, int size, float scale) {
    OruStaticIconCache& cache = OruStaticIconCache::Get();
    OruUnicodeString key = CacheKey(name, size, scale);
    OruPixelImage* image = nullptr;
    if (cache.Find(OruStaticIconCache::Icons, key, image))
        return image;
    int pngSwitch = cache.PngSwitch(), level = cache.IconLookLevel();
    bool pngAllowed = pngSwitch == 1 || level == 2 || (level == 1 && pngSwitch == -1);
    image = FindPicture(name, size, pngAllowed);
    if (image) {
        // A picture that carries alpha (a PNG of our icon set) keeps it, so that it shows the
        // row colour around its shape; a BMP has none and stays opaque.
        const int alpha = image->GetTransparency();
        image->ConvertTo(OruPixelImage::RGBA);
        image->SetTransparency(alpha);
        if (scale != 1.0f) {
            OruPixelImage* scaled = image->CreateResized(
                static_cast<int>(image->GetWidth() * scale),
                static_cast<int>(image->GetHeight() * scale), OruPixelImage::Bilinear);
            image->Release();
            image = scaled;
        }
    }
    cache.Store(OruStaticIconCache::Icons, key, image);
    return image;
}
} // namespace

OruPixelImage* OruGetStaticIcon(const OruUnicodeString& name, int size, float scale) {
    // No icon: asked for every line of a tree without icons.
    if (name.IsEmpty())
        return nullptr;
    // The prefix compared in place: every cell with an icon asks, and a string built for it
    // would cost two allocations a call.
    static constexpr char32_t kMimePrefix[] = U"MimeType:";
    constexpr size_t kMimeLength = sizeof(kMimePrefix) / sizeof(char32_t) - 1;
    if (name.Std().compare(0, kMimeLength, kMimePrefix, kMimeLength) == 0) {
        OruUnicodeString extension =
            name.SubString(static_cast<int>(kMimeLength), name.GetLengthInChar());
        if (OruPixelImage* image = FileTypeIcon(extension, std::clamp(size, 16, 31)))
            return image;
        if (OruPixelImage* image =
                OruGetStaticIcon(OruUnicodeString("I_File_") + extension, size, scale))
            return image;
        return OruGetStaticIcon(OruUnicodeString("I_OruViewDefault"), size, scale);
    }
    // A name already answered touches no file, not even to ask whether it is a path.
    OruPixelImage* image = nullptr;
    if (Recent().Find(name, size, scale, image))
        return image;
    if (OruStaticIconCache::Get().Find(OruStaticIconCache::Icons, CacheKey(name, size, scale),
                                       image)) {
        Recent().Keep(name, size, scale, image);
        return image;
    }
    OruFilePath asPath(name);
    if (asPath.IsFile())
        return FilePicture(asPath);
    return NamedIcon(name, size, scale);
}
