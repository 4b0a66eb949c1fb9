// The gallery's scrolling page, built as the gallery builds it and driven through its viewer: a
// click selects a cell and the pane tells it, the wheel scrolls the grid, the divider moves, and
// a smaller model takes the bars away.
#include "OruDrawViewTest.h"
#include "OruGalleryPage.h"
#include "OruScrollableView.h"
#include "OruSplitterView.h"

#include "OruViewer.h"

#include <gtest/gtest.h>

namespace {

class ScrollingPage : public OruDrawViewTest {
protected:
    void SetUp() override {
        OruDrawViewTest::SetUp();
        auto* dialog = new OruViewer(root, "Gallery", 0, 640, 480);
        viewer = dialog->GetVizViewer();
        const OruGalleryPage* page = OruFindGalleryPage("scrolling");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->order, 20);
        hooks = page->build(viewer);
        splitter = dynamic_cast<OruSplitterView*>(viewer->FindChild("Splitter"));
        ASSERT_NE(splitter, nullptr);
        grid = dynamic_cast<OruScrollableView*>(splitter->FindChild("Grid"));
        ASSERT_NE(grid, nullptr);
        Redraw();
    }
    int GridLeft() {
        int x = 0, y = 0, w = 0, h = 0;
        grid->GetPosition(x, y, w, h);
        return x;
    }
    OruGalleryPageHooks hooks;
    OruSplitterView* splitter = nullptr;
    OruScrollableView* grid = nullptr;
};

// Cells are 120 × 32 content pixels; the page opens scrolled down by half a cell.
TEST_F(ScrollingPage, ClickWheelAndDividerAsAUserDoes) {
    ASSERT_FLOAT_EQ(grid->GetScrollY(), 16);
    EXPECT_NE(DrawnBy(grid->GetHorizontalBar()).size(), 0u);
    EXPECT_NE(DrawnBy(grid->GetVerticalBar()).size(), 0u);
    Click(GridLeft() + 180, 165); // content (180, 181): the cell of row 6, column 2
    Redraw();
    EXPECT_NE(render.FindText(OruUnicodeString("  Cell 6.2")), nullptr);

    Move(GridLeft() + 180, 100);
    viewer->InjectWheel(GridLeft() + 180, 100, -1, 0);
    EXPECT_FLOAT_EQ(grid->GetScrollY(), 16 + 3 * 16);

    const int divider = splitter->GetSplitterPosition();
    Press(divider, 20);
    viewer->InjectMouseMove(divider + 50, 20, 0);
    Release(divider + 50, 20);
    Redraw();
    EXPECT_EQ(GridLeft(), divider + 50 + 5);
}

TEST_F(ScrollingPage, ASmallModelNeedsNoBars) {
    ASSERT_TRUE(hooks.mutateModels);
    hooks.mutateModels(0); // two rows of one column
    Redraw();
    EXPECT_FLOAT_EQ(grid->GetVirtualWidth(), 120);
    EXPECT_FLOAT_EQ(grid->GetVirtualHeight(), 64);
    EXPECT_EQ(grid->GetScrollY(), 0);
    EXPECT_TRUE(DrawnBy(grid->GetHorizontalBar()).empty());
    EXPECT_TRUE(DrawnBy(grid->GetVerticalBar()).empty());
}

} // namespace
