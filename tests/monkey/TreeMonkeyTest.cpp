// The tree pages under random streams aimed at their trees: clicks on expanders and labels (plain,
// with Shift or Control), double clicks, pan and zoom drags, wheel steps, hovers and leaves, model
// updates through the page's hook, resizes, redraws and picks, each aimed at a line the tree shows.
// The stream must reach every kind of tree action, and the page must go away whole.
#include "OruAimedStream.h"
#include "OruFindView.h"
#include "OruGalleryStage.h"

#include "OruApplication.h"
#include "OruBaseUnknown_WR.h"
#include "OruHostCodes.h"
#include "OruRecordingRender.h"
#include "OruTreeView.h"
#include "OruVizViewer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// Apart from mutations, which counts calls, each counter grows only when the tree's state shows
// the effect after the input.
struct Seen {
    int expanded = 0, collapsed = 0, selected = 0, zoomed = 0, panned = 0, wheeled = 0,
        mutations = 0;
};

class TreeStream : public OruAimedStream {
public:
    using OruAimedStream::OruAimedStream;

    // Aims one random event at a random line, comparing the tree's state before and after where
    // there is an effect to count. Unlike a redraw on each step, drawing here happens only for an
    // empty tree and before a pick.
    void Step(OruTreeView& tree, Seen& seen) {
        // An empty tree has no line to aim at, and Int(0, -1) would be a reversed range. Such a
        // step neither sends input nor advances the clock.
        if (tree.GetLineCount() == 0) {
            Redraw();
            return;
        }
        const int line = Int(0, tree.GetLineCount() - 1);
        const OruTreeViewLine& l = *tree.GetLine(line);
        float x = 0, y = 0, labelX = 0;
        tree.GetPosition(line, x, y, OruTreeView::ExpanderCenter);
        // The second call overwrites y, which is harmless as both ask about the same line; x keeps
        // the expander's centre.
        tree.GetPosition(line, labelX, y, OruTreeView::Icon);
        // Moves from the icon's position to a point on the text: an icon at 40 that is 16 wide
        // gives 40 + 16 + 8 + 3 = 67.
        labelX += l.iconWidth + 8 + 3;
        // The middle of the row, so that rounding to whole pixels can't slip into a neighbouring
        // line: y 60 with a row height of 20 gives 70.
        const int py = static_cast<int>(y + tree.GetRowHeight() / 2);
        const int expanderX = static_cast<int>(x), textX = static_cast<int>(labelX);
        // The second draw happens only if the first fails, so with even draws Range comes up in 6
        // of 36 cases, Toggle in 5 and no modifier in 25. Only the label click uses the result.
        const int modifiers = Int(0, 5) == 0   ? OruModifier::Range
                              : Int(0, 5) == 0 ? OruModifier::Toggle
                                               : 0;
        // Held separately because l refers to the tree's own line, and the input below may change
        // the lines before the node is asked about again.
        OruBaseUnknown_var node = l.node;
        const int pick = Int(1, 100);
        if (pick <= 25) {
            const int before = tree.IsExpanded(node);
            Click(expanderX, py, 0);
            const int after = tree.IsExpanded(node);
            // A node without children to show stays equal on both sides and counts as neither.
            seen.expanded += after > before;
            seen.collapsed += after < before;
        } else if (pick <= 45) {
            Click(textX, py, modifiers);
            OruIViewController_var controller = tree.GetController();
            // Counts clicks that leave the node selected; one that takes it out of the selection
            // adds nothing.
            seen.selected += controller && controller->IsSelected(node);
        } else if (pick <= 52) {
            // The double click stands in for the second press, so it needs a release of its own;
            // without it the button would stay down for the following steps.
            Viewer()->InjectMousePress(textX, py, OruMouseButton::Left, 0);
            Viewer()->InjectMouseRelease(textX, py, OruMouseButton::Left, 0);
            Viewer()->InjectMouseDoubleClick(textX, py, OruMouseButton::Left, 0);
            Viewer()->InjectMouseRelease(textX, py, OruMouseButton::Left, 0);
        } else if (pick <= 64) {
            const bool zoom = Int(0, 2) == 0;
            const float size = tree.GetTextSize(), scroll = tree.GetScrollY();
            Drag(textX, py, Int(-60, 60), Int(-90, 90), zoom ? OruModifier::Range : 0);
            // A change of text size counts whatever the modifier, but scrolling counts as a pan
            // only without Range, since a zoom may shift the scroll position as well.
            seen.zoomed += tree.GetTextSize() != size;
            seen.panned += !zoom && tree.GetScrollY() != scroll;
        } else if (pick <= 74) {
            const float scroll = tree.GetScrollY();
            // The pointer is put over the line before the wheel turns. A draw of 0, or a tree with
            // no room to scroll, leaves the position unchanged and isn't counted.
            Viewer()->InjectMouseMove(textX, py, 0);
            Viewer()->InjectWheel(textX, py, static_cast<float>(Int(-3, 3)), 0);
            seen.wheeled += tree.GetScrollY() != scroll;
        } else if (pick <= 86) {
            Viewer()->InjectMouseMove(Int(0, 640), Int(0, 400), 0);
        } else if (pick <= 89) {
            Viewer()->InjectMouseLeave();
        } else if (pick <= 95) {
            // Redrawn first so that the pick meets the tree as earlier steps left it.
            Redraw();
            Viewer()->Pick(textX, py);
        } else if (pick <= 98) {
            _stage.GetHooks().mutateModels(static_cast<unsigned>(Int(0, 1 << 30)));
            ++seen.mutations;
        } else {
            Viewer()->SetGraphicSize(Int(120, 640), Int(80, 400));
        }
        OruApplication::Get().AdvanceClock(Int(0, 120));
    }
};

TEST(TreeMonkey, TreePagesSurviveStreamsAimedAtTheirLines) {
    const char* events = std::getenv("ORU_MONKEY_EVENTS");
    const int count = events && *events ? std::atoi(events) : 1500;
    for (const char* name : {"tree", "tree-large"}) {
        SCOPED_TRACE(name);
        const OruGalleryPage* page = OruFindGalleryPage(name);
        ASSERT_NE(page, nullptr);
        OruGalleryStage stage(640, 400);
        stage.Open(*page);
        OruBaseUnknown_WR treeRef(OruFindView<OruTreeView>(stage.GetViewer()));
        ASSERT_TRUE(treeRef.As<OruTreeView>());
        ASSERT_TRUE(stage.GetHooks().mutateModels);
        // The name's length, 4 or 10, is added to give the two pages different but repeatable
        // streams.
        TreeStream stream(20260101u + static_cast<unsigned>(std::string(name).size()), stage);
        Seen seen;
        for (int i = 0; i < count; ++i) {
            // Read from the weak reference at each step, so a tree destroyed by an event is
            // reported here rather than used.
            auto* tree = treeRef.As<OruTreeView>();
            ASSERT_NE(tree, nullptr) << "the page keeps its tree";
            stream.Step(*tree, seen);
        }
        std::printf("%s: %d expanded, %d collapsed, %d selected, %d zoomed, %d panned, %d wheeled, "
                    "%d model updates\n",
                    name, seen.expanded, seen.collapsed, seen.selected, seen.zoomed, seen.panned,
                    seen.wheeled, seen.mutations);
        EXPECT_GT(seen.expanded, 0);
        EXPECT_GT(seen.collapsed, 0);
        EXPECT_GT(seen.selected, 0);
        EXPECT_GT(seen.zoomed, 0);
        // Drags and wheel steps both move the same scroll position, so either one is enough to
        // show that scrolling was reached.
        EXPECT_GT(seen.panned + seen.wheeled, 0);
        EXPECT_GT(seen.mutations, 0);
        std::vector<std::string> leftovers = stage.Close();
        EXPECT_TRUE(leftovers.empty())
            << leftovers.size() << " left, the first " << (leftovers.empty() ? "" : leftovers[0]);
    }
}

} // namespace
