// Icons over row colours, in real pixels: with the icon set and the lookup settings as shipped,
// the icons of the list page show the colour of their row around their shape, on a selected row
// and on a striped one alike, not a white square.
#include "OruApplication.h"
#include "OruEnvironment.h"
#include "OruGalleryPage.h"
#include "OruGalleryStage.h"
#include "OruQtFont.h"
#include "OruQtOffscreen.h"
#include "OruRecordingRender.h"
#include "OruStaticIconCache.h"
#include "OruVizViewer.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class QtIconAlpha : public ::testing::Test {
protected:
    // The settings the installation ships, instead of the tests' own.
    void SetUp() override {
        const char* tests = std::getenv("ORU_SETTINGS_DIR");
        _testsSettings = tests ? tests : "";
        ::setenv("ORU_SETTINGS_DIR", ORU_TEST_SOURCE_DIR "/../resources/settings", 1);
        OruSettingRepository::GetRepository("Dialog")->Reload();
        OruStaticIconCache::Reset();
    }
    void TearDown() override {
        ::setenv("ORU_SETTINGS_DIR", _testsSettings.c_str(), 1);
        OruSettingRepository::GetRepository("Dialog")->Reload();
        OruStaticIconCache::Reset();
    }
    std::string _testsSettings;
};

TEST_F(QtIconAlpha, IconsShowTheSelectedAndTheStripedRowAroundTheirShape) {
    const OruGalleryPage* page = OruFindGalleryPage("list");
    ASSERT_NE(page, nullptr);
    OruGalleryStage stage(1024, 640, OruQtFont::GetShared());
    stage.Open(*page);
    OruVizViewer* viewer = stage.GetViewer();
    OruRecordingRender first;
    viewer->Draw(first); // lays the lists out
    // Select the third row (Item 0000002, its top at 58) of the upper list.
    viewer->InjectMouseMove(60, 66, 0);
    viewer->InjectMousePress(60, 66, 1, 0);
    viewer->InjectMouseRelease(60, 66, 1, 0);
    viewer->InjectMouseMove(1000, 630, 0);
    OruApplication::Get().RunPending();
    OruRecordingRender recording;
    viewer->Draw(recording);
    const QImage image = OruQtOffscreen::Render(viewer).convertToFormat(QImage::Format_RGB32);

    // The icons of the Type column on rows 1 (a stripe) and 2 (selected), by their pixel boxes.
    struct Row {
        const char* what;
        int top;
    };
    for (Row row : {Row{"striped row", 39}, Row{"selected row", 58}}) {
        int checked = 0; // the selected row is drawn again by the highlight pass
        for (const OruRenderPrimitive& p : recording.GetAll()) {
            if (p.kind != OruRenderPrimitive::Image || p.box[1] < row.top ||
                p.box[1] > row.top + 6 || p.box[0] < 100 || p.box[0] > 200)
                continue;
            const int x0 = static_cast<int>(p.box[0]), y0 = static_cast<int>(p.box[1]);
            const int x1 = static_cast<int>(p.box[2]) - 1, y1 = static_cast<int>(p.box[3]) - 1;
            // The row colour: the cell's background just left of the icon.
            const QRgb rowColour = image.pixel(x0 - 1, (y0 + y1) / 2);
            ASSERT_NE(rowColour, qRgb(255, 255, 255)) << row.what << " is white itself";
            for (QPoint corner : {QPoint(x0, y0), QPoint(x1, y0), QPoint(x0, y1), QPoint(x1, y1)})
                EXPECT_EQ(image.pixel(corner), rowColour)
                    << row.what << ": corner " << corner.x() << "," << corner.y() << " is "
                    << std::hex << image.pixel(corner) << ", the row " << rowColour;
            // And the shape itself is drawn: some pixels of the box differ from the row.
            int drawn = 0;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    drawn += image.pixel(x, y) != rowColour;
            EXPECT_GT(drawn, (x1 - x0) * (y1 - y0) / 4) << row.what;
            ++checked;
        }
        EXPECT_GE(checked, 1) << "no icon on the " << row.what;
    }
    EXPECT_TRUE(stage.Close().empty());
}

} // namespace
