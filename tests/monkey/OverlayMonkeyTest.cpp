// The overlay pages under random streams aimed at their labels: clicks on label lines and on
// command icons, drags of the scene (turns and zooms), hovers and leaves, model updates through
// the page's hook, resizes, redraws and picks. The stream must select labelled objects, launch
// commands (the scene's boxes change colour), see every placement the page can give, and the page
// must go away whole.
#include "OruAimedStream.h"
#include "OruFindView.h"
#include "OruGalleryStage.h"
#include "OruOverlayScene.h"

#include "OruApplication.h"
#include "OruBaseUnknown_WR.h"
#include "OruHostCodes.h"
#include "OruRecordingRender.h"
#include "OruTextOverlayView.h"
#include "OruVizViewer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>

namespace {

// Counts what the stream achieved on one page. The test reads the totals after the last step, so a
// stream that ran without touching anything fails too.
struct Seen {
    int selected = 0, launched = 0, turned = 0, mutations = 0;
    std::set<int> placements;
};

class OverlayStream : public OruAimedStream {
public:
    using OruAimedStream::OruAimedStream;

    // Plays one random event and notes its visible effect. The scene may be null; ColourSum then
    // gives 0 before and after a click, and the turn check is short-circuited, so launched and
    // turned stay as they are.
    void Step(OruTextOverlayView& overlay, OruOverlayScene* scene, Seen& seen) {
        // The boxes and placements are read after a redraw, so that the click is aimed at the
        // labels as they now stand, not as they stood before the last step's drag, resize or model
        // update.
        Redraw();
        const OruListPtrOruTextOverlayViewItem& items = overlay.GetItems();
        // The list counts from 1, so Size() itself is a valid index.
        for (int i = 1; i <= items.Size(); ++i)
            seen.placements.insert(items[i]->placement);
        int left = 0, top = 0, w = 0, h = 0;
        overlay.GetPosition(left, top, w, h);
        const OruTextOverlayViewItem* item =
            items.Size() > 0 ? items[Int(1, items.Size())] : nullptr;
        // A hidden label offers nothing to click. With no item, picks of 1 to 50 fail both label
        // branches and fall through to the drag, which then takes 65 draws in 100 instead of 15.
        if (item && item->placement == OruTextOverlayViewItem::Hidden)
            item = nullptr;
        const int pick = Int(1, 100);
        if (item && pick <= 30) {
            // Boxes are relative to the overlay's corner, hence left and top. The point keeps 2 in
            // from both sides: a width of 50 draws from 2 to 48. The max stops the range from
            // reversing on narrow boxes: a width of 3 gives 2 to 2.
            const int x =
                left + static_cast<int>(item->boxX + Int(2, std::max(2, int(item->boxWidth) - 2)));
            const int y =
                top + static_cast<int>(item->boxY + Int(2, std::max(2, int(item->boxHeight) - 2)));
            Click(x, y);
            OruIViewController_var controller = overlay.GetController();
            // Adds 1 when the object is selected after the click, even if it was selected before.
            // Without a controller it adds 0.
            seen.selected += controller && controller->IsSelected(item->object);
        } else if (item && pick <= 50) {
            // The last line's command icon, at the side the label's placement puts it.
            const int colours = ColourSum(scene);
            // Worked from the bottom of the box up: with boxY 100 and boxHeight 30, lineTop is 118
            // and the click lands at 123. Across, a Left label is hit 5 in from its left edge, the
            // others 5 in from their right edge.
            const float lineTop = item->boxY + item->boxHeight - 12;
            const float x = item->placement == OruTextOverlayViewItem::Left
                                ? item->boxX + 5
                                : item->boxX + item->boxWidth - 5;
            Click(left + static_cast<int>(x), top + static_cast<int>(lineTop + 5));
            seen.launched += ColourSum(scene) != colours;
        } else if (pick <= 65) {
            // Taken before the drag, because only a drag that really changes the yaw or the
            // distance counts as a turn.
            const float yaw = scene ? scene->GetYaw() : 0,
                        distance = scene ? scene->GetDistance() : 0;
            Drag(Int(0, w), Int(0, h), Int(-200, 200), Int(-120, 120));
            seen.turned += scene && (scene->GetYaw() != yaw || scene->GetDistance() != distance);
        } else if (pick <= 80) {
            Viewer()->InjectMouseMove(Int(0, 640), Int(0, 400), 0);
        } else if (pick <= 84) {
            Viewer()->InjectMouseLeave();
        } else if (pick <= 92) {
            Viewer()->Pick(Int(0, 640), Int(0, 400));
        } else if (pick <= 98) {
            _stage.GetHooks().mutateModels(static_cast<unsigned>(Int(0, 1 << 30)));
            ++seen.mutations;
        } else {
            // The lower bounds keep the viewer from shrinking to nothing, and the upper ones are
            // the size the stage was opened with.
            Viewer()->SetGraphicSize(Int(200, 640), Int(150, 400));
        }
        OruApplication::Get().AdvanceClock(Int(0, 120));
    }

private:
    // Folds the box colours into one number that depends on their order, so that two boxes
    // swapping colours still shows: colours 1, 2 give 1 * 7 + 2 = 9, while 2, 1 give 15.
    static int ColourSum(OruOverlayScene* scene) {
        int sum = 0;
        if (scene)
            for (const OruOverlayScene::Box& box : scene->Boxes())
                sum = sum * 7 + box.colour;
        return sum;
    }
};

TEST(OverlayMonkey, OverlayPagesSurviveStreamsAimedAtTheirLabels) {
    const char* events = std::getenv("ORU_MONKEY_EVENTS");
    // An unset or empty variable gives 1500 steps. Text that is no number becomes 0 in atoi, and
    // the expectations above zero then fail.
    const int count = events && *events ? std::atoi(events) : 1500;
    for (const char* name : {"overlay", "overlay-list"}) {
        SCOPED_TRACE(name);
        const OruGalleryPage* page = OruFindGalleryPage(name);
        ASSERT_NE(page, nullptr);
        OruGalleryStage stage(640, 400);
        stage.Open(*page);
        // Weak references: they don't keep the views alive, so they can't cause leftovers
        // themselves, and they turn null if a view is destroyed.
        OruBaseUnknown_WR overlayRef(OruFindView<OruTextOverlayView>(stage.GetViewer()));
        OruBaseUnknown_WR sceneRef(OruFindView<OruOverlayScene>(stage.GetViewer()));
        ASSERT_TRUE(overlayRef.As<OruTextOverlayView>());
        ASSERT_TRUE(stage.GetHooks().mutateModels);
        // The name's length sets the pages' streams apart, adding 7 for the first and 12 for the
        // second. A new page whose name is as long as another's would share its seed.
        OverlayStream stream(20261224u + static_cast<unsigned>(std::string(name).size()), stage);
        Seen seen;
        for (int i = 0; i < count; ++i) {
            // Fetched anew for each step, so that an overlay lost to the previous event stops the
            // test here instead of being called after its death.
            auto* overlay = overlayRef.As<OruTextOverlayView>();
            ASSERT_NE(overlay, nullptr) << "the page keeps its overlay";
            stream.Step(*overlay, sceneRef.As<OruOverlayScene>(), seen);
        }
        std::printf("%s: %d selected, %d launched, %d turns, %d model updates, %zu placements\n",
                    name, seen.selected, seen.launched, seen.turned, seen.mutations,
                    seen.placements.size());
        EXPECT_GT(seen.selected, 0);
        EXPECT_GT(seen.mutations, 0);
        // The scene decides what is expected, not the page name: without one there are no boxes to
        // recolour and no yaw to change, so only the placements are checked.
        if (sceneRef.Get()) {
            EXPECT_GT(seen.launched, 0);
            EXPECT_GT(seen.turned, 0);
            for (int placement : {OruTextOverlayViewItem::Left, OruTextOverlayViewItem::Centered,
                                  OruTextOverlayViewItem::Right})
                EXPECT_TRUE(seen.placements.count(placement)) << "placement " << placement;
        } else {
            EXPECT_TRUE(seen.placements.count(OruTextOverlayViewItem::Right));
            EXPECT_TRUE(seen.placements.count(OruTextOverlayViewItem::Hidden));
        }
        // Closed by hand rather than left to the end of the scope, since the list of what stayed
        // alive is the last thing to check.
        std::vector<std::string> leftovers = stage.Close();
        EXPECT_TRUE(leftovers.empty())
            << leftovers.size() << " left, the first " << (leftovers.empty() ? "" : leftovers[0]);
    }
}

} // namespace
