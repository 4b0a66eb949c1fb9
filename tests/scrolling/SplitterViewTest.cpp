// The splitter: its clamp and layout at each update, a drag of its handle through the viewer,
// the grips it paints, hovering with the basic controller, and its tooltip.
#include "OruBasicViewController.h"
#include "OruDrawViewTest.h"
#include "OruSplitterView.h"

#include "Oru2DViewpoint.h"
#include "OruApplication.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class SplitterViewTest : public OruDrawViewTest {
protected:
    // A top/bottom splitter over the viewer's rectangle (x, y, w, h), with children views.
    OruSplitterView* MakeSplitter(int x, int y, int w, int h, int children,
                                  int style = OruSplitterView::StyleTopBottom) {
        auto* splitter = new OruSplitterView(viewer, "Splitter", style);
        splitter->SetPosition(x, y, w, h);
        for (int i = 0; i < children; ++i)
            panes.push_back(MakeView(i == 0 ? "First" : "Second", splitter));
        return splitter;
    }
    static std::string Rect(OruViewBase* view) {
        int x = 0, y = 0, w = 0, h = 0;
        view->GetPosition(x, y, w, h);
        return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
               std::to_string(h);
    }
    std::vector<OruTestDrawView*> panes;
};

TEST_F(SplitterViewTest, ShortSplitterEndsWithTheUpperBound) {
    OruSplitterView* splitter = MakeSplitter(0, 0, 200, 80, 2);
    Redraw();
    EXPECT_EQ(splitter->GetSplitterPosition(), 30);
    EXPECT_EQ(Rect(panes[0]), "0 0 200 25");
    EXPECT_EQ(Rect(panes[1]), "0 35 200 45");
}

// The divider follows the pointer's offset, also above the splitter, and the clamp waits for the
// next update.
TEST_F(SplitterViewTest, DragBeyondTheEdgeIsClampedAtTheNextUpdate) {
    viewer->SetGraphicSize(200, 300);
    OruSplitterView* splitter = MakeSplitter(0, 100, 200, 200, 2);
    Redraw();
    ASSERT_EQ(splitter->GetSplitterPosition(), 150);
    Press(175, 100 + 150); // on the handle at the divider's right end
    viewer->InjectMouseMove(175, 100 + 120, 0);
    EXPECT_EQ(splitter->GetSplitterPosition(), 120);
    viewer->InjectMouseMove(175, 100 - 20, 0);
    Release(175, 100 - 20);
    EXPECT_EQ(splitter->GetSplitterPosition(), -20);
    Redraw();
    EXPECT_EQ(splitter->GetSplitterPosition(), 50);
    EXPECT_EQ(Rect(panes[0]), "0 100 200 45");
    EXPECT_EQ(Rect(panes[1]), "0 155 200 145");
}

TEST_F(SplitterViewTest, OnlyTheHandleCanBeGrabbed) {
    OruSplitterView* splitter = MakeSplitter(0, 0, 200, 100, 2, OruSplitterView::StyleLeftRight);
    Redraw(); // the divider at 150 of 200, its handle over x 145 .. 157 and y 0 .. 50
    ASSERT_EQ(splitter->GetSplitterPosition(), 150);
    auto pickedView = [&](int x, int y) {
        OruViewpoint* viewpoint = nullptr;
        return viewer->Pick(x, y, &viewpoint) ? viewpoint : nullptr;
    };
    EXPECT_EQ(pickedView(150, 20), static_cast<OruViewpoint*>(splitter->GetViewpoint()));
    EXPECT_EQ(pickedView(150, 60),
              static_cast<OruViewpoint*>(nullptr)); // in the gap below the handle
    EXPECT_EQ(pickedView(120, 20), static_cast<OruViewpoint*>(panes[0]->GetViewpoint()));
    Press(150, 20);
    viewer->InjectMouseMove(110, 20, 0);
    Release(110, 20);
    Redraw();
    EXPECT_EQ(splitter->GetSplitterPosition(), 110);
    EXPECT_EQ(Rect(panes[1]), "115 0 85 100");
}

TEST_F(SplitterViewTest, OneChildFillsTheSplitterUnderThePaintedDivider) {
    OruSplitterView* splitter = MakeSplitter(10, 0, 150, 100, 1);
    Redraw();
    EXPECT_EQ(Rect(panes[0]), "10 0 150 100");
    EXPECT_EQ(DrawnBy(splitter).size(), 2u);
    // Without an orientation nothing is painted and the child still fills it.
    auto* plain = new OruSplitterView(viewer, "Plain", 0);
    auto* child = MakeView("Child", plain);
    MakeView("Ignored", plain);
    plain->SetPosition(5, 5, 50, 60);
    Redraw();
    EXPECT_TRUE(DrawnBy(plain).empty());
    EXPECT_EQ(Rect(child), "5 5 50 60");
}

// t = 2 × text size: grips of 2 pixels at the divider's right end, in the text colour, and in the
// selection colour while the controller pre-selects the splitter.
TEST_F(SplitterViewTest, HoverPaintsTheGripsInTheSelectionColour) {
    OruSplitterView* splitter = MakeSplitter(0, 0, 200, 100, 2);
    new OruBasicViewController(splitter);
    Redraw();
    auto grips = DrawnBy(splitter);
    ASSERT_EQ(grips.size(), 2u);
    const float t = 2 * splitter->GetTextSize();
    float left = 1e9f;
    for (size_t i = 0; i < grips[0]->pixels.size(); i += 2)
        left = std::min(left, grips[0]->pixels[i]);
    EXPECT_FLOAT_EQ(left, 200 - t);
    EXPECT_EQ(grips[0]->attributes.GetAttributeByte(), OruGraphicAttributeSet::Text);
    Move(190, 50);
    Redraw();
    grips = DrawnBy(splitter);
    ASSERT_EQ(grips.size(), 2u);
    EXPECT_EQ(grips[1]->attributes.GetAttributeByte(), OruGraphicAttributeSet::Selection);
    EXPECT_EQ(splitter->GetTooltip().ToUTF8(),
              "Drag the divider to share the space between the two panes");
    Leave();
    EXPECT_TRUE(splitter->GetTooltip().IsEmpty());
}

// A click anywhere on the handle reaches the controller with the splitter.
TEST_F(SplitterViewTest, ClickSelectsTheSplitter) {
    OruSplitterView* splitter = MakeSplitter(0, 0, 200, 100, 2);
    auto* controller = new OruBasicViewController(splitter);
    Redraw();
    Click(190, 50);
    EXPECT_TRUE(controller->IsSelected(OruBaseUnknown_var(splitter)));
}

// Its controller holds the splitter it selected and pre-selected; both go with the tree.
TEST_F(SplitterViewTest, SplitterThatSelectedItselfStillGoes) {
    OruSplitterView* splitter = MakeSplitter(0, 0, 200, 100, 2);
    new OruBasicViewController(splitter);
    Redraw();
    Move(190, 50);
    Click(190, 50);
    OruBaseUnknown_WR gone(splitter);
    splitter->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    EXPECT_FALSE(gone.Get());
}

} // namespace
