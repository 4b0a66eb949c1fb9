// The viewer's own state and events: redraw requests, resizing, themes, cursors, the order of its
// viewpoints and its destruction.
#include "Oru2DViewpoint.h"
#include "Oru3DViewpoint.h"
#include "OruGraphicWindow.h"
#include "OruHostCodes.h"
#include "OruRecordingRender.h"
#include "OruTestPrimitive.h"
#include "OruTestScene.h"
#include "OruViz3DViewer.h"
#include "OruVizViewerPeer.h"

#include <gtest/gtest.h>

namespace {

// Records what the viewer tells its peer. The fields start at -1 because 0 is a real value here:
// ResetCursor reports shape 0, which must differ from no call at all.
class CountingPeer : public OruVizViewerPeer {
public:
    void RedrawRequested() override { ++redraws; }
    void CursorChanged(int shape) override { cursor = shape; }
    void PointerWarped(int x, int y) override { warpedX = x, warpedY = y; }
    void ViewerDestroyed() override { destroyed = true; }
    int redraws = 0, cursor = -1, warpedX = -1, warpedY = -1;
    bool destroyed = false;
};

TEST(VizViewerTest, RedrawRequestLastsUntilADrawingPass) {
    OruTestScene scene;
    CountingPeer peer;
    scene.viewer->SetPeer(&peer);
    // Without a render, Draw merely asks for a redraw, and two requests reach the peer as two
    // calls. Drawing into a render below is what clears the request.
    scene.viewer->Draw();
    scene.viewer->Draw();
    EXPECT_TRUE(scene.viewer->IsRedrawRequested());
    EXPECT_EQ(2, peer.redraws);
    OruRecordingRender render;
    scene.viewer->Draw(render);
    EXPECT_FALSE(scene.viewer->IsRedrawRequested());
    // The peer was declared after the scene and is destroyed before it. Without this line the
    // viewer would keep a pointer to a dead peer, and it calls ViewerDestroyed when it goes.
    scene.viewer->SetPeer(nullptr);
}

TEST(VizViewerTest, ResizeReframesTheOverlayAndTellsTheWindowSubscribers) {
    OruTestScene scene;
    int resizes = 0, seenWidth = 0;
    auto subscriber = OruAdopt(new OruEventSubscriber);
    subscriber->AddCallback(scene.viewer->GetSupport(), OruGraphicWindow::GRAPHICWINDOW_RESIZE,
                            [&](const OruCallbackInfo&) {
                                int h;
                                // The size is read back from the viewer inside the handler, so
                                // seenWidth being 300 proves that the new size is in place before
                                // the subscribers are told.
                                scene.viewer->GetGraphicSize(seenWidth, h);
                                ++resizes;
                            });
    EXPECT_EQ(S_OK, scene.viewer->SetGraphicSize(300, 150));
    // Setting the same size again succeeds but raises no event, and a width of 0 is refused, so
    // resizes ends at 1 after three calls.
    EXPECT_EQ(S_OK, scene.viewer->SetGraphicSize(300, 150));
    EXPECT_EQ(E_INVALIDARG, scene.viewer->SetGraphicSize(0, 150));
    EXPECT_EQ(1, resizes);
    EXPECT_EQ(300, seenWidth);
    float px, py;
    // The overlay follows the new height: model y 0 lies at pixel row 150, the bottom of a viewer
    // 150 high.
    scene.viewer->GetOverlayViewpoint()->ModelToPixel(10, 0, px, py);
    EXPECT_FLOAT_EQ(10, px);
    EXPECT_FLOAT_EQ(150, py) << "overlay y runs up from the bottom edge";
}

TEST(VizViewerTest, ThemeSwitchChangesTheColourMapOnceAndAsksForARedraw) {
    OruTestScene scene;
    int changes = 0;
    auto subscriber = OruAdopt(new OruEventSubscriber);
    subscriber->AddCallback(scene.viewer, OruVizViewer::VIEWER_BACKGROUND_CHANGED,
                            [&](const OruCallbackInfo&) { ++changes; });
    float r, g, b;
    scene.viewer->GetColorMapEntry(254, r, g, b);
    // The three components run from 0 to 1, so their sum runs from 0 for black to 3 for white. The
    // limits test light against dark without fixing exact colours.
    EXPECT_GT(r + g + b, 2.5f) << "light background first";
    scene.viewer->SetTheme(OruGraphicTheme::Dark);
    scene.viewer->SetTheme(OruGraphicTheme::Dark);
    EXPECT_EQ(1, changes);
    scene.viewer->GetBackgroundColor(r, g, b);
    EXPECT_LT(r + g + b, 1.0f);
    scene.viewer->GetColorMapEntry(253, r, g, b);
    EXPECT_GT(r + g + b, 1.5f) << "light foreground on dark";
    EXPECT_EQ(OruGraphicTheme::Dark, scene.viewer->GetTheme().GetKind());
    EXPECT_EQ(E_INVALIDARG, scene.viewer->GetColorMapEntry(7, r, g, b));
    // Entry 254 is the background, so writing it raises the background event too and takes the
    // count from 1 to 2. The repeated Dark theme before it added nothing.
    EXPECT_EQ(S_OK, scene.viewer->SetColorMapEntry(254, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(2, changes);
    EXPECT_TRUE(scene.viewer->IsRedrawRequested());
}

TEST(VizViewerTest, CursorShapeGoesToThePeerWithoutADialog) {
    OruTestScene scene;
    CountingPeer peer;
    scene.viewer->SetPeer(&peer);
    scene.viewer->SetCursor(OruPointerShape::ResizeHorizontal);
    EXPECT_EQ(25, scene.viewer->GetCursor());
    EXPECT_EQ(25, peer.cursor);
    scene.viewer->ResetCursor();
    EXPECT_EQ(0, peer.cursor);
    // The position goes two ways: the peer is told to move the pointer, and the viewer keeps it
    // for GetMousePosition.
    scene.viewer->SetMousePosition(12, 34);
    EXPECT_EQ(12, peer.warpedX);
    int x, y;
    EXPECT_EQ(S_OK, scene.viewer->GetMousePosition(x, y));
    EXPECT_EQ(34, y);
    scene.viewer->SetPeer(nullptr);
}

TEST(VizViewerTest, ViewpointsAreDrawnByPriorityOverlayLast) {
    OruTestScene scene; // its viewpoint has the default priority 10
    std::string order;
    auto draw = [&](const char* name) {
        // The name is captured by value because the parameter ends when draw returns, while the
        // lambda runs later, in the drawing pass. The string order is captured by reference and
        // outlives that pass.
        return OruAdopt(OruTestPrimitive::MakeRep([&order, name](OruRender&) { order += name; }));
    };
    auto high = OruAdopt(new Oru2DViewpoint);
    high->SetPriority(14);
    auto low = OruAdopt(new Oru2DViewpoint);
    low->SetPriority(3);
    auto a = draw("A"), b = draw("B"), c = draw("C"), d = draw("D"), e = draw("E"), f = draw("F");
    high->AddRep(a);
    scene.viewpoint->AddRep(b);
    // C is added between B and D on purpose: an on-top rep must come after the plain ones whatever
    // the order of adding.
    scene.viewpoint->AddOnTopRep(c);
    scene.viewpoint->AddRep(d);
    low->AddRep(e);
    scene.viewer->GetOverlayViewpoint()->AddRep(f);
    scene.viewer->AddViewpoint(high);
    scene.viewer->AddViewpoint(low);
    EXPECT_EQ(E_INVALIDARG, scene.viewer->AddViewpoint(low));
    OruRecordingRender render;
    scene.viewer->Draw(render);
    // Priorities rise from 3 (E) through 10 (B and D, then C on top) to 14 (A), and the overlay's
    // F ends the pass.
    EXPECT_EQ("EBDCAF", order);
    EXPECT_EQ(scene.viewer->GetMain3DViewpoint(), scene.viewer->GetViewpoints().front());
    EXPECT_EQ(S_OK, scene.viewer->RemoveViewpoint(high));
    EXPECT_EQ(E_FAIL, scene.viewer->RemoveViewpoint(high));
    EXPECT_EQ(nullptr, high->GetViewer());
}

TEST(VizViewerTest, DestructionTellsSubscribersAndThePeer) {
    CountingPeer peer;
    OruVizViewer* seen = nullptr;
    auto subscriber = OruAdopt(new OruEventSubscriber);
    // Held by a raw pointer and not adopted, so that the Release below gives up the last reference
    // and runs the destruction under test.
    auto* viewer = new OruVizViewer(nullptr, "Dying");
    auto viewpoint = OruAdopt(new Oru2DViewpoint);
    viewer->AddViewpoint(viewpoint);
    viewer->SetPeer(&peer);
    viewer->Select();
    EXPECT_EQ(viewer, OruVizViewer::GetSelectedViewer());
    subscriber->AddCallback(viewer, OruVizViewer::VIEWER_DESTROYED,
                            [&](const OruCallbackInfo& info) {
                                // The publisher is still a working viewer while this event runs:
                                // it can be called and can give up its viewpoint.
                                seen = static_cast<OruVizViewer*>(info.publisher);
                                // What a drawn view does when its viewer goes: take its viewpoint
                                // back.
                                EXPECT_EQ(S_OK, seen->RemoveViewpoint(viewpoint));
                            });
    viewer->Release();
    // Compares addresses and nothing more; the viewer is gone by now and neither pointer may be
    // followed.
    EXPECT_EQ(viewer, seen);
    EXPECT_TRUE(peer.destroyed);
    EXPECT_EQ(nullptr, viewpoint->GetViewer());
    EXPECT_EQ(nullptr, OruVizViewer::GetSelectedViewer());
}

TEST(VizViewerTest, SpritesOfA3DViewerAskForARedrawWhenTheyChange) {
    auto viewer = OruAdopt(new OruViz3DViewer(nullptr, "Scene"));
    viewer->ActivateSprites(2);
    EXPECT_EQ(2, viewer->GetSpritesMode());
    EXPECT_EQ(1, viewer->GetRedrawRequestCount());
    // Setting the mode it already has must not ask for another redraw, so the count stays at 1.
    viewer->ActivateSprites(2);
    EXPECT_EQ(1, viewer->GetRedrawRequestCount());
    EXPECT_TRUE(viewer->IsAKindOf("OruVizViewer"));
}

} // namespace
