/*
 * Holds 8-bit RGB or RGBA pixels in tightly packed rows, decodes them from PNG or JPEG data,
 * writes PNG and derives new images. Loading goes from file to memory, where the leading bytes
 * choose the decoder; both decoders check the stated size before allocating pixels. The Create
 * functions return a new image that the caller must release, or null where they refuse the input.
 * An image built with a refused size has no pixels, which saving and resizing test for.
 */
#include "OruPixelImage.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

ORU_IMPLEMENT_CLASS(OruPixelImage, OruBaseUnknown, "OruHost");

namespace {
// Signs are checked before the casts, and the product is taken in 64 bits so that large sides
// cannot wrap past the limit.
bool AcceptedSize(int width, int height) {
    return width >= 1 && height >= 1 &&
           static_cast<uint64_t>(width) * static_cast<uint64_t>(height) <=
               OruPixelImage::kMaxPixels;
}

size_t ByteCount(int width, int height, OruPixelImage::Format format) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) *
           (format == OruPixelImage::RGBA ? 4u : 3u);
}

bool IsPNG(const uint8_t* data, size_t size) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length test comes first so that short data is not read past its end.
    return size >= 8 && std::memcmp(data, signature, 8) == 0;
}

bool IsJPEG(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// libpng's classic reader: its simplified one takes untagged 16-bit samples as linear light
// (decoding them too bright) and mishandles interlaced 16-bit files in some releases. Samples are
// sRGB unless the file says otherwise, as in every other PNG viewer.
struct PNGReader {
    // Borrowed from the caller, and must stay in place until decoding ends.
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t offset = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    OruPixelImage* image = nullptr;
    // Pointers into the image's own pixels. A vector local to ReadPNG would not be destroyed
    // properly when a long jump leaves the frame.
    std::vector<png_bytep> rows;
};

void ReadPNGBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<PNGReader*>(png_get_io_ptr(png));
    // Compared by subtraction, as offset + count could wrap; offset does not pass size. png_error
    // does not return, so the copy below runs only when the bytes are there.
    if (count > reader->size - reader->offset)
        png_error(png, "truncated");
    std::memcpy(out, reader->data + reader->offset, count);
    reader->offset += count;
}

// Faults end the decoding quietly (a bad picture gives null); warnings are dropped.
[[noreturn]] void QuietPNGError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietPNGWarning(png_structp, png_const_charp) {}

// Decodes into reader.image; false (image released) on any fault. libpng reports faults by a long
// jump back here, so everything that must survive it lives in reader, outside this frame.
bool ReadPNG(PNGReader& reader) {
    // setjmp gives 0 on the direct call and nonzero when QuietPNGError jumps back, which can
    // happen before or after the image exists.
    if (setjmp(png_jmpbuf(reader.png))) {
        if (reader.image)
            reader.image->Release();
        // Cleared so that the released image cannot be reached through reader.
        reader.image = nullptr;
        return false;
    }
    png_set_read_fn(reader.png, &reader, ReadPNGBytes);
    png_read_info(reader.png, reader.info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(reader.png, reader.info, &width, &height, &depth, &colour, nullptr, nullptr,
                 nullptr);
    // Bounded before the casts to int, where larger values would not fit. No image exists yet, so
    // there is nothing to release.
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF ||
        !AcceptedSize(static_cast<int>(width), static_cast<int>(height)))
        return false;
    // A tRNS chunk gives alpha to a file whose colour type has none, such as a palette picture;
    // the expansion below turns it into a fourth channel.
    const bool alpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 ||
                       png_get_valid(reader.png, reader.info, PNG_INFO_tRNS) != 0;
    png_set_expand(reader.png); // palette to RGB, low-bit grey to 8 bits, tRNS to alpha
    // Reduces 16-bit samples to 8 bits by scaling rather than by dropping the low byte.
    png_set_scale_16(reader.png);
    png_set_gray_to_rgb(reader.png);
    // Output in sRGB with straight alpha; a file without gAMA is taken as sRGB already.
    png_set_alpha_mode(reader.png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    // Lets png_read_image run all the passes of an interlaced file itself.
    png_set_interlace_handling(reader.png);
    // Must follow the transformations: from here on, info describes the converted rows instead of
    // those in the file.
    png_read_update_info(reader.png, reader.info);
    const size_t channels = alpha ? 4 : 3;
    // libpng writes whole rows straight into the image, so their layout must match its buffer
    // exactly: 100 RGBA pixels need 400 bytes.
    if (png_get_channels(reader.png, reader.info) != channels ||
        png_get_bit_depth(reader.png, reader.info) != 8 ||
        png_get_rowbytes(reader.png, reader.info) != channels * width)
        return false;
    reader.image = new OruPixelImage(static_cast<int>(width), static_cast<int>(height),
                                     alpha ? OruPixelImage::RGBA : OruPixelImage::RGB);
    // One pointer for each row, spaced by the packed row size, lets libpng decode in place.
    reader.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        reader.rows[y] = reader.image->GetPixels() + channels * width * y;
    png_read_image(reader.png, reader.rows.data());
    // Reads the rest of the file up to IEND. A fault here still discards the finished picture.
    png_read_end(reader.png, nullptr);
    reader.image->SetTransparency(alpha ? 1 : 0);
    return true;
}

// No chunk up to IEND claims more bytes than the data holds. libpng allocates a chunk's stated
// length before it reads its bytes: a few hundred hostile bytes claiming a gigabyte-long chunk made
// it allocate that much.
bool ChunksFit(const uint8_t* data, size_t size) {
    size_t at = 8; // after the signature
    while (at < size) {
        // A chunk needs 12 bytes besides its data: 4 of length, 4 of type and 4 of checksum. This
        // test also keeps the subtraction below from wrapping.
        if (size - at < 12)
            return true; // no room for a chunk: libpng tells what it makes of the rest
        const uint64_t length = uint64_t(data[at]) << 24 | uint64_t(data[at + 1]) << 16 |
                                uint64_t(data[at + 2]) << 8 | data[at + 3];
        // With 100 bytes in all and a chunk starting at 33, at most 55 are left for its data; a
        // stated length of 56 is refused.
        if (length > size - at - 12)
            return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0)
            return true;
        at += 12 + static_cast<size_t>(length);
    }
    return true;
}

OruPixelImage* DecodePNG(const uint8_t* data, size_t size) {
    // Has to run before libpng sees the data, since the allocation it prevents happens while a
    // chunk is read.
    if (!ChunksFit(data, size))
        return nullptr;
    PNGReader reader;
    reader.data = data;
    reader.size = size;
    reader.png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietPNGError, QuietPNGWarning);
    if (!reader.png)
        return nullptr;
    reader.info = png_create_info_struct(reader.png);
    // A failed info allocation skips the decoding but still reaches the cleanup below.
    bool ok = reader.info && ReadPNG(reader);
    // Runs on success and failure alike. The image is not part of libpng's structures and survives
    // it.
    png_destroy_read_struct(&reader.png, &reader.info, nullptr);
    return ok ? reader.image : nullptr;
}

OruPixelImage* DecodeJPEG(const uint8_t* data, size_t size) {
    tjhandle decoder = tjInitDecompress();
    if (!decoder)
        return nullptr;
    OruPixelImage* image = nullptr;
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    // Only the header is read here, so an oversized picture is refused before its pixels are
    // allocated.
    if (tjDecompressHeader3(decoder, data, static_cast<unsigned long>(size), &width, &height,
                            &subsampling, &colorspace) == 0 &&
        AcceptedSize(width, height)) {
        image = new OruPixelImage(width, height, OruPixelImage::RGB);
        // The 0 after the width is the pitch: rows are packed without padding, as in the image.
        // Any nonzero result drops the picture.
        if (tjDecompress2(decoder, data, static_cast<unsigned long>(size), image->GetPixels(),
                          width, 0, height, TJPF_RGB, 0) != 0) {
            image->Release();
            image = nullptr;
        }
    }
    tjDestroy(decoder);
    return image;
}

// Separable box filter: each target pixel averages the source pixels it covers, with fractional
// weights at the edges. Good for shrinking icons without dropping thin lines.
void AreaResample(const uint8_t* src, int sw, int sh, uint8_t* dst, int dw, int dh, int channels) {
    // The first pass resizes across only, giving dw columns by sh rows. Floats keep the fractions,
    // which rounding between the passes would lose.
    std::vector<float> rows(static_cast<size_t>(dw) * sh * channels, 0.f);
    double fx = static_cast<double>(sw) / dw;
    for (int x = 0; x < dw; ++x) {
        // Target pixel x covers the source span a to b. From 5 to 2 pixels, fx is 2.5: target 0
        // takes source pixels 0 and 1 whole and half of 2, target 1 the other half and pixels 3
        // and 4.
        double a = x * fx, b = (x + 1) * fx;
        for (int sx = static_cast<int>(a); sx < sw && sx < b; ++sx) {
            double w = std::min<double>(sx + 1, b) - std::max<double>(sx, a);
            for (int y = 0; y < sh; ++y)
                for (int c = 0; c < channels; ++c)
                    rows[(static_cast<size_t>(y) * dw + x) * channels + c] += static_cast<float>(
                        w * src[(static_cast<size_t>(y) * sw + sx) * channels + c]);
        }
    }
    double fy = static_cast<double>(sh) / dh;
    for (int y = 0; y < dh; ++y) {
        double a = y * fy, b = (y + 1) * fy;
        for (int x = 0; x < dw; ++x) {
            for (int c = 0; c < channels; ++c) {
                double sum = 0;
                for (int sy = static_cast<int>(a); sy < sh && sy < b; ++sy) {
                    double w = std::min<double>(sy + 1, b) - std::max<double>(sy, a);
                    sum += w * rows[(static_cast<size_t>(sy) * dw + x) * channels + c];
                }
                // The weights add up to fx across and fy down, so their product turns the sum into
                // an average.
                double v = sum / (fx * fy);
                dst[(static_cast<size_t>(y) * dw + x) * channels + c] =
                    static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
            }
        }
    }
}

void BilinearResample(const uint8_t* src, int sw, int sh, uint8_t* dst, int dw, int dh,
                      int channels) {
    for (int y = 0; y < dh; ++y) {
        // The halves align pixel centres rather than corners. From 2 to 4 rows, target 1 maps to
        // 1.5 * 2 / 4 - 0.5 = 0.25, a quarter of the way from row 0 to row 1. Clamping repeats the
        // edge rows outside the outermost centres.
        double sy = std::clamp((y + 0.5) * sh / dh - 0.5, 0.0, sh - 1.0);
        // The second row is capped at the last one, so a one-row source blends with itself.
        int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, sh - 1);
        double ty = sy - y0;
        for (int x = 0; x < dw; ++x) {
            double sx = std::clamp((x + 0.5) * sw / dw - 0.5, 0.0, sw - 1.0);
            int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, sw - 1);
            double tx = sx - x0;
            for (int c = 0; c < channels; ++c) {
                auto at = [&](int px, int py) {
                    return src[(static_cast<size_t>(py) * sw + px) * channels + c];
                };
                double top = at(x0, y0) * (1 - tx) + at(x1, y0) * tx;
                double bottom = at(x0, y1) * (1 - tx) + at(x1, y1) * tx;
                dst[(static_cast<size_t>(y) * dw + x) * channels + c] = static_cast<uint8_t>(
                    std::clamp(std::lround(top * (1 - ty) + bottom * ty), 0L, 255L));
            }
        }
    }
}

// RGBA pixels with each colour byte multiplied by its alpha, and back.
std::vector<uint8_t> Premultiplied(const std::vector<uint8_t>& rgba) {
    // Alpha stays as it is. The 127 rounds to nearest: colour 200 at alpha 128 becomes 25727 / 255
    // = 100.
    std::vector<uint8_t> out(rgba);
    for (size_t i = 0; i + 3 < out.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            out[i + c] = static_cast<uint8_t>((out[i + c] * out[i + 3] + 127) / 255);
    return out;
}

void Unpremultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // Alpha 0 would divide by zero, and its colour is lost anyway, so it becomes black. Bytes
        // are rounded separately, so a colour can end above its alpha; the cap at 255 handles
        // that. Colour 100 at alpha 128 returns as 199, so the 200 that went in loses a step.
        const unsigned a = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c)
            rgba[i + c] =
                a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
    }
}

void NearestResample(const uint8_t* src, int sw, int sh, uint8_t* dst, int dw, int dh,
                     int channels) {
    for (int y = 0; y < dh; ++y) {
        // The product is taken in 64 bits so that long sides cannot overflow. As y stays below dh,
        // sy stays below sh: from 4 rows to 2, rows 0 and 2 are taken.
        int sy = static_cast<int>(static_cast<int64_t>(y) * sh / dh);
        for (int x = 0; x < dw; ++x) {
            int sx = static_cast<int>(static_cast<int64_t>(x) * sw / dw);
            std::memcpy(dst + (static_cast<size_t>(y) * dw + x) * channels,
                        src + (static_cast<size_t>(sy) * sw + sx) * channels,
                        static_cast<size_t>(channels));
        }
    }
}
} // namespace

OruPixelImage::OruPixelImage(int width, int height, Format format) : _format(format) {
    // A refused size leaves the pixel buffer empty; there is no other sign of failure.
    if (!AcceptedSize(width, height))
        return;
    _width = width;
    _height = height;
    _pixels.assign(ByteCount(width, height, format), 0);
    // A new RGBA image starts as opaque black, not as fully transparent.
    if (format == RGBA)
        for (size_t i = 3; i < _pixels.size(); i += 4)
            _pixels[i] = 255;
}

OruPixelImage::OruPixelImage(int width, int height, Format format, const uint8_t* pixels)
    : OruPixelImage(width, height, format) {
    // The source must hold width * height * 3 or 4 bytes in packed rows, as its length is not
    // passed and cannot be checked.
    if (pixels && !_pixels.empty())
        std::memcpy(_pixels.data(), pixels, _pixels.size());
}

OruPixelImage* OruPixelImage::CreateFromFile(const char* path) {
    if (!path || !*path)
        return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    // The whole file is read into memory first. An empty one ends in null, as no signature fits in
    // zero bytes.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return CreateFromMemory(bytes.data(), bytes.size());
}

OruPixelImage* OruPixelImage::CreateFromMemory(const uint8_t* data, size_t size) {
    if (!data)
        return nullptr;
    // The content decides, so a file's extension plays no part.
    if (IsPNG(data, size))
        return DecodePNG(data, size);
    if (IsJPEG(data, size))
        return DecodeJPEG(data, size);
    return nullptr;
}

HRESULT OruPixelImage::SaveAsPNG(const char* path) const {
    if (!path || _pixels.empty())
        return E_FAIL;
    png_image png;
    // libpng's simplified interface expects the structure zeroed, with the version set, before
    // use.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(_width);
    png.height = static_cast<png_uint_32>(_height);
    png.format = _format == RGBA ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // The zeros ask for no conversion to 8 bits and for packed rows; the last argument is a colour
    // map, which these formats don't use.
    return png_image_write_to_file(&png, path, 0, _pixels.data(), 0, nullptr) ? S_OK : E_FAIL;
}

void OruPixelImage::ConvertTo(Format format) {
    if (format == _format)
        return;
    // Going to RGBA adds an opaque alpha; going to RGB drops alpha without blending the colour
    // against a background.
    size_t count = static_cast<size_t>(_width) * static_cast<size_t>(_height);
    std::vector<uint8_t> out(count * (format == RGBA ? 4 : 3));
    for (size_t i = 0; i < count; ++i) {
        if (format == RGBA) {
            std::memcpy(&out[i * 4], &_pixels[i * 3], 3);
            out[i * 4 + 3] = 255;
        } else {
            std::memcpy(&out[i * 3], &_pixels[i * 4], 3);
        }
    }
    _pixels.swap(out);
    _format = format;
}

OruPixelImage* OruPixelImage::CreateResized(int width, int height) const {
    return CreateResized(width, height, Bilinear);
}

OruPixelImage* OruPixelImage::CreateResized(int width, int height, int filterMode) const {
    if (!AcceptedSize(width, height) || _pixels.empty())
        return nullptr;
    auto* out = new OruPixelImage(width, height, _format);
    // The constructor doesn't take this flag, so each derived image has to copy it.
    out->_transparent = _transparent;
    int channels = GetBytesPerPixel();
    // Colours are averaged weighted by their alpha: the colour under a transparent pixel must
    // not bleed into the edge of the shape.
    const bool weighted = _format == RGBA && _transparent && filterMode != Nearest;
    std::vector<uint8_t> premultiplied;
    if (weighted)
        premultiplied = Premultiplied(_pixels);
    const uint8_t* src = weighted ? premultiplied.data() : _pixels.data();
    // Filter values other than Nearest and Area fall through to bilinear.
    if (filterMode == Nearest)
        NearestResample(src, _width, _height, out->GetPixels(), width, height, channels);
    else if (filterMode == Area)
        AreaResample(src, _width, _height, out->GetPixels(), width, height, channels);
    else
        BilinearResample(src, _width, _height, out->GetPixels(), width, height, channels);
    // Divides by the resampled alpha, so it must come after the filter. Opaque images skip both
    // conversions and their rounding loss.
    if (weighted)
        Unpremultiply(out->_pixels);
    return out;
}

OruPixelImage* OruPixelImage::CreateCopy() const {
    auto* out = new OruPixelImage(_width, _height, _format, _pixels.data());
    out->_transparent = _transparent;
    return out;
}

OruPixelImage* OruPixelImage::CreateSubImage(int x, int y, int width, int height) const {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // The far edge is computed in 64 bits, as x + width may exceed an int. The rectangle is cut to
    // the image: x = -10 with width 30 gives columns 0 to 19, an image 20 wide.
    int64_t x1 = std::min<int64_t>(static_cast<int64_t>(x) + width, _width);
    int64_t y1 = std::min<int64_t>(static_cast<int64_t>(y) + height, _height);
    // No overlap, or a width or height that isn't positive, gives null.
    if (x1 <= x0 || y1 <= y0)
        return nullptr;
    int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
    auto* out = new OruPixelImage(w, h, _format);
    out->_transparent = _transparent;
    size_t bpp = static_cast<size_t>(GetBytesPerPixel());
    // Copied row by row, because the rows of source and target differ in length.
    for (int row = 0; row < h; ++row)
        std::memcpy(out->GetPixels() + static_cast<size_t>(row) * w * bpp,
                    _pixels.data() + ((static_cast<size_t>(y0) + row) * _width + x0) * bpp,
                    static_cast<size_t>(w) * bpp);
    return out;
}

OruPixelImage* OruPixelImage::CreateGreyed() const {
    OruPixelImage* out = CreateCopy();
    size_t bpp = static_cast<size_t>(GetBytesPerPixel());
    uint8_t* p = out->GetPixels();
    for (size_t i = 0; i + 2 < out->_pixels.size(); i += bpp) {
        // The weights add up to 256, so the shift by 8 is the matching division and white stays at
        // 255.
        int luminance = (77 * p[i] + 150 * p[i + 1] + 29 * p[i + 2]) >> 8;
        // Squeezes the result into the upper half of the range: black becomes 128 and white 255,
        // which gives a pale look. Alpha is left alone.
        auto grey = static_cast<uint8_t>(128 + luminance / 2);
        p[i] = p[i + 1] = p[i + 2] = grey;
    }
    return out;
}
