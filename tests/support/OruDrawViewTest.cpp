/*
 * Builds a viewer under the test's root, feeds it raw pointer input and records what it draws.
 * Gestures go through the viewer's Inject calls, so picking and dispatch run as they do for real
 * input. Painting is observed through Redraw, whose primitives DrawnBy then sorts out by
 * viewpoint.
 */
#include "OruDrawViewTest.h"

#include "Oru2DViewpoint.h"
#include "OruHostCodes.h"

void OruDrawViewTest::SetUp() {
    OruCommandTest::SetUp();
    viewer = new OruVizViewer(root, "Viewer", Width, Height);
}

void OruDrawViewTest::TearDown() {
    // The recorded primitives name viewpoints of the tree, so they go before the base class's
    // teardown.
    render.Clear();
    viewer = nullptr;
    OruCommandTest::TearDown();
}

OruTestDrawView* OruDrawViewTest::MakeView(const char* name, OruCommand* father, int style) {
    return new OruTestDrawView(father ? father : viewer, name, style);
}

OruVar<OruRecordingController> OruDrawViewTest::Control(OruDrawView* view) {
    auto controller = OruAdopt(new OruRecordingController);
    view->SetController(OruIViewController_var(controller.Get()));
    return controller;
}

OruRecordingRender& OruDrawViewTest::Redraw() {
    render.Clear();
    viewer->Draw(render);
    return render;
}

// The pointers lead into render, so use them before the next Redraw clears it.
std::vector<const OruRenderPrimitive*> OruDrawViewTest::DrawnBy(OruDrawView* view) const {
    std::vector<const OruRenderPrimitive*> mine;
    for (const OruRenderPrimitive& p : render.GetAll())
        if (p.viewpoint == view->GetViewpoint())
            mine.push_back(&p);
    return mine;
}

void OruDrawViewTest::Click(int x, int y, int button) {
    viewer->InjectMousePress(x, y, button, 0);
    viewer->InjectMouseRelease(x, y, button, 0);
}

void OruDrawViewTest::DoubleClick(int x, int y) {
    // The second press arrives as the double-click event itself, followed by its own release.
    Click(x, y);
    viewer->InjectMouseDoubleClick(x, y, OruMouseButton::Left, 0);
    viewer->InjectMouseRelease(x, y, OruMouseButton::Left, 0);
}

void OruDrawViewTest::Move(int x, int y) { viewer->InjectMouseMove(x, y, 0); }
void OruDrawViewTest::Press(int x, int y) {
    viewer->InjectMousePress(x, y, OruMouseButton::Left, 0);
}
void OruDrawViewTest::Release(int x, int y) {
    viewer->InjectMouseRelease(x, y, OruMouseButton::Left, 0);
}
void OruDrawViewTest::Leave() { viewer->InjectMouseLeave(); }
