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
    return size >= 8 && std::memcmp(data, signature, 8) == 0;
}

bool IsJPEG(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

OruPixelImage* DecodePNG(const uint8_t* data, size_t size) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size))
        return nullptr;
    int width = static_cast<int>(png.width), height = static_cast<int>(png.height);
    if (png.width > 0x7FFFFFFF || png.height > 0x7FFFFFFF || !AcceptedSize(width, height)) {
        png_image_free(&png);
        return nullptr;
    }
    bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    auto* image =
        new OruPixelImage(width, height, alpha ? OruPixelImage::RGBA : OruPixelImage::RGB);
    if (!png_image_finish_read(&png, nullptr, image->GetPixels(), 0, nullptr)) {
        png_image_free(&png);
        image->Release();
        return nullptr;
    }
    image->SetTransparency(alpha ? 1 : 0);
    return image;
}

OruPixelImage* DecodeJPEG(const uint8_t* data, size_t size) {
    tjhandle decoder = tjInitDecompress();
    if (!decoder)
        return nullptr;
    OruPixelImage* image = nullptr;
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(decoder, data, static_cast<unsigned long>(size), &width, &height,
                            &subsampling, &colorspace) == 0 &&
        AcceptedSize(width, height)) {
        image = new OruPixelImage(width, height, OruPixelImage::RGB);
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
    std::vector<float> rows(static_cast<size_t>(dw) * sh * channels, 0.f);
    double fx = static_cast<double>(sw) / dw;
    for (int x = 0; x < dw; ++x) {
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
        double sy = std::clamp((y + 0.5) * sh / dh - 0.5, 0.0, sh - 1.0);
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
    std::vector<uint8_t> out(rgba);
    for (size_t i = 0; i + 3 < out.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            out[i + c] = static_cast<uint8_t>((out[i + c] * out[i + 3] + 127) / 255);
    return out;
}

void Unpremultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c)
            rgba[i + c] =
                a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
    }
}

void NearestResample(const uint8_t* src, int sw, int sh, uint8_t* dst, int dw, int dh,
                     int channels) {
    for (int y = 0; y < dh; ++y) {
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
    if (!AcceptedSize(width, height))
        return;
    _width = width;
    _height = height;
    _pixels.assign(ByteCount(width, height, format), 0);
    if (format == RGBA)
        for (size_t i = 3; i < _pixels.size(); i += 4)
            _pixels[i] = 255;
}

OruPixelImage::OruPixelImage(int width, int height, Format format, const uint8_t* pixels)
    : OruPixelImage(width, height, format) {
    if (pixels && !_pixels.empty())
        std::memcpy(_pixels.data(), pixels, _pixels.size());
}

OruPixelImage* OruPixelImage::CreateFromFile(const char* path) {
    if (!path || !*path)
        return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return CreateFromMemory(bytes.data(), bytes.size());
}

OruPixelImage* OruPixelImage::CreateFromMemory(const uint8_t* data, size_t size) {
    if (!data)
        return nullptr;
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
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(_width);
    png.height = static_cast<png_uint_32>(_height);
    png.format = _format == RGBA ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    return png_image_write_to_file(&png, path, 0, _pixels.data(), 0, nullptr) ? S_OK : E_FAIL;
}

void OruPixelImage::ConvertTo(Format format) {
    if (format == _format)
        return;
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
    out->_transparent = _transparent;
    int channels = GetBytesPerPixel();
    // Colours are averaged weighted by their alpha: the colour under a transparent pixel must
    // not bleed into the edge of the shape.
    const bool weighted = _format == RGBA && _transparent && filterMode != Nearest;
    std::vector<uint8_t> premultiplied;
    if (weighted)
        premultiplied = Premultiplied(_pixels);
    const uint8_t* src = weighted ? premultiplied.data() : _pixels.data();
    if (filterMode == Nearest)
        NearestResample(src, _width, _height, out->GetPixels(), width, height, channels);
    else if (filterMode == Area)
        AreaResample(src, _width, _height, out->GetPixels(), width, height, channels);
    else
        BilinearResample(src, _width, _height, out->GetPixels(), width, height, channels);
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
    int64_t x1 = std::min<int64_t>(static_cast<int64_t>(x) + width, _width);
    int64_t y1 = std::min<int64_t>(static_cast<int64_t>(y) + height, _height);
    if (x1 <= x0 || y1 <= y0)
        return nullptr;
    int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
    auto* out = new OruPixelImage(w, h, _format);
    out->_transparent = _transparent;
    size_t bpp = static_cast<size_t>(GetBytesPerPixel());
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
        int luminance = (77 * p[i] + 150 * p[i + 1] + 29 * p[i + 2]) >> 8;
        auto grey = static_cast<uint8_t>(128 + luminance / 2);
        p[i] = p[i + 1] = p[i + 2] = grey;
    }
    return out;
}
