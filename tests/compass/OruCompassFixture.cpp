/*
 * Gives compass tests their viewer, compasses and recorded redraws, and guards the OruInstallPath
 * variable. SetUp saves its value; TearDown restores it only after a test that called
 * UseScratchInstall. WriteImage takes the folder from install, not from the variable, so it may
 * come before or after that call.
 */
#include "OruCompassFixture.h"

#include "OruPLMCompassWidget.h"
#include "OruPixelImage.h"

#include <cstdlib>
#include <filesystem>

void OruCompassFixture::SetUp() {
    OruCommandTest::SetUp();
    if (const char* value = std::getenv("OruInstallPath")) {
        _hadInstall = true;
        _savedInstall = value;
    }
}

void OruCompassFixture::TearDown() {
    OruCommandTest::TearDown();
    if (_usedScratch) {
        if (_hadInstall)
            ::setenv("OruInstallPath", _savedInstall.c_str(), 1);
        else
            ::unsetenv("OruInstallPath");
        // Images cached from the scratch folder would otherwise be handed to the next test.
        OruPLMCompassWidget::ResetImageCache();
    }
}

OruVizViewer* OruCompassFixture::MakeViewer(int width, int height) {
    viewer = new OruVizViewer(root, "Viewer", width, height);
    return viewer;
}

OruPLMCompass* OruCompassFixture::MakeCompass(int style, const char* name) {
    // A viewer set beforehand is used as it is, so several compasses can share one.
    if (!viewer)
        MakeViewer(1024, 640);
    return new OruPLMCompass(viewer, name, style);
}

OruRecordingRender& OruCompassFixture::Redraw() {
    render.Clear();
    viewer->Draw(render);
    return render;
}

void OruCompassFixture::WriteImage(const std::string& relative, int width, int height) {
    std::filesystem::path file =
        std::filesystem::path(install.Path()) / "resources/graphic/icons" / relative;
    std::filesystem::create_directories(file.parent_path());
    OruPixelImage_var image = OruAdopt(new OruPixelImage(width, height, OruPixelImage::RGBA));
    ASSERT_EQ(image->SaveAsPNG(file.string().c_str()), S_OK);
}

void OruCompassFixture::UseScratchInstall() {
    _usedScratch = true;
    ::setenv("OruInstallPath", install.Path().c_str(), 1);
    OruPLMCompassWidget::ResetImageCache();
}
