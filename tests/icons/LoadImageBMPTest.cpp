/*
 * Checks that the BMP reader either gives the exact pixels of a file or refuses it with null. Good
 * files, made on the spot or stored with the tests, are decoded both here and by ImageMagick, and
 * the RGB bytes are compared. Small hand-built files then pin down row padding, nibble order and
 * row order, and edited copies of them probe each header field. Malformed bytes go through both
 * the file loader and the in-memory decoder. The last test loads a file while another thread
 * rewrites it.
 */
#include "OruDecodeImageBMP.h"
#include "OruLoadImageBMP.h"
#include "OruTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace {
const std::string kIcons = std::string(ORU_TEST_SOURCE_DIR) + "/../resources/graphic/icons";

// The loader returns a raw pointer, which OruAdopt takes over, so the image is released with the
// returned holder. A refused or missing file gives an empty holder, and the tests check for that.
OruPixelImage_var Load(const std::string& path) {
    return OruAdopt(OruLoadImageBMP(OruFilePath(path.c_str())));
}

// ImageMagick's own decoding of a file, as raw RGB rows from the top, 8 bits a channel (without
// -depth 8 it would write a 4-bit file's samples in 4 bits).
std::vector<uint8_t> PeerDecode(const OruTestTempDir& temp, const std::string& bmp) {
    std::string raw = temp / "peer.raw";
    EXPECT_TRUE(OruTestRun("convert '" + bmp + "' -depth 8 rgb:'" + raw + "'"));
    return OruTestReadFile(raw);
}

void ExpectSameAsPeer(const OruTestTempDir& temp, const std::string& bmp, int width, int height) {
    OruPixelImage_var image = Load(bmp);
    ASSERT_TRUE(image) << bmp;
    EXPECT_EQ(image->GetWidth(), width);
    EXPECT_EQ(image->GetHeight(), height);
    EXPECT_EQ(image->GetFormat(), OruPixelImage::RGB);
    // The image holds 3 bytes a pixel with no padding between rows, the same layout the peer
    // writes: 13 × 11 gives 429 bytes on both sides.
    std::vector<uint8_t> ours(image->GetPixels(), image->GetPixels() + size_t(width) * height * 3);
    EXPECT_EQ(ours, PeerDecode(temp, bmp)) << bmp;
}

TEST(LoadImageBMP, DecodesFilesOfAnotherProgramLikeItDoes) {
    OruTestTempDir temp;
    // The widths exercise row padding, since a BMP row is filled up to a multiple of 4 bytes. 13
    // pixels at 24 bits take 39 bytes, padded to 40; at 4 bits they take 7, padded to 8. 32 pixels
    // at 8 bits need no padding, and 7 at 4 bits fill 4 bytes with one nibble left over.
    struct {
        const char* geometry;
        const char* options;
        int bits;
    } cases[] = {
        {"13x11", "-type TrueColor", 24},         {"13x11", "-type Palette -colors 200", 8},
        {"13x11", "-type Palette -colors 16", 4}, {"7x5", "-type Palette -colors 16", 4},
        {"1x1", "-type TrueColor", 24},           {"32x32", "-type Palette -colors 200", 8},
        {"31x9", "-type Palette -colors 12", 4},  {"6x3", "-type TrueColor", 24},
    };
    // Palette files are RLE-compressed unless asked otherwise; the reader takes uncompressed rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.geometry) + " " + c.options);
        std::string bmp = temp / "peer.bmp";
        // The "!" makes convert take the geometry exactly instead of keeping the aspect ratio;
        // flattening on white removes the alpha channel, and BMP3 selects the plain 40-byte info
        // header.
        ASSERT_TRUE(OruTestRun(
            "convert '" + kIcons + "/normal/I_Assembly.png' -background white -flatten -resize '" +
            c.geometry + "!' " + c.options + " -compress None BMP3:'" + bmp + "'"));
        std::vector<uint8_t> bytes = OruTestReadFile(bmp);
        // The bit depth is the 16-bit field at offset 28, so 30 bytes must exist before it is
        // read. Its low byte is enough for 4, 8 and 24.
        ASSERT_GE(bytes.size(), 30u);
        ASSERT_EQ(bytes[28], c.bits) << "the peer wrote another form than asked";
        int width = 0, height = 0;
        ASSERT_EQ(std::sscanf(c.geometry, "%dx%d", &width, &height), 2);
        ExpectSameAsPeer(temp, bmp, width, height);
    }
}

// Run-length pixels are not raw rows: such a file is refused, not decoded to garbage.
TEST(LoadImageBMP, RefusesRunLengthEncodedFiles) {
    OruTestTempDir temp;
    // 200 colours need 8 bits a pixel and 5 colours fit in 4, so both run-length forms are
    // covered.
    for (const char* colours : {"200", "5"}) {
        SCOPED_TRACE(std::string(colours) + " colours");
        std::string bmp = temp / "rle.bmp";
        ASSERT_TRUE(OruTestRun("convert '" + kIcons +
                               "/normal/I_Assembly.png' -background white -flatten -type Palette "
                               "-colors " +
                               colours + " -compress RLE BMP3:'" + bmp + "'"));
        std::vector<uint8_t> bytes = OruTestReadFile(bmp);
        // The compression field fills offsets 30 to 33; 1 stands for RLE8 and 2 for RLE4. Without
        // this check an uncompressed file from the peer would make the refusal below fail for the
        // wrong reason.
        ASSERT_GE(bytes.size(), 34u);
        ASSERT_TRUE(bytes[30] == 1 || bytes[30] == 2) << "the peer wrote no RLE";
        EXPECT_FALSE(Load(bmp));
    }
}

TEST(LoadImageBMP, DecodesTheIconMakersCopies) {
    OruTestTempDir temp;
    const std::string dir = std::string(ORU_TEST_SOURCE_DIR) + "/data/bmp/";
    for (const char* name : {"I_TreePlus", "I_Folder", "I_Part"})
        for (const char* bits : {"24", "8", "4"}) {
            std::string file = dir + name + "." + bits + "bit.bmp";
            std::vector<uint8_t> bytes = OruTestReadFile(file);
            ASSERT_GE(bytes.size(), 30u) << file;
            ASSERT_EQ(bytes[28], std::atoi(bits));
            // This is the low byte of the width, enough for icons under 256 pixels. It serves as
            // the height too, so files added here must be square.
            int side = bytes[18];
            ExpectSameAsPeer(temp, file, side, side);
        }
}

// Packs a pixel as 0xRRGGBB, with y counted from the top row. There is no bounds check, so x and y
// must lie inside the image.
uint32_t Pixel(const OruPixelImage* image, int x, int y) {
    const uint8_t* p = image->GetPixels() + (size_t(y) * image->GetWidth() + x) * 3;
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

TEST(LoadImageBMP, RowsArePaddedAndNibblesReadHighFirst) {
    OruTestTempDir temp;
    // 3 × 2 at 24 bits: 9 data bytes and 3 padding bytes a row.
    OruTestBmp rgb;
    rgb.width = 3;
    rgb.height = 2;
    // Every byte is different, so swapped channels, flipped rows or padding taken for pixels would
    // show up in the corners checked below.
    rgb.rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    std::vector<uint8_t> bytes = rgb.Build();
    // 14 bytes of file header and 40 of info header come before the two padded rows.
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    OruTestWriteFile(temp / "rgb.bmp", bytes);
    OruPixelImage_var image = Load(temp / "rgb.bmp");
    ASSERT_TRUE(image);
    EXPECT_EQ(Pixel(image, 0, 0), 0x010203u);
    EXPECT_EQ(Pixel(image, 2, 0), 0x070809u);
    EXPECT_EQ(Pixel(image, 0, 1), 0x0A0B0Cu);
    EXPECT_EQ(Pixel(image, 2, 1), 0x101112u);

    // 5 wide at 4 bits: 3 bytes a row (the last nibble unused), padded to 4.
    OruTestBmp nibbles;
    nibbles.width = 5;
    nibbles.height = 2;
    nibbles.bits = 4;
    nibbles.palette = {0x000000, 0x110000, 0x002200, 0x000033, 0x440000, 0x005500};
    // The first row packs into the bytes 0x12, 0x34 and 0x50. Reading the low nibble first would
    // give 2, 1, 4, 3, 0; the second row is the first one reversed, so a flipped image is caught
    // as well.
    nibbles.indices = {1, 2, 3, 4, 5, 5, 4, 3, 2, 1};
    OruTestWriteFile(temp / "n.bmp", nibbles.Build());
    image = Load(temp / "n.bmp");
    ASSERT_TRUE(image);
    const uint32_t expected[2][5] = {{0x110000, 0x002200, 0x000033, 0x440000, 0x005500},
                                     {0x005500, 0x440000, 0x000033, 0x002200, 0x110000}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(Pixel(image, x, y), expected[y][x]) << x << "," << y;
}

TEST(LoadImageBMP, RefusesMalformedFiles) {
    OruTestTempDir temp;
    OruTestBmp palette;
    palette.width = 4;
    palette.height = 3;
    palette.bits = 8;
    palette.palette = {0x102030, 0x405060, 0x708090};
    palette.indices = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    // Unedited base files, one with a palette and one at 24 bits. The cases copy them, so whatever
    // is refused later is refused because of the edit.
    const std::vector<uint8_t> good = palette.Build();
    OruTestBmp truecolor;
    truecolor.width = 3;
    truecolor.height = 2;
    truecolor.rgb.assign(18, 0x80);
    const std::vector<uint8_t> good24 = truecolor.Build();

    using Edit = std::function<void(std::vector<uint8_t>&)>;
    // Keeps the size field true after a resize; otherwise the file would be refused for a wrong
    // size and the check the case is meant for would not be reached.
    auto fixSize = [](std::vector<uint8_t>& b) { OruTestPut32(b, 2, uint32_t(b.size())); };
    struct {
        const char* what;
        const std::vector<uint8_t>* base;
        Edit edit;
    } cases[] = {
        {"signature", &good, [](auto& b) { b[1] = 'A'; }},
        {"size field larger", &good, [](auto& b) { OruTestPut32(b, 2, uint32_t(b.size() + 1)); }},
        {"size field smaller", &good, [](auto& b) { OruTestPut32(b, 2, uint32_t(b.size() - 1)); }},
        {"header size 12", &good, [](auto& b) { OruTestPut32(b, 14, 12); }},
        {"planes 2", &good, [](auto& b) { OruTestPut16(b, 26, 2); }},
        {"planes 0", &good, [](auto& b) { OruTestPut16(b, 26, 0); }},
        {"16 bits", &good24, [](auto& b) { OruTestPut16(b, 28, 16); }},
        {"32 bits", &good24, [](auto& b) { OruTestPut16(b, 28, 32); }},
        {"1 bit", &good, [](auto& b) { OruTestPut16(b, 28, 1); }},
        {"RLE8 compression", &good, [](auto& b) { OruTestPut32(b, 30, 1); }},
        {"RLE4 compression", &good, [](auto& b) { OruTestPut32(b, 30, 2); }},
        {"bit-field compression", &good24, [](auto& b) { OruTestPut32(b, 30, 3); }},
        {"palette index beyond the file", &good,
         [&](auto& b) {
             // The palette moves to the file's last bytes: entry 2 lies past the end.
             OruTestPut32(b, 14, uint32_t(b.size() - 14 - 8));
         }},
        {"header size past the file", &good, [](auto& b) { OruTestPut32(b, 14, 0xFFFFFFF0u); }},
        {"rows past the end", &good24,
         [&](auto& b) {
             // One byte less leaves the last row incomplete while the header still promises two
             // full rows.
             b.resize(b.size() - 1);
             fixSize(b);
         }},
        {"data offset past the end", &good24, [](auto& b) { OruTestPut32(b, 10, 0xFFFFFFFFu); }},
        {"width 0", &good, [](auto& b) { OruTestPut32(b, 18, 0); }},
        {"height 0", &good, [](auto& b) { OruTestPut32(b, 22, 0); }},
        {"negative width", &good24, [](auto& b) { OruTestPut32(b, 18, uint32_t(-3)); }},
        {"negative height (top-down)", &good24, [](auto& b) { OruTestPut32(b, 22, uint32_t(-2)); }},
        {"huge width", &good24, [](auto& b) { OruTestPut32(b, 18, 0x7FFFFFFF); }},
        {"huge both", &good,
         [](auto& b) {
             // The two multiplied come to just under 2^62, far beyond what a 32-bit size can hold.
             OruTestPut32(b, 18, 0x7FFFFFFF);
             OruTestPut32(b, 22, 0x7FFFFFFF);
         }},
        {"huge height", &good24, [](auto& b) { OruTestPut32(b, 22, 0x40000001); }},
        {"shorter than 30 bytes", &good,
         [&](auto& b) {
             // Cuts through the bit depth field at offsets 28 and 29, so a reader has to check the
             // length before it reads the header.
             b.resize(29);
             fixSize(b);
         }},
        {"empty", &good, [](auto& b) { b.clear(); }},
    };
    // Both bases must load, or the refusals below would prove nothing. The comma expression writes
    // the file first and then yields its path.
    ASSERT_TRUE(Load((OruTestWriteFile(temp / "good.bmp", good), temp / "good.bmp")));
    ASSERT_TRUE(Load((OruTestWriteFile(temp / "good24.bmp", good24), temp / "good24.bmp")));
    for (const auto& c : cases) {
        // A fresh copy for each case, so edits do not add up.
        std::vector<uint8_t> bytes = *c.base;
        c.edit(bytes);
        OruTestWriteFile(temp / "bad.bmp", bytes);
        EXPECT_FALSE(Load(temp / "bad.bmp")) << c.what;
        // The same bytes in a heap block of their exact size: AddressSanitizer flags any read
        // past the end, which a page-rounded mapping would hide.
        std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size()]);
        std::copy(bytes.begin(), bytes.end(), exact.get());
        // For the empty case the block has no bytes but its pointer is not null, so the decoder
        // must go by the size.
        EXPECT_EQ(OruDecodeImageBMP(exact.get(), bytes.size()), nullptr) << c.what;
    }
    EXPECT_FALSE(Load(temp / "missing.bmp"));
}

// Another thread keeps shrinking and rewriting the file being loaded: each load gives the whole
// image or nothing, and never faults.
TEST(LoadImageBMP, AFileRewrittenWhileItLoadsGivesTheImageOrNothing) {
    OruTestTempDir temp;
    OruTestBmp picture;
    picture.width = picture.height = 64;
    // 7 is odd, so the low byte runs through all 256 values before it repeats, and misplaced or
    // missing data changes the comparison.
    for (int i = 0; i < 64 * 64 * 3; ++i)
        picture.rgb.push_back(static_cast<uint8_t>(i * 7));
    const std::vector<uint8_t> bytes = picture.Build();
    const std::string path = temp / "busy.bmp";
    OruTestWriteFile(path, bytes);
    std::atomic<bool> done{false};
    // Between the truncation and the end of the write, a reader can meet an empty or partly
    // written file.
    std::thread rewriter([&] {
        while (!done) {
            std::filesystem::resize_file(path, 0);
            OruTestWriteFile(path, bytes);
        }
    });
    for (int i = 0; i < 300; ++i) {
        OruPixelImage_var image = Load(path);
        // Null is a fair answer while the file is incomplete; an image that does come back must
        // match completely.
        if (!image)
            continue;
        ASSERT_EQ(std::vector<uint8_t>(image->GetPixels(), image->GetPixels() + 64 * 64 * 3),
                  picture.rgb);
    }
    // Must come before the join, which would otherwise wait forever. The rewriter leaves its loop
    // only after a full write, so the file is whole again and the final load has to succeed.
    done = true;
    rewriter.join();
    EXPECT_TRUE(Load(path));
}
} // namespace
