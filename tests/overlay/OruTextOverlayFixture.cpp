/*
 * Gives a test an orthographic viewer with a text overlay on a new model, and reads back what a
 * paint drew. Paint clears the recording before it draws and keeps the primitives of the overlay's
 * own viewpoint, so pointers from one call must not be used after the next; Texts paints too.
 * Click sends a press and a release at one pixel without painting, so a test paints first to have
 * its labels laid out.
 */
#include "OruTextOverlayFixture.h"

#include "Oru2DViewpoint.h"
#include "Oru3DViewpoint.h"
#include "OruHostCodes.h"

#include <cmath>

void OruTextOverlayFixture::SetUp() {
    OruCommandTest::SetUp();
    viewer = new OruVizViewer(root, "Viewer", Width, Height);
    Oru3DViewpoint* camera = viewer->GetMain3DViewpoint();
    camera->SetProjection(Oru3DViewpoint::Orthographic);
    // 45 degrees over 300 pixels: one unit per pixel at this distance.
    const float distance = 150 / std::tan(22.5f * 3.14159265358979f / 180);
    camera->SetCamera({0, 0, distance}, {0, 0, 0}, {0, 1, 0}, 45);
    model = OruAdopt(new OruTestOverlayModel);
    overlay = new OruTextOverlayView(viewer, "Overlay");
    overlay->SetModel(OruIViewModel_var(model.Get()));
}

void OruTextOverlayFixture::TearDown() {
    render.Clear();
    overlay = nullptr;
    viewer = nullptr;
    // The model reference is dropped after this call, so the model outlives whatever the base
    // teardown destroys.
    OruCommandTest::TearDown();
    model = nullptr;
}

std::vector<const OruRenderPrimitive*> OruTextOverlayFixture::Paint() {
    render.Clear();
    viewer->Draw(render);
    std::vector<const OruRenderPrimitive*> mine;
    for (const OruRenderPrimitive& p : render.GetAll())
        if (p.viewpoint == overlay->GetViewpoint())
            mine.push_back(&p);
    return mine;
}

std::vector<std::string> OruTextOverlayFixture::Texts() {
    std::vector<std::string> texts;
    for (const OruRenderPrimitive* p : Paint())
        if (p->kind == OruRenderPrimitive::Text)
            texts.push_back(p->text.ToUTF8());
    return texts;
}

void OruTextOverlayFixture::Click(int x, int y) {
    viewer->InjectMousePress(x, y, OruMouseButton::Left, 0);
    viewer->InjectMouseRelease(x, y, OruMouseButton::Left, 0);
}
