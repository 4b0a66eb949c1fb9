// A viewer of 400 × 300 pixels whose main 3D camera is orthographic at one model unit per pixel,
// so a model point of the plane z = 0 is the pixel At() names; a text overlay filling it on an
// OruTestOverlayModel; a recording render for its paint passes.
#pragma once

#include "OruTestOverlayModel.h"

#include "OruRecordingRender.h"
#include "OruTestObjects.h"
#include "OruTextOverlayView.h"
#include "OruVizViewer.h"

#include <vector>

class OruTextOverlayFixture : public OruCommandTest {
protected:
    static constexpr int Width = 400;
    static constexpr int Height = 300;

    void SetUp() override;
    void TearDown() override;

    // The model point shown at viewer pixel (x, y).
    static OruMathPointf At(float x, float y) { return OruMathPointf(x - 200, 150 - y, 0); }
    // A paint of the viewer; returns the overlay's primitives.
    std::vector<const OruRenderPrimitive*> Paint();
    // The texts the overlay drew, in order.
    std::vector<std::string> Texts();
    const OruTextOverlayViewItem& Item(int position) const {
        return *overlay->GetItems()[position];
    }
    void Click(int x, int y);

    OruVizViewer* viewer = nullptr;
    OruVar<OruTestOverlayModel> model;
    OruTextOverlayView* overlay = nullptr;
    OruRecordingRender render;
};
