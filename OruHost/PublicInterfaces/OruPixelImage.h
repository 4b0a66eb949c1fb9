// The host's pixel buffer: 8-bit channels, rows from the top. Images are counted objects.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruVar.h"

#include <cstdint>
#include <vector>

class ORUHOST_API OruPixelImage : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruPixelImage)
public:
    // Pixel formats by the host's numbers: 1 RGB (3 bytes), 3 RGBA (4 bytes).
    enum Format { RGB = 1, RGBA = 3 };
    // Resize filter modes: 0 nearest, 1 bilinear, 2 area averaging (for shrinking); any other
    // value is bilinear.
    enum FilterMode { Nearest = 0, Bilinear = 1, Area = 2 };
    // Largest pixel count an image may have; decoders refuse bigger pictures.
    static constexpr uint64_t kMaxPixels = uint64_t(1) << 26;

    // A black (alpha 255) image; width and height below 1, or more than kMaxPixels pixels, give
    // an empty image.
    OruPixelImage(int width, int height, Format format);
    // Copies width·height pixels of the format from pixels (rows from the top, tightly packed).
    OruPixelImage(int width, int height, Format format, const uint8_t* pixels);

    // Decodes a PNG or JPEG file (chosen by content, not by name); null when unreadable.
    static OruPixelImage* CreateFromFile(const char* path);
    // Decodes PNG or JPEG bytes in memory; null when malformed.
    static OruPixelImage* CreateFromMemory(const uint8_t* data, size_t size);
    // Writes a PNG file; S_OK or E_FAIL.
    HRESULT SaveAsPNG(const char* path) const;

    void GetSize(int& width, int& height) const {
        width = _width;
        height = _height;
    }
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    Format GetFormat() const { return _format; }
    int GetBytesPerPixel() const { return _format == RGBA ? 4 : 3; }
    uint8_t* GetPixels() { return _pixels.data(); }
    const uint8_t* GetPixels() const { return _pixels.data(); }

    // Converts in place to format (RGB to RGBA adds alpha 255; RGBA to RGB drops it).
    void ConvertTo(Format format);
    // A new image scaled to width × height (bilinear); null for sizes below 1.
    OruPixelImage* CreateResized(int width, int height) const;
    // The same with a filter mode (FilterMode).
    OruPixelImage* CreateResized(int width, int height, int filterMode) const;
    OruPixelImage* CreateCopy() const;
    // The part at (x, y) of the given size, clipped to the image; null when nothing is left.
    OruPixelImage* CreateSubImage(int x, int y, int width, int height) const;
    // A greyed copy (luminance, lightened toward the background), for disabled looks.
    OruPixelImage* CreateGreyed() const;

    // Whether the image is to be drawn with its alpha channel.
    void SetTransparency(int on) { _transparent = on != 0; }
    int GetTransparency() const { return _transparent ? 1 : 0; }

protected:
    ~OruPixelImage() override = default;

private:
    int _width = 0;
    int _height = 0;
    Format _format = RGB;
    bool _transparent = false;
    std::vector<uint8_t> _pixels;
};

using OruPixelImage_var = OruVar<OruPixelImage>;
