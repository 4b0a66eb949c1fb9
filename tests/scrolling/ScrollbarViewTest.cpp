// A scroll bar driven through the viewer as a user's pointer drives it: clicks, held buttons on
// the repeat timer and thumb drags, with the notifications it sends and what it paints and picks.
#include "OruDrawViewTest.h"
#include "OruScrollbarView.h"

#include "OruApplication.h"
#include "OruHostCodes.h"
#include "OruViz3DViewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ScrollbarViewTest : public OruDrawViewTest {
protected:
    // A horizontal bar 200 × 18 at the viewer's top-left corner, or a vertical one 18 × 100.
    OruScrollbarView* MakeBar(int style = OruScrollbarView::StyleHorizontal) {
        auto* bar = new OruScrollbarView(viewer, "Bar", style);
        if (style & OruScrollbarView::StyleHorizontal || !(style & OruScrollbarView::StyleVertical))
            bar->SetPosition(0, 0, Width, 18);
        else
            bar->SetPosition(0, 0, 18, Height);
        for (OruNotification* n : {OruScrollbarView::GetStartScrollNotification(),
                                   OruScrollbarView::GetStopScrollNotification(),
                                   OruScrollbarView::GetPositionChangedNotification()})
            viewer->AddAnalyseNotificationCB(
                bar, n, [this, bar](OruCommand*, OruCommand*, OruNotification* note, void*) {
                    // "OruOruScrollbarView<What>Notification": the position for a change.
                    std::string what = note->GetName();
                    what = what.substr(19, what.size() - 19 - 12);
                    std::ostringstream line;
                    if (what == "PositionChanged")
                        line << "at " << bar->GetPosition();
                    else
                        line << what;
                    notes.push_back(line.str());
                    return 1;
                });
        return bar;
    }
    // The polygons the bar painted at the last redraw.
    std::vector<const OruRenderPrimitive*> Polygons(OruDrawView* view) {
        std::vector<const OruRenderPrimitive*> polygons;
        for (const OruRenderPrimitive* p : DrawnBy(view))
            if (p->kind == OruRenderPrimitive::Polygon)
                polygons.push_back(p);
        return polygons;
    }
    static void Extent(const OruRenderPrimitive* p, int axis, float& lo, float& hi) {
        lo = 1e9f;
        hi = -1e9f;
        for (size_t i = static_cast<size_t>(axis); i < p->pixels.size(); i += 2) {
            lo = std::min(lo, p->pixels[i]);
            hi = std::max(hi, p->pixels[i]);
        }
    }
    std::vector<std::string> notes;
};

TEST_F(ScrollbarViewTest, RangeOfZeroesBecomesOnes) {
    OruScrollbarView* bar = MakeBar();
    bar->SetPosition(5, 0);
    bar->SetRange(0, 0, 0);
    float total = 0, page = 0, step = 0;
    bar->GetRange(total, page, step);
    EXPECT_FLOAT_EQ(total, 1);
    EXPECT_FLOAT_EQ(page, 1);
    EXPECT_FLOAT_EQ(step, 1);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"at 5", "at 0"}));
}

TEST_F(ScrollbarViewTest, PositionStaysInTheRangeUnlessAllowedBeyond) {
    OruScrollbarView* bar = MakeBar();
    bar->SetRange(100, 20, 1);
    bar->SetPosition(500, 0);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 80);
    bar->SetPosition(80, 0); // unchanged: nothing sent
    bar->SetPosition(-3, 1);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 0);
    bar->SetPosition(95, 1);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 95);
    bar->SetRange(100, 50, 1); // a larger page pulls the position back
    EXPECT_FLOAT_EQ(bar->GetPosition(), 50);
    EXPECT_EQ(notes, (std::vector<std::string>{"at 80", "at 0", "at 95", "at 50"}));
}

// On a 200-pixel bar with total 100 and page 20 the thumb is 32.8 pixels long; x = 150 is on the
// track after it until the thumb reaches the end.
TEST_F(ScrollbarViewTest, TrackClicksAfterTheThumbStopAtTheEnd) {
    OruScrollbarView* bar = MakeBar();
    bar->SetRange(100, 20, 1);
    for (float expected : {20.0f, 40.0f, 60.0f, 80.0f, 80.0f}) {
        Click(150, 9);
        EXPECT_FLOAT_EQ(bar->GetPosition(), expected);
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"at 20", "at 40", "at 60", "at 80"}));
    Click(40, 9);        // track before
    Click(5, 9);         // decrement arrow
    DoubleClick(195, 9); // the increment arrow twice: a double click acts as a click
    EXPECT_FLOAT_EQ(bar->GetPosition(), 61);
}

TEST_F(ScrollbarViewTest, APageOverTheTotalHidesTheBar) {
    for (int style : {OruScrollbarView::StyleHorizontal, OruScrollbarView::StyleVertical}) {
        OruScrollbarView* bar = MakeBar(style);
        bar->SetRange(10, 20, 1);
        Redraw();
        EXPECT_TRUE(DrawnBy(bar).empty());
        EXPECT_EQ(viewer->Pick(9, 9), nullptr);
        Click(9, 9);
        EXPECT_FLOAT_EQ(bar->GetPosition(), 0);
        bar->SetRange(100, 20, 1);
        Redraw();
        EXPECT_FALSE(DrawnBy(bar).empty());
        EXPECT_NE(viewer->Pick(9, 9), nullptr);
        bar->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
    }
}

TEST_F(ScrollbarViewTest, LessThanOneStepHidesOnlyAVerticalBar) {
    const struct {
        int style;
        bool painted;
    } cases[] = {{OruScrollbarView::StyleVertical, false},
                 {OruScrollbarView::StyleHorizontal, true},
                 {OruScrollbarView::StyleHorizontal | OruScrollbarView::StyleVertical, true},
                 {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        OruScrollbarView* bar = MakeBar(c.style);
        bar->SetRange(100, 99.5f, 1);
        Redraw();
        EXPECT_EQ(!DrawnBy(bar).empty(), c.painted);
        bar->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
    }
}

// With total 1000 and page 1 the thumb keeps 9 pixels; at the middle its offset is half of the
// 164-pixel track less those 9 pixels. Painted and clicked alike, both ways round.
TEST_F(ScrollbarViewTest, SmallPageShowsANinePixelThumbWhereItIsHit) {
    for (int style : {OruScrollbarView::StyleHorizontal, OruScrollbarView::StyleVertical}) {
        const bool vertical = style == OruScrollbarView::StyleVertical;
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        OruScrollbarView* bar = MakeBar(style);
        const float length = vertical ? Height : Width;
        bar->SetRange(1000, 1, 1);
        bar->SetPosition(500, 0);
        const float t0 = 18 + (length - 36 - 9) * 0.5f;
        Redraw();
        auto polygons = Polygons(bar);
        ASSERT_GE(polygons.size(), 4u);
        float lo = 0, hi = 0;
        Extent(polygons.back(), vertical ? 1 : 0, lo, hi); // the thumb is the last fill
        EXPECT_FLOAT_EQ(lo, t0);
        EXPECT_FLOAT_EQ(hi, t0 + 9);
        EXPECT_EQ(bar->AnalysePosition(vertical ? 9 : t0 + 4, vertical ? t0 + 4 : 9),
                  OruScrollbarView::Thumb);
        EXPECT_EQ(bar->AnalysePosition(vertical ? 9 : t0 - 1, vertical ? t0 - 1 : 9),
                  OruScrollbarView::TrackBefore);
        bar->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
    }
}

// A held decrement arrow repeats one step per tick (not on the first) until 0, then sends
// nothing more.
TEST_F(ScrollbarViewTest, HeldArrowRepeatsUntilTheStart) {
    OruScrollbarView* bar = MakeBar();
    bar->SetRange(100, 20, 1);
    bar->SetPosition(3, 0);
    notes.clear();
    Press(5, 9);
    viewer->InjectMouseMove(10, 9, 0); // still on the arrow: the hold begins
    OruApplication::Get().AdvanceClock(100);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 3);
    OruApplication::Get().AdvanceClock(100);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 2);
    OruApplication::Get().AdvanceClock(800);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 0);
    Release(10, 9);
    OruApplication::Get().AdvanceClock(500);
    EXPECT_EQ(notes,
              (std::vector<std::string>{"StartScroll", "at 2", "at 1", "at 0", "StopScroll"}));
}

// Held still, the arrow steps once when the press becomes a hold, then repeats from the second
// tick.
TEST_F(ScrollbarViewTest, ArrowHeldStillStepsThenRepeats) {
    OruScrollbarView* bar = MakeBar();
    bar->SetRange(100, 20, 1);
    bar->SetPosition(5, 0);
    notes.clear();
    Press(5, 9);
    OruApplication::Get().AdvanceClock(OruVizViewer::HoldDelay - 1);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 5);
    OruApplication::Get().AdvanceClock(1);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 4);
    OruApplication::Get().AdvanceClock(100); // the first tick is skipped
    EXPECT_FLOAT_EQ(bar->GetPosition(), 4);
    OruApplication::Get().AdvanceClock(200);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 2);
    Release(5, 9);
    OruApplication::Get().AdvanceClock(500);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 2);
    EXPECT_EQ(notes,
              (std::vector<std::string>{"at 4", "StartScroll", "at 3", "at 2", "StopScroll"}));
}

// The thumb follows the pointer over the bar's length less two arrows of its thickness, and stays
// where it is let go.
TEST_F(ScrollbarViewTest, ThumbDragFollowsThePointer) {
    OruScrollbarView* bar = MakeBar();
    bar->SetRange(100, 20, 1);
    Press(30, 9);
    viewer->InjectMouseMove(71, 9, 0);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 41 * 100 / 164.0f);
    viewer->InjectMouseMove(500, 9, 0);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 80);
    viewer->InjectMouseMove(71, 9, 0);
    Release(71, 9);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 41 * 100 / 164.0f);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front(), "StartScroll");
    EXPECT_EQ(notes.back(), "StopScroll");

    // A drag that starts on the track moves no thumb.
    notes.clear();
    Press(150, 9);
    viewer->InjectMouseMove(180, 9, 0);
    Release(180, 9);
    EXPECT_EQ(notes, (std::vector<std::string>{"StartScroll", "StopScroll"}));
}

TEST_F(ScrollbarViewTest, ThumbDragInA3DViewerSwitchesItsSprites) {
    auto* viewer3D = new OruViz3DViewer(root, "Viewer3D", Width, Height);
    auto* bar = new OruScrollbarView(viewer3D, "Bar", OruScrollbarView::StyleHorizontal);
    bar->SetPosition(0, 0, Width, 18);
    bar->SetRange(100, 20, 1);
    viewer3D->InjectMousePress(30, 9, OruMouseButton::Left, 0);
    viewer3D->InjectMouseMove(40, 9, 0);
    EXPECT_EQ(viewer3D->GetSpritesMode(), 2);
    viewer3D->InjectMouseRelease(40, 9, OruMouseButton::Left, 0);
    EXPECT_EQ(viewer3D->GetSpritesMode(), 0);
}

TEST_F(ScrollbarViewTest, BarWithoutOrientationIgnoresThePointer) {
    OruScrollbarView* bar = MakeBar(0);
    bar->SetRange(100, 20, 1);
    Redraw();
    EXPECT_TRUE(DrawnBy(bar).empty());
    EXPECT_EQ(bar->AnalysePosition(5, 5), OruScrollbarView::None);
    bar->OnClick(190, 9);
    EXPECT_FLOAT_EQ(bar->GetPosition(), 0);
}

} // namespace
