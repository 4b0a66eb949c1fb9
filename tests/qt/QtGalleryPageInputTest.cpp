// A real view under real input: Qt mouse events sent to the viewer window of the primitives page
// reach its controller through the manipulator, as a user's clicks would.
#include "OruApplication.h"
#include "OruGalleryPage.h"
#include "OruGalleryStage.h"
#include "OruQtFont.h"
#include "OruQtViewerWindow.h"

#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(QtGalleryPageInput, ClicksDoubleClicksAndRightClicksReachThePagesController) {
    const OruGalleryPage* page = OruFindGalleryPage("primitives");
    ASSERT_NE(page, nullptr);
    ::setenv("ORU_GALLERY_LOG_CONTROLLER", "1", 1);
    OruGalleryStage stage(640, 400, OruQtFont::GetShared());
    stage.Open(*page);
    testing::internal::CaptureStdout();
    {
        OruQtViewerWindow window(stage.GetViewer());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(&window, QPoint(60, 190));
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(60, 190)); // Rectangles
        QTest::mouseMove(&window, QPoint(520, 190));
        // A double click as the window system delivers it: press, release, double click, release.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(520, 190)); // Lines
        QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(520, 190));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(520, 190));
        QTest::mouseMove(&window, QPoint(80, 310));
        QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(80, 310)); // Polygons
        OruApplication::Get().RunPending();
    }
    std::string out = testing::internal::GetCapturedStdout();
    ::unsetenv("ORU_GALLERY_LOG_CONTROLLER");
    EXPECT_TRUE(stage.Close().empty());
    for (const char* call : {"controller OnSelect rectangles", "controller OnActivate lines",
                             "controller OnContext polygons", "controller OnMoveOver lines"})
        EXPECT_NE(out.find(call), std::string::npos) << call << " not in:\n" << out;
}

} // namespace
