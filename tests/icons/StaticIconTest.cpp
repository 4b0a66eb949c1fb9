/*
 * Tests how an icon name, a requested size and a scale lead to one picture. Each test lays out
 * small folders of solid-coloured pictures, sets the environment variables and settings that steer
 * the search, and reads from the colour which file was chosen. The cache is shared by the whole
 * process and remembers hits as well as misses, so it has to be reset after the switches change
 * and before the next lookup. Later tests look into the cache itself to check its keys and its
 * folder list.
 */
#include "OruEnvironment.h"
#include "OruGetStaticIcon.h"
#include "OruStaticIconCache.h"
#include "OruTestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {
// Icon folders f1 and f2 in a temporary directory; pictures are one solid colour each, so a
// result tells which file it came from.
class StaticIconTest : public ::testing::Test {
protected:
    // The starting point is the PNG switch unset, look level 0 and no PNG priority; a test that
    // needs other values calls Configure again.
    void SetUp() override { Configure(nullptr, 0, false); }
    // Environment variables, settings and cache belong to the process, not to the fixture, so
    // values left here would leak into the next test.
    void TearDown() override {
        ::unsetenv("OruGraphicPath");
        ::unsetenv("OruDLGPNGICONACTIVATION");
        Dialog()->RemoveSetting("IconLookLevel");
        Dialog()->RemoveSetting("PngPriorityOnBmp");
        OruStaticIconCache::Reset();
    }

    static OruSettingRepository* Dialog() { return OruSettingRepository::GetRepository("Dialog"); }

    // The switches as a new process would see them; the cache starts empty.
    void Configure(const char* pngSwitch, int iconLookLevel, bool pngPriority) {
        // The folder in the middle is never created, so a search that reaches f2 also proves that
        // a missing entry does not stop it.
        std::string folders = (temp / "f1") + ";" + (temp / "missing") + ";" + (temp / "f2");
        ::setenv("OruGraphicPath", folders.c_str(), 1);
        if (pngSwitch)
            ::setenv("OruDLGPNGICONACTIVATION", pngSwitch, 1);
        else
            ::unsetenv("OruDLGPNGICONACTIVATION");
        Dialog()->WriteSetting("IconLookLevel", iconLookLevel);
        Dialog()->WriteSetting("PngPriorityOnBmp", pngPriority ? 1 : 0);
        // Both folders must exist before the first lookup, because the cached list holds only
        // folders that are present.
        OruTestMakeDirs(temp / "f1");
        OruTestMakeDirs(temp / "f2");
        // Last, so that no answer found under the former switches survives.
        OruStaticIconCache::Reset();
    }

    // A side × side picture of one colour at temp/relative: .bmp, .png, or anything else for a
    // file that is not a picture.
    void Picture(const std::string& relative, int side, uint32_t rgb) {
        std::string path = temp / relative;
        OruTestMakeDirs(std::filesystem::path(path).parent_path().string());
        std::vector<uint8_t> pixels;
        for (int i = 0; i < side * side; ++i)
            pixels.insert(pixels.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});
        std::string ext = std::filesystem::path(path).extension().string();
        // Tested before the extension, so a .bmp or .png name can carry content that does not
        // decode.
        if (rgb == kBroken) {
            OruTestWriteFile(path, "not a picture");
        } else if (ext == ".bmp") {
            OruTestBmp bmp;
            bmp.width = bmp.height = side;
            bmp.rgb = pixels;
            OruTestWriteFile(path, bmp.Build());
        } else {
            OruPixelImage_var image =
                OruAdopt(new OruPixelImage(side, side, OruPixelImage::RGB, pixels.data()));
            ASSERT_EQ(image->SaveAsPNG(path.c_str()), S_OK);
        }
    }

    // The first pixel stands for the whole picture, since Picture fills it with a single colour.
    // Alpha is not looked at.
    static uint32_t Colour(const OruPixelImage* image) {
        const uint8_t* p = image->GetPixels();
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }

    // Lies above the 24-bit range, so it cannot be mistaken for a real colour, white included.
    static constexpr uint32_t kBroken = 0xFFFFFFFF;
    OruTestTempDir temp;
};

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kGrey = 0x808080;

struct FileSpec {
    const char* relative;
    int side;
    uint32_t colour;
};

// One search: the files to create, the request with its switches, and the expected colour and
// side. Since colour 0 means that nothing is found, black cannot be used as a picture colour.
struct LookupCase {
    const char* what;
    std::vector<FileSpec> files;
    int size;
    const char* pngSwitch;
    int iconLookLevel;
    bool pngPriority;
    uint32_t colour; // 0: no picture
    int side;
};

TEST_F(StaticIconTest, PassesAndFallbacks) {
    // A search goes in passes, each through the folders in list order. Below 24 the passes are
    // small, the folder root, then normal; from 24 on normal comes before small. A file that fails
    // to decode ends its pass: with f1/small broken, the red f2/small is skipped and the green
    // f2/X.bmp from the root pass wins. A normal picture found for a small request is shrunk, 32
    // to 16, while a small one found for a large request keeps its size.
    const LookupCase cases[] = {
        {"small first below 24",
         {{"f1/small/X.bmp", 16, kRed}, {"f1/normal/X.bmp", 32, kBlue}},
         16,
         nullptr,
         0,
         false,
         kRed,
         16},
        {"normal first from 24",
         {{"f1/small/X.bmp", 16, kRed}, {"f1/normal/X.bmp", 32, kBlue}},
         24,
         nullptr,
         0,
         false,
         kBlue,
         32},
        {"23 takes normal shrunk to 16",
         {{"f1/normal/X.bmp", 32, kBlue}},
         23,
         nullptr,
         0,
         false,
         kBlue,
         16},
        {"24 takes small unscaled",
         {{"f1/small/X.bmp", 16, kRed}},
         24,
         nullptr,
         0,
         false,
         kRed,
         16},
        {"folder root before the other size",
         {{"f1/X.bmp", 20, kGreen}, {"f1/normal/X.bmp", 32, kBlue}},
         16,
         nullptr,
         0,
         false,
         kGreen,
         20},
        {"folders in list order",
         {{"f1/small/X.bmp", 16, kRed}, {"f2/small/X.bmp", 16, kGreen}},
         16,
         nullptr,
         0,
         false,
         kRed,
         16},
        {"a later folder when the first lacks it",
         {{"f2/small/X.bmp", 16, kGreen}},
         16,
         nullptr,
         0,
         false,
         kGreen,
         16},
        {"an unreadable candidate ends its pass",
         {{"f1/small/X.bmp", 16, kBroken}, {"f2/small/X.bmp", 16, kRed}, {"f2/X.bmp", 16, kGreen}},
         16,
         nullptr,
         0,
         false,
         kGreen,
         16},
        {"BMP before PNG without priority",
         {{"f1/small/X.bmp", 16, kRed}, {"f1/small/X.png", 16, kGreen}},
         16,
         "1",
         0,
         false,
         kRed,
         16},
        {"PNG when no BMP", {{"f1/small/X.png", 16, kGreen}}, 16, "1", 0, false, kGreen, 16},
        {"PNG first with priority",
         {{"f1/small/X.bmp", 16, kRed}, {"f1/small/X.png", 16, kGreen}},
         16,
         "1",
         0,
         true,
         kGreen,
         16},
        {"priority: every PNG pass before the BMP ones",
         {{"f1/small/X.bmp", 16, kRed}, {"f1/normal/X.png", 32, kGreen}},
         16,
         "1",
         0,
         true,
         kGreen,
         16},
        {"priority without PNG allowed reads BMP",
         {{"f1/small/X.png", 16, kGreen}, {"f1/normal/X.bmp", 32, kBlue}},
         16,
         nullptr,
         0,
         true,
         kBlue,
         16},
        {"no PNG at level 0 without the switch",
         {{"f1/small/X.png", 16, kGreen}},
         16,
         nullptr,
         0,
         false,
         0,
         0},
        {"switch 0 keeps PNG off at level 1",
         {{"f1/small/X.png", 16, kGreen}},
         16,
         "0",
         1,
         false,
         0,
         0},
        {"level 1 with the switch unset allows PNG",
         {{"f1/small/X.png", 16, kGreen}},
         16,
         nullptr,
         1,
         false,
         kGreen,
         16},
        {"level 2 allows PNG whatever the switch",
         {{"f1/small/X.png", 16, kGreen}},
         16,
         "0",
         2,
         false,
         kGreen,
         16},
        {"nowhere", {{"f1/small/Y.bmp", 16, kGrey}}, 16, "1", 2, false, 0, 0},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Files of the previous case must go, or they would be found again. Configure then
        // recreates the folders and empties the cache, so it has to run before the pictures are
        // written.
        std::filesystem::remove_all(temp / "f1");
        std::filesystem::remove_all(temp / "f2");
        // PNG files count at level 0 only with the switch at "1", at level 1 unless it is "0", and
        // at level 2 in either case. Priority merely moves the PNG passes ahead of the BMP ones
        // and does not allow PNG by itself.
        Configure(c.pngSwitch, c.iconLookLevel, c.pngPriority);
        for (const FileSpec& f : c.files)
            Picture(f.relative, f.side, f.colour);
        // The pointer is not adopted here: the cache keeps the image and hands out the same one
        // again.
        OruPixelImage* image = OruGetStaticIcon(OruUnicodeString("X"), c.size, 1.0f);
        if (!c.colour) {
            EXPECT_EQ(image, nullptr);
            continue;
        }
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(Colour(image), c.colour);
        EXPECT_EQ(image->GetWidth(), c.side);
        EXPECT_EQ(image->GetHeight(), c.side);
        // Results are RGBA even when the file has no alpha; transparency 0 then marks them as
        // opaque.
        EXPECT_EQ(image->GetFormat(), OruPixelImage::RGBA);
        EXPECT_EQ(image->GetTransparency(), 0);
    }
}

TEST_F(StaticIconTest, APictureWithAlphaKeepsItAndABmpStaysOpaque) {
    Configure(nullptr, 1, true); // as the installation ships: PNG first
    // A 16 × 16 red disc on transparent pixels, and an opaque BMP beside it.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The centre 7.5 lies midway between pixels 0 and 15, and 36 is the radius 6 squared.
            // The corner gives 56.25 + 56.25 = 112.5 and stays transparent; pixel 8, 8 gives 0.5
            // and is opaque.
            const bool in = (x - 7.5) * (x - 7.5) + (y - 7.5) * (y - 7.5) < 36;
            pixels.insert(pixels.end(), {255, 0, 0, uint8_t(in ? 255 : 0)});
        }
    OruTestMakeDirs(temp / "f1/small");
    OruPixelImage_var disc =
        OruAdopt(new OruPixelImage(16, 16, OruPixelImage::RGBA, pixels.data()));
    ASSERT_EQ(disc->SaveAsPNG((temp / "f1/small/Disc.png").c_str()), S_OK);
    Picture("f1/small/Box.bmp", 16, kGreen);
    // At 1.5 the picture is resampled, a step that could lose the alpha channel.
    for (float scale : {1.0f, 1.5f}) {
        OruPixelImage* image = OruGetStaticIcon(OruUnicodeString("Disc"), 16, scale);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetTransparency(), 1) << scale;
        EXPECT_EQ(image->GetPixels()[3], 0) << "a corner stays transparent at scale " << scale;
        // Byte offset of the middle pixel at 4 bytes each: for 16 × 16 it is (8 × 16 + 8) × 4 =
        // 544, and its alpha is 3 bytes further on.
        const int centre = (image->GetHeight() / 2 * image->GetWidth() + image->GetWidth() / 2) * 4;
        EXPECT_EQ(image->GetPixels()[centre + 3], 255) << scale;
    }
    OruPixelImage* box = OruGetStaticIcon(OruUnicodeString("Box"), 16, 1.0f);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetTransparency(), 0);
    EXPECT_EQ(box->GetPixels()[3], 255);
}

TEST_F(StaticIconTest, TheScaleIsPartOfTheKey) {
    Picture("f1/small/X.bmp", 16, kRed);
    OruPixelImage* plain = OruGetStaticIcon(OruUnicodeString("X"), 16, 1.0f);
    OruPixelImage* scaled = OruGetStaticIcon(OruUnicodeString("X"), 16, 1.5f);
    ASSERT_TRUE(plain && scaled);
    EXPECT_NE(plain, scaled);
    // 16 × 1.5 = 24.
    EXPECT_EQ(scaled->GetWidth(), 24);
    EXPECT_EQ(scaled->GetHeight(), 24);
    EXPECT_EQ(Colour(scaled), kRed);
    EXPECT_EQ(OruGetStaticIcon(OruUnicodeString("X"), 16, 1.5f), scaled);
    // 16 and 20 both lie below 24 and share one entry, so the exact size is not part of the key.
    EXPECT_EQ(OruGetStaticIcon(OruUnicodeString("X"), 20, 1.0f), plain); // same size class
    OruPixelImage* found = nullptr;
    // The key joins the name, the size class and the scale. Find returns whether an entry exists
    // and gives the image through its last argument.
    EXPECT_TRUE(OruStaticIconCache::Get().Find(OruStaticIconCache::Icons,
                                               OruUnicodeString("X.Small1.5"), found));
    EXPECT_EQ(found, scaled);
}

TEST_F(StaticIconTest, AnswersAreRememberedWithoutTouchingFiles) {
    // A miss: the picture added afterwards is not seen for that key, though it is readable.
    EXPECT_EQ(OruGetStaticIcon(OruUnicodeString("Late"), 16, 1.0f), nullptr);
    Picture("f1/small/Late.bmp", 16, kRed);
    // Still null, because the first miss was stored as an answer. Size 30 belongs to the other
    // size class, so that request searches afresh and falls back to the small picture.
    EXPECT_EQ(OruGetStaticIcon(OruUnicodeString("Late"), 16, 1.0f), nullptr);
    EXPECT_NE(OruGetStaticIcon(OruUnicodeString("Late"), 30, 1.0f), nullptr); // another key

    // A hit: the folders can go, the same image comes back.
    Picture("f1/small/Kept.bmp", 16, kGreen);
    OruPixelImage* kept = OruGetStaticIcon(OruUnicodeString("Kept"), 16, 1.0f);
    ASSERT_NE(kept, nullptr);
    std::filesystem::remove_all(temp / "f1");
    std::filesystem::remove_all(temp / "f2");
    // With the folders gone, the same pointer can only come from the cache.
    EXPECT_EQ(OruGetStaticIcon(OruUnicodeString("Kept"), 16, 1.0f), kept);
    EXPECT_EQ(OruGetStaticIcon(OruUnicodeString("Late"), 16, 1.0f), nullptr);
}

TEST_F(StaticIconTest, AnEmptyFolderListIsBuiltAgainOnTheNextMiss) {
    std::filesystem::remove_all(temp / "f1");
    std::filesystem::remove_all(temp / "f2");
    // With neither folder present the list comes out empty. Such a list is not kept for good, so
    // folders that appear later are still noticed.
    EXPECT_EQ(OruGetStaticIcon(OruUnicodeString("A"), 16, 1.0f), nullptr);
    EXPECT_EQ(OruStaticIconCache::Get().Folders().Size(), 0);
    Picture("f2/small/B.bmp", 16, kBlue);
    // Asks for another name, so that a remembered miss for A cannot answer in its place.
    ASSERT_NE(OruGetStaticIcon(OruUnicodeString("B"), 16, 1.0f), nullptr);
    EXPECT_EQ(OruStaticIconCache::Get().Folders().Size(), 1);
}

TEST_F(StaticIconTest, FileTypesFallBackToNamedIcons) {
    // No registry or shell icons here: "I_File_" + extension, then the default icon.
    Picture("f1/small/I_File_txt.bmp", 16, kRed);
    Picture("f1/small/I_OruViewDefault.bmp", 16, kGreen);
    OruPixelImage* txt = OruGetStaticIcon(OruUnicodeString("MimeType:txt"), 8, 1.0f);
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(Colour(txt), kRed);
    // The file type and the named icon share one image, not two copies.
    EXPECT_EQ(txt, OruGetStaticIcon(OruUnicodeString("I_File_txt"), 8, 1.0f));
    // There is no I_File_xyz, so the default icon answers.
    OruPixelImage* other = OruGetStaticIcon(OruUnicodeString("MimeType:xyz"), 16, 1.0f);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Colour(other), kGreen);
    OruPixelImage* missing = nullptr;
    // The entry exists but holds null: the cache notes that this type has no icon of its own,
    // while the caller still received the default.
    EXPECT_TRUE(OruStaticIconCache::Get().Find(OruStaticIconCache::FileTypes,
                                               OruUnicodeString("xyz.Small"), missing));
    EXPECT_EQ(missing, nullptr);
    // An empty extension ends at the default icon as well.
    EXPECT_EQ(Colour(OruGetStaticIcon(OruUnicodeString("MimeType:"), 16, 1.0f)), kGreen);
}

TEST_F(StaticIconTest, AnExistingJpegFileIsDecoded) {
    std::string jpeg = temp / "photo.jpg";
    ASSERT_TRUE(OruTestRun("convert -size 7x5 xc:'#3366cc' '" + jpeg + "'"));
    // Here the name is a full path, not an icon name. The picture keeps its own 7 × 5 pixels
    // although 16 was asked for.
    OruPixelImage* photo = OruGetStaticIcon(OruUnicodeString(jpeg.c_str()), 16, 1.0f);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->GetWidth(), 7);
    EXPECT_EQ(photo->GetHeight(), 5);
    EXPECT_EQ(OruGetStaticIcon(OruUnicodeString(jpeg.c_str()), 16, 1.0f),
              photo); // kept by the cache
    OruTestWriteFile(temp / "notes.txt", "text");
    // An existing file that is no picture gives null, as does the empty name below.
    EXPECT_EQ(OruGetStaticIcon(OruUnicodeString((temp / "notes.txt").c_str()), 16, 1.0f), nullptr);
    EXPECT_EQ(OruGetStaticIcon(OruUnicodeString(""), 16, 1.0f), nullptr);
}

TEST_F(StaticIconTest, TheInstalledIconsAreFoundByDefault) {
    ::unsetenv("OruGraphicPath");
    // Clears whatever was cached while the variable was set, so the folder list is built from the
    // default place.
    OruStaticIconCache::Reset();
    // The expected side is often not the requested size: I_TreePlus asked for at 32 stays 11 wide,
    // and I_File_txt at 24 takes the 32-pixel picture. SetUp left PNG off, so each of these must
    // be available as a BMP.
    struct {
        const char* name;
        int size;
        int side;
    } icons[] = {{"I_TreePlus", 32, 11},        {"I_TreeMoinsMini", 32, 9},
                 {"I_TreePartialMaxi", 32, 13}, {"I_TreePlusTouch", 32, 17},
                 {"I_Folder", 16, 16},          {"I_Part", 32, 32},
                 {"I_OruViewDefault", 16, 16},  {"I_File_txt", 24, 32}};
    for (const auto& icon : icons) {
        OruPixelImage* image = OruGetStaticIcon(OruUnicodeString(icon.name), icon.size, 1.0f);
        ASSERT_NE(image, nullptr) << icon.name;
        EXPECT_EQ(image->GetWidth(), icon.side) << icon.name;
    }
}
} // namespace
