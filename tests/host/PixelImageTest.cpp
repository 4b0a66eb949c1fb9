/*
 * Checks pixel images through their raw bytes: construction, format conversion, PNG and JPEG
 * reading, PNG writing, resizing, cropping and greying. Make turns a byte list into an image and
 * Bytes turns an image back into a list, so that most results are compared as whole vectors. For
 * 16-bit and interlaced PNG input, Ramp16 supplies the samples, WritePNG stores them directly
 * through libpng and ReadPNG brings them back through the image's own decoder. Files live in a
 * temporary directory made by each test that needs one. The JPEG case also runs the external
 * convert command for a second decoding to compare with.
 */
#include "OruPixelImage.h"
#include "OruTestFiles.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>

namespace {
// The constructor receives an address without a length, so pixels must hold w × h ×
// bytes-per-pixel values: 3 per pixel for RGB and 4 for RGBA.
OruPixelImage_var Make(int w, int h, OruPixelImage::Format format, std::vector<uint8_t> pixels) {
    return OruAdopt(new OruPixelImage(w, h, format, pixels.data()));
}

std::vector<uint8_t> Bytes(const OruPixelImage* image) {
    // Rows are taken as tightly packed, with no padding at their ends. Casting the width first
    // makes the whole product a size_t.
    size_t n = size_t(image->GetWidth()) * image->GetHeight() * image->GetBytesPerPixel();
    return std::vector<uint8_t>(image->GetPixels(), image->GetPixels() + n);
}

TEST(PixelImage, ConstructionAndConversion) {
    // Without a pixel pointer the image starts black, and opaque where it has alpha.
    OruPixelImage_var black = OruAdopt(new OruPixelImage(2, 1, OruPixelImage::RGBA));
    EXPECT_EQ(Bytes(black), (std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 255}));
    // A zero, a negative and an oversized dimension each give an empty 0 × 0 image. The last asks
    // for 2^28 pixels, or 805306368 bytes as RGB.
    for (auto size : {std::pair<int, int>{0, 5}, {5, -1}, {1 << 14, 1 << 14}}) {
        OruPixelImage_var empty =
            OruAdopt(new OruPixelImage(size.first, size.second, OruPixelImage::RGB));
        EXPECT_EQ(empty->GetWidth(), 0);
        EXPECT_EQ(empty->GetHeight(), 0);
    }
    OruPixelImage_var image = Make(2, 1, OruPixelImage::RGB, {1, 2, 3, 4, 5, 6});
    image->ConvertTo(OruPixelImage::RGBA);
    EXPECT_EQ(Bytes(image), (std::vector<uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
    image->ConvertTo(OruPixelImage::RGB);
    EXPECT_EQ(Bytes(image), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
}

TEST(PixelImage, PngRoundTripKeepsPixelsAndAlpha) {
    OruTestTempDir temp;
    for (auto format : {OruPixelImage::RGB, OruPixelImage::RGBA}) {
        std::vector<uint8_t> pixels;
        // 18 bytes for RGB and 24 for RGBA. The cast wraps at 256, so i = 7 gives 259 - 256 = 3,
        // and the alpha bytes differ from pixel to pixel as well.
        for (int i = 0; i < 3 * 2 * (format == OruPixelImage::RGBA ? 4 : 3); ++i)
            pixels.push_back(uint8_t(i * 37));
        OruPixelImage_var image = Make(3, 2, format, pixels);
        std::string path = temp / "round.png";
        ASSERT_EQ(image->SaveAsPNG(path.c_str()), S_OK);
        OruPixelImage_var back = OruAdopt(OruPixelImage::CreateFromFile(path.c_str()));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetFormat(), format);
        // Transparency is not set by the test: loading turns it on for a file with alpha and
        // leaves it off for one without.
        EXPECT_EQ(back->GetTransparency(), format == OruPixelImage::RGBA ? 1 : 0);
        EXPECT_EQ(Bytes(back), pixels);
    }
    OruPixelImage_var empty = OruAdopt(new OruPixelImage(0, 0, OruPixelImage::RGB));
    EXPECT_EQ(empty->SaveAsPNG((temp / "empty.png").c_str()), E_FAIL);
}

TEST(PixelImage, JpegDecodesLikeAnotherProgram) {
    OruTestTempDir temp;
    std::string jpeg = temp / "p.jpg", raw = temp / "p.raw";
    // Needs ImageMagick's convert on the machine; the test stops here if the command fails.
    ASSERT_TRUE(
        OruTestRun("convert -size 13x7 gradient:'#ff0000-#0000ff' -quality 90 '" + jpeg + "'"));
    // Raw output has no header, just 13 × 7 × 3 = 273 bytes in the order that Bytes gives, so the
    // two lists can be compared by index.
    ASSERT_TRUE(OruTestRun("convert '" + jpeg + "' -depth 8 rgb:'" + raw + "'"));
    OruPixelImage_var image = OruAdopt(OruPixelImage::CreateFromFile(jpeg.c_str()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 13);
    EXPECT_EQ(image->GetHeight(), 7);
    std::vector<uint8_t> ours = Bytes(image), peer = OruTestReadFile(raw);
    ASSERT_EQ(ours.size(), peer.size());
    // Two JPEG decoders may round the inverse transform differently by a step or two.
    for (size_t i = 0; i < ours.size(); ++i)
        ASSERT_LE(std::abs(int(ours[i]) - int(peer[i])), 3) << "byte " << i;
}

TEST(PixelImage, MalformedBytesGiveNull) {
    OruTestTempDir temp;
    OruPixelImage_var image = Make(4, 4, OruPixelImage::RGB, std::vector<uint8_t>(48, 9));
    ASSERT_EQ(image->SaveAsPNG((temp / "ok.png").c_str()), S_OK);
    std::vector<uint8_t> png = OruTestReadFile(temp / "ok.png");
    // The first half keeps the PNG signature, so the data is recognised as PNG and has to fail
    // later, while being decoded.
    const std::vector<uint8_t> truncated(png.begin(), png.begin() + long(png.size()) / 2);
    const std::vector<uint8_t> jpegHeaderOnly{0xFF, 0xD8, 0xFF, 0xE0, 0, 16};
    const std::vector<uint8_t> garbage{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const auto* bytes : {&truncated, &jpegHeaderOnly, &garbage})
        EXPECT_EQ(OruPixelImage::CreateFromMemory(bytes->data(), bytes->size()), nullptr);
    EXPECT_EQ(OruPixelImage::CreateFromMemory(nullptr, 10), nullptr);
    EXPECT_EQ(OruPixelImage::CreateFromFile((temp / "missing.png").c_str()), nullptr);
    EXPECT_EQ(OruPixelImage::CreateFromFile(nullptr), nullptr);
}

// A PNG written by libpng as asked, with no gamma, sRGB or colour-profile chunk (untagged).
// samples holds width × height × channels values of depth bits, rows from the top.
void WritePNG(const std::string& path, int width, int height, int depth, int colour, bool interlace,
              const std::vector<uint16_t>& samples) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // A failing ASSERT returns from this helper alone and not from the calling test, which then
    // meets the missing file when it reads it back. ASSERT also requires the function to return
    // void.
    ASSERT_TRUE(file);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), depth, colour,
                 interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The samples per row are derived from the vector and not from the colour type, so its size
    // must be a multiple of height. For example, 9 × 7 RGB has 189 samples, 27 per row.
    const size_t perRow = samples.size() / size_t(height), bytes = depth == 16 ? 2 : 1;
    std::vector<uint8_t> data(samples.size() * bytes);
    for (size_t i = 0; i < samples.size(); ++i) {
        if (depth == 16) {
            data[2 * i] = uint8_t(samples[i] >> 8); // PNG samples are big-endian
            data[2 * i + 1] = uint8_t(samples[i]);
        } else {
            data[i] = uint8_t(samples[i]);
        }
    }
    // libpng takes one pointer per row. They point into data, which must not be resized before the
    // image is written.
    std::vector<png_bytep> rows;
    for (int y = 0; y < height; ++y)
        rows.push_back(data.data() + size_t(y) * perRow * bytes);
    // png_write_image takes full rows and makes the Adam7 passes itself when interlacing was asked
    // for, so the same row table serves both layouts.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    ASSERT_EQ(std::fclose(file), 0);
}

OruPixelImage_var ReadPNG(const std::string& path) {
    return OruAdopt(OruPixelImage::CreateFromFile(path.c_str()));
}

// Samples that cover the whole range unevenly, so that a curve applied to them shows.
std::vector<uint16_t> Ramp16(size_t count) {
    // The factor is odd, so values do not repeat within 65536 samples. The first three are 977,
    // 41480 and 16447.
    std::vector<uint16_t> samples;
    for (size_t i = 0; i < count; ++i)
        samples.push_back(uint16_t((i * 40503u + 977u) % 65536u));
    return samples;
}

// Untagged samples are sRGB: a 16-bit file decodes as its 8-bit rounding does, whatever the
// colour type (a decoder that takes them as linear light brightens the mid-tones by up to 73).
TEST(PixelImage, Png16BitUntaggedIsSRGBLikeItsEightBitReference) {
    OruTestTempDir temp;
    const int width = 9, height = 7;
    // Grey files are expected to decode to RGB, so one sample in the file becomes three bytes in
    // the image.
    struct {
        int colour;
        size_t channels;
        OruPixelImage::Format format;
    } cases[] = {{PNG_COLOR_TYPE_RGB, 3, OruPixelImage::RGB},
                 {PNG_COLOR_TYPE_RGB_ALPHA, 4, OruPixelImage::RGBA},
                 {PNG_COLOR_TYPE_GRAY, 1, OruPixelImage::RGB}};
    for (const auto& c : cases) {
        SCOPED_TRACE("colour type " + std::to_string(c.colour));
        std::vector<uint16_t> wide = Ramp16(size_t(width) * height * c.channels), narrow;
        // Rounds 16 bits to 8: 65535 / 257 is exactly 255, and adding 128 rounds to the nearest.
        // The sample 977 gives 1105 / 257 = 4. The sum is computed as int and does not wrap near
        // 65535.
        for (uint16_t v : wide)
            narrow.push_back(uint16_t((v + 128) / 257));
        WritePNG(temp / "16.png", width, height, 16, c.colour, false, wide);
        WritePNG(temp / "8.png", width, height, 8, c.colour, false, narrow);
        OruPixelImage_var deep = ReadPNG(temp / "16.png"), reference = ReadPNG(temp / "8.png");
        ASSERT_TRUE(deep);
        ASSERT_TRUE(reference);
        EXPECT_EQ(deep->GetFormat(), c.format);
        std::vector<uint8_t> got = Bytes(deep), want = Bytes(reference);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            // A step of 1 is allowed because a decoder may drop the low byte instead of rounding:
            // 977 >> 8 is 3, while the reference holds 4.
            ASSERT_LE(std::abs(int(got[i]) - int(want[i])), 1) << "byte " << i;
        }
        // The 8-bit reference itself is taken as it stands.
        if (c.colour == PNG_COLOR_TYPE_RGB) {
            // With RGB the decoded bytes line up one to one with the samples. Grey would not,
            // having been widened to three bytes per pixel.
            EXPECT_EQ(want, std::vector<uint8_t>(narrow.begin(), narrow.end()));
        }
    }
}

// Every Adam7 pass holds pixels at 13 × 11; the interlaced file must give its twin's pixels.
TEST(PixelImage, Png16BitInterlacedEqualsItsNonInterlacedTwin) {
    OruTestTempDir temp;
    const int width = 13, height = 11;
    for (int colour : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGB_ALPHA, PNG_COLOR_TYPE_GRAY_ALPHA}) {
        SCOPED_TRACE("colour type " + std::to_string(colour));
        size_t channels = colour == PNG_COLOR_TYPE_RGB          ? 3
                          : colour == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                : 4;
        std::vector<uint16_t> samples = Ramp16(size_t(width) * height * channels);
        WritePNG(temp / "plain.png", width, height, 16, colour, false, samples);
        WritePNG(temp / "adam7.png", width, height, 16, colour, true, samples);
        // The two decodings are compared with each other, so the test does not depend on how 16
        // bits are reduced to 8.
        OruPixelImage_var plain = ReadPNG(temp / "plain.png"), adam7 = ReadPNG(temp / "adam7.png");
        ASSERT_TRUE(plain);
        ASSERT_TRUE(adam7);
        EXPECT_EQ(adam7->GetFormat(), plain->GetFormat());
        EXPECT_EQ(Bytes(adam7), Bytes(plain));
    }
}

TEST(PixelImage, ResizeFilters) {
    // 4 × 1 grey ramp 0, 40, 80, 120.
    OruPixelImage_var ramp =
        Make(4, 1, OruPixelImage::RGB, {0, 0, 0, 40, 40, 40, 80, 80, 80, 120, 120, 120});
    // Halving by Area averages pairs, (0 + 40) / 2 = 20, while Nearest takes 0 and 80. Growing to
    // 8 by Bilinear puts output x at source (x + 0.5) / 2 - 0.5: x = 1 falls at 0.25 and gives 10,
    // and x = 0 falls at -0.25 and is held at the edge value 0.
    struct {
        int mode;
        int width;
        std::vector<uint8_t> greys;
    } cases[] = {
        {OruPixelImage::Area, 2, {20, 100}},
        {OruPixelImage::Nearest, 2, {0, 80}},
        {OruPixelImage::Bilinear, 2, {20, 100}},
        {OruPixelImage::Bilinear, 8, {0, 10, 30, 50, 70, 90, 110, 120}}, // pixel centres aligned
        {OruPixelImage::Area, 8, {0, 0, 40, 40, 80, 80, 120, 120}},
    };
    for (const auto& c : cases) {
        OruPixelImage_var out = OruAdopt(ramp->CreateResized(c.width, 1, c.mode));
        ASSERT_TRUE(out);
        std::vector<uint8_t> greys;
        for (int x = 0; x < c.width; ++x)
            greys.push_back(out->GetPixels()[x * 3]);
        EXPECT_EQ(greys, c.greys) << "mode " << c.mode << " width " << c.width;
    }
    EXPECT_EQ(ramp->CreateResized(0, 3), nullptr);
    // A uniform image must stay uniform at uneven ratios, here 5 to 16 and 3 to 16, so weights
    // that do not sum to one would show. The unnamed source image lives until the end of this
    // statement.
    OruPixelImage_var solid = OruAdopt(
        Make(5, 3, OruPixelImage::RGBA, std::vector<uint8_t>(60, 77))->CreateResized(16, 16));
    EXPECT_EQ(Bytes(solid), std::vector<uint8_t>(16 * 16 * 4, 77));
}

TEST(PixelImage, ResizingATransparentImageLetsNoHiddenColourIntoTheEdges) {
    // White opaque pixels beside transparent black ones: shrunk or grown, the edge pixels are
    // white and partly transparent, not grey.
    OruPixelImage_var image =
        Make(4, 1, OruPixelImage::RGBA,
             {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0});
    // With transparency on, colours have to be weighted by alpha. At width 3 the middle pixel
    // covers equal parts of white and transparent black: a plain average would give grey, the
    // weighted one gives 255 with partial alpha.
    image->SetTransparency(1);
    for (int mode : {OruPixelImage::Area, OruPixelImage::Bilinear}) {
        for (int width : {3, 7}) {
            OruPixelImage_var out = OruAdopt(image->CreateResized(width, 1, mode));
            ASSERT_TRUE(out);
            EXPECT_EQ(out->GetTransparency(), 1);
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = out->GetPixels() + 4 * x;
                // A pixel with alpha 0 shows no colour, so its colour bytes are left unchecked.
                if (p[3] != 0) {
                    EXPECT_EQ(p[0], 255) << "mode " << mode << " width " << width << " x " << x
                                         << " alpha " << int(p[3]);
                }
            }
        }
    }
    // Drawn opaque, the colour bytes are what they are: averaged as before.
    image->SetTransparency(0);
    // Halving makes output pixel 1 from source pixels 2 and 3, both black. Byte 4 is its red
    // value, and the average of their colour bytes is 0.
    OruPixelImage_var plain = OruAdopt(image->CreateResized(2, 1, OruPixelImage::Area));
    EXPECT_EQ(plain->GetPixels()[4], 0);
}

TEST(PixelImage, CopySubImageAndGreyed) {
    std::vector<uint8_t> pixels;
    // Red holds the pixel's own index, y × 4 + x, so one byte tells where a cropped pixel came
    // from: (2, 1) is 6 and (3, 2) is 11.
    for (int i = 0; i < 4 * 3; ++i)
        pixels.insert(pixels.end(), {uint8_t(i), uint8_t(10 * i), 0});
    OruPixelImage_var image = Make(4, 3, OruPixelImage::RGB, pixels);
    image->SetTransparency(1);
    OruPixelImage_var copy = OruAdopt(image->CreateCopy());
    EXPECT_EQ(Bytes(copy), pixels);
    EXPECT_EQ(copy->GetTransparency(), 1);

    OruPixelImage_var part = OruAdopt(image->CreateSubImage(2, 1, 5, 5)); // clipped to 2 × 2
    ASSERT_TRUE(part);
    EXPECT_EQ(part->GetWidth(), 2);
    EXPECT_EQ(part->GetHeight(), 2);
    EXPECT_EQ(part->GetPixels()[0], 6);      // pixel (2, 1)
    EXPECT_EQ(part->GetPixels()[3 * 3], 11); // pixel (3, 2)
    // A negative origin is clipped and not shifted: the 2 × 2 square at (-1, -1) overlaps the
    // image in pixel (0, 0) alone, which leaves a width of 1.
    OruPixelImage_var left = OruAdopt(image->CreateSubImage(-1, -1, 2, 2));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->GetWidth(), 1);
    // Column 4 is one past the last, so nothing overlaps and the result is null, as it is for a
    // zero width.
    EXPECT_EQ(image->CreateSubImage(4, 0, 2, 2), nullptr);
    EXPECT_EQ(image->CreateSubImage(0, 0, 0, 2), nullptr);
    // Origin plus size is 2^31, one more than a 32-bit int can hold, so the bounds test has to
    // cope with sums beyond that range.
    EXPECT_EQ(image->CreateSubImage(1 << 30, 1 << 30, 1 << 30, 1 << 30), nullptr);

    OruPixelImage_var white = Make(1, 1, OruPixelImage::RGBA, {255, 255, 255, 7});
    OruPixelImage_var black = Make(1, 1, OruPixelImage::RGB, {0, 0, 0});
    // Greying leaves white at 255 and lifts black to 128. Alpha passes through unchanged, here 7,
    // and an RGB image stays RGB.
    EXPECT_EQ(Bytes(OruAdopt(white->CreateGreyed())), (std::vector<uint8_t>{255, 255, 255, 7}));
    EXPECT_EQ(Bytes(OruAdopt(black->CreateGreyed())), (std::vector<uint8_t>{128, 128, 128}));
}
} // namespace
