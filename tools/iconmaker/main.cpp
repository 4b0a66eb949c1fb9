// oru-iconmaker ICON_DIR BMP_TEST_DIR
// Draws every icon into ICON_DIR/normal and ICON_DIR/small as PNG (with alpha) and as 24-bit BMP,
// and writes 24-, 8- and 4-bit BMP copies of a few of them into BMP_TEST_DIR for the tests.
#include "IconBmpWriter.h"
#include "IconCompassDrawings.h"
#include "IconDrawings.h"

#include "OruPixelImage.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
// Each size is drawn afresh by the icon's own function, so a small picture is not a scaled-down
// normal one.
IconCanvas Draw(const IconDrawing& icon, int size) {
    IconCanvas canvas(size, size);
    icon.draw(canvas);
    return canvas;
}

// The BMP copies have no alpha: flattened on white.
std::vector<uint8_t> Flat(const IconCanvas& canvas) {
    return canvas.Flatten(IconColor{255, 255, 255, 255});
}

// Writes name.png and name.bmp from one canvas. The folder must already exist, as nothing here
// creates it.
bool WriteIcon(const IconDrawing& icon, int size, const std::filesystem::path& folder) {
    IconCanvas canvas = Draw(icon, size);
    OruPixelImage_var image =
        OruAdopt(new OruPixelImage(size, size, OruPixelImage::RGBA, canvas.Pixels().data()));
    std::string base = (folder / icon.name).string();
    // The && stops at the first failure: if the PNG can't be saved, the BMP is not attempted.
    return image->SaveAsPNG((base + ".png").c_str()) == S_OK &&
           IconBmpWriter::Write(base + ".bmp", size, size, Flat(canvas), 24);
}

// Linear search by exact, case-sensitive name. The first match wins, and the pointer refers to the
// list's own element, not a copy.
const IconDrawing* Find(const std::string& name) {
    for (const IconDrawing& icon : IconDrawings())
        if (icon.name == name)
            return &icon;
    return nullptr;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICON_DIR BMP_TEST_DIR\n", argv[0]);
        return 2;
    }
    std::filesystem::path icons = argv[1], tests = argv[2];
    // Existing folders are accepted, so the tool can be run again on the same output.
    for (const char* sub : {"normal", "small"})
        std::filesystem::create_directories(icons / sub);
    std::filesystem::create_directories(tests);
    bool ok = true;
    int count = 0;
    for (const IconDrawing& icon : IconDrawings()) {
        // The call stands left of && so that it still runs after an earlier failure; with ok
        // first, one error would skip the remaining icons.
        ok = WriteIcon(icon, icon.normalSize, icons / "normal") && ok;
        ++count;
        // A zero smallSize skips the small picture, so an icon adds one or two to count.
        if (icon.smallSize) {
            ok = WriteIcon(icon, icon.smallSize, icons / "small") && ok;
            ++count;
        }
    }
    for (const CompassImage& image : CompassImages()) {
        IconCanvas canvas(image.width, image.height);
        image.draw(canvas);
        std::filesystem::path file = icons / image.path;
        // image.path may contain subfolders, which have to exist before the save.
        std::filesystem::create_directories(file.parent_path());
        OruPixelImage_var png = OruAdopt(new OruPixelImage(
            image.width, image.height, OruPixelImage::RGBA, canvas.Pixels().data()));
        ok = png->SaveAsPNG(file.string().c_str()) == S_OK && ok;
        ++count;
    }
    // Test copies: an odd width (the 11-pixel expander), a small and a normal picture.
    struct Copy {
        const char* name;
        int size;
    };
    for (Copy copy : {Copy{"I_TreePlus", 11}, Copy{"I_Folder", 16}, Copy{"I_Part", 32}}) {
        const IconDrawing* icon = Find(copy.name);
        std::vector<uint8_t> rgb = Flat(Draw(*icon, copy.size));
        // BMP rows are padded to four bytes, so at width 11 they take 36, 12 and 8 bytes for 24, 8
        // and 4 bits.
        for (int bits : {24, 8, 4}) {
            std::string file =
                (tests / (std::string(copy.name) + "." + std::to_string(bits) + "bit.bmp"))
                    .string();
            ok = IconBmpWriter::Write(file, copy.size, copy.size, rgb, bits) && ok;
        }
    }
    // count includes pictures that failed to save, but not the test copies.
    std::printf("oru-iconmaker: %d icons in %s, BMP copies in %s%s\n", count,
                icons.string().c_str(), tests.string().c_str(), ok ? "" : " (with errors)");
    return ok ? 0 : 1;
}
