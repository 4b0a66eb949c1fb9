// A fixture for drawn views: a viewer of 200 × 100 pixels under the test's root, views made in a
// line, a controller that writes down its calls, a recording render for the viewer's redraw and
// the pointer gestures a user makes, injected into the viewer as raw input:
//
//   OruTestDrawView* view = MakeView();          // fills the viewer
//   view->AddObject("A", 10, 10, 40, 20);
//   auto controller = Control(view);
//   Click(20, 15);                               // controller->calls == {"OnSelect(A)"}
//   Redraw();                                    // render holds the primitives drawn
#pragma once

#include "OruRecordingRender.h"
#include "OruTestDrawView.h"
#include "OruTestObjects.h"
#include "OruVizViewer.h"

class OruDrawViewTest : public OruCommandTest {
protected:
    static constexpr int Width = 200;
    static constexpr int Height = 100;

    void SetUp() override;
    void TearDown() override;

    // A view under father (the viewer when null).
    OruTestDrawView* MakeView(const char* name = "View", OruCommand* father = nullptr,
                              int style = 0);
    // A recording controller set on view.
    OruVar<OruRecordingController> Control(OruDrawView* view);
    // The viewer's redraw into render, cleared first.
    OruRecordingRender& Redraw();
    // The primitives of render drawn by view's representations, in order.
    std::vector<const OruRenderPrimitive*> DrawnBy(OruDrawView* view) const;

    // Gestures, in viewer pixels.
    void Click(int x, int y, int button = 1);
    void DoubleClick(int x, int y);
    void Move(int x, int y);
    void Press(int x, int y);
    void Release(int x, int y);
    void Leave();

    OruVizViewer* viewer = nullptr; // belongs to the root's tree
    OruRecordingRender render;
};
