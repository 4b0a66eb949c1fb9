// Without expander images the tree draws each expander as a 9 × 9 box with a minus bar, and a
// plus bar on collapsed nodes; the expander column follows the text height.
#include "OruGetStaticIcon.h"
#include "OruNamedTreeModel.h"
#include "TreeViewTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

class TreeMissingIcons : public TreeViewTest {
protected:
    void SetUp() override {
        // Before the first icon lookup of the process: a folder without the tree's icons.
        setenv("OruGraphicPath", ORU_TEST_SOURCE_DIR "/data/bmp", 1);
        ASSERT_EQ(OruGetStaticIcon("I_TreePlusMini", 32, 1), nullptr)
            << "the icon folders were searched before this test";
        TreeViewTest::SetUp();
    }
};

TEST_F(TreeMissingIcons, ExpandersAreDrawnBoxesWithTheirBars) {
    auto m = OruNamedTreeModel::FromDescription("Top(Assembly(Bolt),Part)");
    MakeTree(m.Get());
    EXPECT_EQ(tree->GetExpanderWidth(), 12); // half of 12 is 6, even: 6 + 2 + 4
    EXPECT_TRUE(Drawn(OruRenderPrimitive::Image).empty());

    // Line 0 expanded (minus), line 1 collapsed (plus); the box centre of each.
    for (int line : {0, 1}) {
        float x = 0, y = 0;
        tree->GetPosition(line, x, y, OruTreeView::Expander);
        const float cx = std::floor(x + 12.0f / 2 - 2), cy = std::floor(y + 16.0f / 2);
        int boxes = 0, frames = 0, minus = 0, plus = 0;
        for (const OruRenderPrimitive* p : Drawn(OruRenderPrimitive::Polygon))
            if (p->pixels[0] == cx - 4 && p->pixels[1] == cy - 4 && p->pixels[4] == cx + 4 &&
                p->pixels[5] == cy + 4)
                ++boxes;
        for (const OruRenderPrimitive* p : Drawn(OruRenderPrimitive::Polyline)) {
            if (p->closed && p->pixels[0] == cx - 4 + 0.5f && p->pixels[1] == cy - 4 + 0.5f)
                ++frames;
            if (!p->closed && p->pixels == std::vector<float>{cx - 2, cy + 0.5f, cx + 3, cy + 0.5f})
                ++minus;
            if (!p->closed && p->pixels == std::vector<float>{cx, cy - 2 + 0.5f, cx, cy + 3 + 0.5f})
                ++plus;
        }
        SCOPED_TRACE(line);
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(frames, 1);
        EXPECT_EQ(minus, 1);
        EXPECT_EQ(plus, line == 1 ? 1 : 0);
    }
}

} // namespace
