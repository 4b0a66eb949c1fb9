// A fixture for compass tests: a viewer of a given size under the test's root, compasses in it,
// a recording render for its redraw, and a scratch install folder for image files.
#pragma once

#include "OruTestFiles.h"
#include "OruTestObjects.h"

#include "OruPLMCompass.h"
#include "OruRecordingRender.h"
#include "OruVizViewer.h"

#include <string>

class OruCompassFixture : public OruCommandTest {
protected:
    void SetUp() override;
    void TearDown() override;
    OruVizViewer* MakeViewer(int width, int height);
    OruPLMCompass* MakeCompass(int style = 0, const char* name = "PLMCompass");
    OruRecordingRender& Redraw();
    // A PNG of width × height under <install>/resources/graphic/icons/relative.
    void WriteImage(const std::string& relative, int width, int height);
    // Images are searched under the scratch folder alone from now on.
    void UseScratchInstall();

    OruVizViewer* viewer = nullptr;
    OruRecordingRender render;
    OruTestTempDir install;

private:
    std::string _savedInstall;
    bool _hadInstall = false, _usedScratch = false;
};
