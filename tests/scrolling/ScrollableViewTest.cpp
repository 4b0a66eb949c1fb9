// The scrollable view with its own bars: layout, bar notifications, scroll positions, the wheel,
// visibility and the direct-manipulation editor, driven through the viewer.
#include "OruDrawViewTest.h"
#include "OruScrollableView.h"
#include "OruScrollableViewVPE.h"

#include "Oru2DViewpoint.h"
#include "Oru3DViewpoint.h"
#include "OruApplication.h"
#include "OruHostCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Content that fills its virtual size and writes down the scroll hooks.
class Canvas : public OruScrollableView {
public:
    Canvas(OruCommand* father, int style) : OruScrollableView(father, "Canvas", style) {}
    void Paint() override {
        SetGAS(TextGas());
        FillRect(-GetScrollX(), -GetScrollY(), GetVirtualWidth(), GetVirtualHeight());
    }
    void PaintForPick() override {
        float x = 0, y = 0, w = 0, h = 0;
        GetContentArea(x, y, w, h);
        FillRect(x, y, w, h);
    }
    void OnScroll() override {
        log.push_back("scroll");
        OruScrollableView::OnScroll();
    }
    void OnScrollStart() override { log.push_back("start"); }
    void OnScrollStop() override { log.push_back("stop"); }
    std::vector<std::string> log;

protected:
    ~Canvas() override = default;
};

class ScrollableViewTest : public OruDrawViewTest {
protected:
    // A canvas filling a viewer of 400 × 400.
    Canvas* MakeCanvas(int style = OruScrollableView::StyleVerticalBarAtRight, float vw = 1000,
                       float vh = 1000) {
        viewer->SetGraphicSize(400, 400);
        auto* canvas = new Canvas(viewer, style);
        canvas->SetVirtualWidth(vw);
        canvas->SetVirtualHeight(vh);
        return canvas;
    }
    static bool Shows(OruScrollbarView* bar) {
        float total = 0, page = 0, step = 0;
        bar->GetRange(total, page, step);
        return page < total;
    }
};

TEST_F(ScrollableViewTest, VirtualSizeDecidesTheBars) {
    const struct {
        float vw, vh;
        bool horizontal, vertical;
    } cases[] = {{380, 500, false, true},
                 {390, 500, true, true},
                 {500, 300, true, false},
                 {300, 300, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vw << " x " << c.vh);
        Canvas* canvas = MakeCanvas(OruScrollableView::StyleVerticalBarAtRight, c.vw, c.vh);
        EXPECT_EQ(Shows(canvas->GetHorizontalBar()), c.horizontal);
        EXPECT_EQ(Shows(canvas->GetVerticalBar()), c.vertical);
        float x = 0, y = 0, w = 0, h = 0;
        canvas->GetContentArea(x, y, w, h);
        EXPECT_FLOAT_EQ(w, c.vertical ? 382 : 400);
        EXPECT_FLOAT_EQ(h, c.horizontal ? 382 : 400);
        Redraw();
        EXPECT_EQ(!DrawnBy(canvas->GetHorizontalBar()).empty(), c.horizontal);
        EXPECT_EQ(!DrawnBy(canvas->GetVerticalBar()).empty(), c.vertical);
        canvas->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
    }
}

TEST_F(ScrollableViewTest, BarsFollowTheViewAcrossResizes) {
    Canvas* canvas = MakeCanvas();
    viewer->SetGraphicSize(300, 200);
    int x = 0, y = 0, w = 0, h = 0;
    canvas->GetVerticalBar()->GetPosition(x, y, w, h);
    EXPECT_EQ(x, 300 - 18);
    EXPECT_EQ(h, 200 - 18);
    canvas->GetHorizontalBar()->GetPosition(x, y, w, h);
    EXPECT_EQ(y, 200 - 18);
    EXPECT_EQ(w, 300 - 18);
    float total = 0, page = 0, step = 0;
    canvas->GetVerticalBar()->GetRange(total, page, step);
    EXPECT_FLOAT_EQ(page, 200 - 18);
}

// Clicks on the bars reach the view as scrolls; a thumb drag brackets them with start and stop.
TEST_F(ScrollableViewTest, BarsScrollTheContent) {
    Canvas* canvas = MakeCanvas();
    canvas->SetScrollStepY(10);
    canvas->Layout();
    canvas->log.clear();
    Click(391, 375); // the vertical bar's increment arrow, above the horizontal bar
    EXPECT_FLOAT_EQ(canvas->GetScrollY(), 10);
    Click(250, 391); // the horizontal bar's track after its thumb: a page
    EXPECT_FLOAT_EQ(canvas->GetScrollX(), 382);
    EXPECT_EQ(canvas->log, (std::vector<std::string>{"scroll", "scroll"}));
    canvas->log.clear();
    Press(200, 391); // on the horizontal thumb, which now runs from 150 to 282
    viewer->InjectMouseMove(210, 391, 0);
    Release(210, 391);
    EXPECT_EQ(canvas->log.front(), "start");
    EXPECT_EQ(canvas->log.back(), "stop");
    EXPECT_FLOAT_EQ(canvas->GetScrollX(), 382 + 10 * 1000 / 346.0f);
}

TEST_F(ScrollableViewTest, SetScrollKeepsToTheRangeAndIgnoresTheSameValue) {
    Canvas* canvas = MakeCanvas();
    canvas->SetScrollY(5000);
    EXPECT_FLOAT_EQ(canvas->GetScrollY(), 1000 - 382);
    EXPECT_FLOAT_EQ(canvas->GetVerticalBar()->GetPosition(), 1000 - 382);
    canvas->log.clear();
    canvas->SetScrollY(1000 - 382);
    EXPECT_TRUE(canvas->log.empty());
    canvas->SetScrollY(-20);
    EXPECT_FLOAT_EQ(canvas->GetScrollY(), 0);
    canvas->SetScrollX(700, 1);
    EXPECT_FLOAT_EQ(canvas->GetScrollX(), 700);
    // A smaller content pulls the position back to its bottom, not a bar's thickness short.
    canvas->SetScrollY(600);
    canvas->SetVirtualHeight(500);
    EXPECT_FLOAT_EQ(canvas->GetScrollY(), 500 - 382);
    EXPECT_FLOAT_EQ(canvas->GetScrollY(), canvas->GetVerticalBar()->GetPosition());
}

// With the bar at the left the content is shifted past it, and clipped to its own right edge.
TEST_F(ScrollableViewTest, LeftBarShiftsTheContentAndKeepsItsLastPixels) {
    Canvas* canvas = MakeCanvas(0);
    EXPECT_FLOAT_EQ(canvas->GetScrollX(), -18);
    canvas->SetScrollX(50);
    EXPECT_FLOAT_EQ(canvas->GetScrollX(), 32);
    EXPECT_FLOAT_EQ(canvas->GetHorizontalScrollPosition(), 50);
    int x = 0, y = 0, w = 0, h = 0;
    canvas->GetVerticalBar()->GetPosition(x, y, w, h);
    EXPECT_EQ(x, 0);
    Redraw();
    auto mine = DrawnBy(canvas);
    ASSERT_EQ(mine.size(), 1u);
    ASSERT_TRUE(mine[0]->clipped);
    EXPECT_NEAR(mine[0]->clip[0], 18, 0.51f);
    EXPECT_NEAR(mine[0]->clip[2], 400, 0.51f);
    EXPECT_NEAR(mine[0]->clip[3], 382, 0.51f);
    // Without the vertical bar there is nothing to shift past.
    canvas->SetVirtualHeight(100);
    EXPECT_FLOAT_EQ(canvas->GetScrollX(), 50);
}

TEST_F(ScrollableViewTest, WheelScrollsThreeLineSteps) {
    Canvas* canvas = MakeCanvas();
    canvas->SetScrollStepY(10);
    canvas->SetScrollY(100);
    Move(100, 100); // the pointer acts on the view: its wheel listener is on
    viewer->InjectWheel(100, 100, 1, 0);
    EXPECT_FLOAT_EQ(canvas->GetScrollY(), 70);
    viewer->InjectWheel(100, 100, -2, 0);
    EXPECT_FLOAT_EQ(canvas->GetScrollY(), 130);
    // Over a bar the wheel still scrolls the view.
    Move(391, 100);
    viewer->InjectWheel(391, 100, 1, 0);
    EXPECT_FLOAT_EQ(canvas->GetScrollY(), 100);
}

TEST_F(ScrollableViewTest, TiltShiftAndTheHorizontalBarScrollSideways) {
    Canvas* canvas = MakeCanvas();
    canvas->SetScrollStepX(10);
    canvas->SetScrollStepY(10);
    struct Case {
        const char* what;
        int x, y;          // viewer pixels; the horizontal bar is the band from y 382 to 400
        float delta, tilt; // notches
        int modifiers;
        float scrollX, scrollY; // from (100, 100)
    };
    const Case cases[] = {
        {"wheel", 100, 100, -1, 0, 0, 100, 130},
        {"tilt to the right", 100, 100, 0, -1, 0, 130, 100},
        {"tilt to the left", 100, 100, 0, 2, 0, 40, 100},
        {"Shift+wheel", 100, 100, -1, 0, OruModifier::Range, 130, 100},
        {"touchpad, both ways", 100, 100, -1, 1, 0, 70, 130},
        {"wheel over the horizontal bar", 200, 390, -1, 0, 0, 130, 100},
        {"wheel over the vertical bar", 391, 100, -1, 0, 0, 100, 130},
    };
    for (const Case& c : cases) {
        canvas->SetScrollX(100);
        canvas->SetScrollY(100);
        Move(c.x, c.y);
        viewer->InjectWheel(c.x, c.y, c.delta, c.modifiers, c.tilt);
        EXPECT_FLOAT_EQ(canvas->GetHorizontalScrollPosition(), c.scrollX) << c.what;
        EXPECT_FLOAT_EQ(canvas->GetScrollY(), c.scrollY) << c.what;
    }
    // Content as wide as the view: no horizontal bar to be over, the wheel scrolls down.
    canvas->SetVirtualWidth(300);
    canvas->SetScrollY(100);
    Move(200, 390);
    viewer->InjectWheel(200, 390, -1, 0);
    EXPECT_FLOAT_EQ(canvas->GetScrollY(), 130);
}

TEST_F(ScrollableViewTest, VisibilityGoesToTheBars) {
    Canvas* canvas = MakeCanvas();
    canvas->SetVisibility(0);
    EXPECT_EQ(canvas->GetHorizontalBar()->GetVisibility(), 0);
    EXPECT_EQ(canvas->GetVerticalBar()->GetVisibility(), 0);
    Redraw();
    EXPECT_TRUE(DrawnBy(canvas->GetVerticalBar()).empty());
    canvas->SetVisibility(1);
    EXPECT_EQ(canvas->GetVerticalBar()->GetVisibility(), 1);
}

class DirectManipulationTest : public ScrollableViewTest {
protected:
    OruScrollableViewVPE* EditorOf(Canvas* canvas) {
        EXPECT_EQ(canvas->SetDirectManipulationMode(1), S_OK);
        return dynamic_cast<OruScrollableViewVPE*>(viewer->FindChild("OruScrollableViewVPE"));
    }
};

TEST_F(DirectManipulationTest, SwitchesTheViewersViewpoint) {
    Canvas* canvas = MakeCanvas();
    EXPECT_EQ(canvas->SetDirectManipulationMode(0), E_FAIL); // nothing to switch off yet
    ASSERT_TRUE(EditorOf(canvas));
    EXPECT_EQ(viewer->GetMainViewpoint(), static_cast<OruViewpoint*>(canvas->GetViewpoint()));
    EXPECT_EQ(canvas->SetDirectManipulationMode(0), S_OK);
    EXPECT_EQ(viewer->GetMainViewpoint(), static_cast<OruViewpoint*>(viewer->GetMain3DViewpoint()));
}

// +100 halves the text size and −100 doubles it; the view takes the font entry that fits.
TEST_F(DirectManipulationTest, ZoomScalesTheTextSize) {
    Canvas* canvas = MakeCanvas();
    canvas->SetTextSize(16);
    OruScrollableViewVPE* editor = EditorOf(canvas);
    ASSERT_TRUE(editor);
    EXPECT_FLOAT_EQ(editor->GetTextSize(), 16);
    editor->Zoom(100);
    EXPECT_NEAR(editor->GetTextSize(), 8, 1e-4);
    EXPECT_FLOAT_EQ(canvas->GetTextSize(), 8);
    editor->Zoom(-100);
    editor->Zoom(-100);
    EXPECT_NEAR(editor->GetTextSize(), 32, 1e-3);
    EXPECT_FLOAT_EQ(canvas->GetTextSize(), 32);
    editor->Zoom(1e6f); // beyond any size: kept
    EXPECT_NEAR(editor->GetTextSize(), 32, 1e-3);
}

// A pan moves the content with the pointer; with the bar at the left it does not drift by the
// bar's width at each step.
TEST_F(DirectManipulationTest, PanScrollsAgainstTheGesture) {
    Canvas* canvas = MakeCanvas(0);
    OruScrollableViewVPE* editor = EditorOf(canvas);
    ASSERT_TRUE(editor);
    editor->Pan(-10, -20);
    editor->Pan(-10, -20);
    EXPECT_FLOAT_EQ(canvas->GetHorizontalScrollPosition(), 20);
    EXPECT_FLOAT_EQ(canvas->GetScrollY(), 40);
    editor->Pan(30, 100);
    EXPECT_FLOAT_EQ(canvas->GetHorizontalScrollPosition(), 0);
    EXPECT_FLOAT_EQ(canvas->GetScrollY(), 0);
}

TEST_F(DirectManipulationTest, EditorGoesWithItsView) {
    Canvas* canvas = MakeCanvas();
    OruBaseUnknown_WR editor(EditorOf(canvas));
    ASSERT_TRUE(editor.Get());
    canvas->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    EXPECT_FALSE(editor.Get());
    EXPECT_EQ(viewer->GetMainViewpoint(), static_cast<OruViewpoint*>(viewer->GetMain3DViewpoint()));
}

} // namespace
