// The compass page under random streams aimed at the compasses' widgets: clicks and double clicks
// on quadrants, player buttons, legend entries, arrows and combo items, slider drags, right clicks
// that open the legend menu, hovers and leaves, model updates through the page's hook, the clock
// run on, and a compass destroyed while its timers are armed. The stream must change modes, drag
// the slider, open and close the legend, and the page must go away whole.
#include "OruAimedStream.h"
#include "OruGalleryStage.h"

#include "OruApplication.h"
#include "OruBaseUnknown_WR.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgPushItem.h"
#include "OruHostCodes.h"
#include "OruPLMCompass.h"
#include "OruPLMCompassWidget.h"
#include "OruVizViewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

void FindCompasses(OruCommand* command, std::vector<OruBaseUnknown_WR>& found) {
    for (int i = 0; i < command->GetChildCount(); ++i) {
        OruCommand* child = command->GetChildFromChildNumber(i);
        if (auto* compass = dynamic_cast<OruPLMCompass*>(child))
            found.emplace_back(compass);
        FindCompasses(child, found);
    }
}

struct Seen {
    std::set<int> modes;
    int slides = 0, legendChanges = 0, menus = 0, destroyedArmed = 0, mutations = 0;
    int westBarSteps = 0, destroyedMoving = 0;
};

// The names of the widgets a user can aim at; menu items of an open combo list are found by
// the combo's name.
const char* const kTargets[] = {"ModeSimulation", "ModeNorth",     "ModeSouth",  "ModeEast",
                                "ModeWest",       "PlayerBack",    "PlayerNext", "PlayerPause",
                                "PlayerSlider",   "ArrowLeft",     "ArrowRight", "LegendCombo",
                                "Legend1",        "Legend2",       "Ghost",      "ModeWestDesign",
                                "LegendCombo-1",  "LegendCombo-2", "Tool1",      "Tool2",
                                "Tool3"};

class CompassStream : public OruAimedStream {
public:
    using OruAimedStream::OruAimedStream;

    void Step(std::vector<OruBaseUnknown_WR>& compasses, Seen& seen) {
        Redraw();
        std::vector<OruPLMCompass*> live;
        for (const OruBaseUnknown_WR& ref : compasses)
            if (auto* compass = ref.As<OruPLMCompass>())
                live.push_back(compass);
        if (live.empty())
            return;
        OruPLMCompass* compass = live[static_cast<size_t>(Int(0, int(live.size()) - 1))];
        OruPLMCompassWidget* widget =
            compass->FindWidget(kTargets[Int(0, std::size(kTargets) - 1)]);
        int x = Int(0, 640), y = Int(0, 400);
        Aim(compass, widget, x, y);
        const int legend = compass->GetLegend();
        const int pick = Int(1, 100);
        if (pick <= 40) {
            Click(x, y);
        } else if (pick <= 48) {
            Viewer()->InjectMouseMove(x, y, 0);
            Viewer()->InjectMouseDoubleClick(x, y, OruMouseButton::Left, 0);
        } else if (pick <= 60) {
            // Half of the drags go for the slider.
            OruPLMCompassWidget* slider = compass->FindWidget("PlayerSlider");
            if (Int(0, 1) && Aim(compass, slider, x, y))
                widget = slider;
            Drag(x, y, Int(-120, 120), Int(-6, 6));
            seen.slides += widget && widget == slider && slider->GetVisibility();
        } else if (pick <= 66) {
            Viewer()->InjectMouseMove(x, y, 0);
            Viewer()->InjectMousePress(x, y, OruMouseButton::Right, 0);
            Viewer()->InjectMouseRelease(x, y, OruMouseButton::Right, 0);
            ChooseOrDismissMenu(compass, seen);
        } else if (pick <= 80) {
            Viewer()->InjectMouseMove(Int(0, 640), Int(0, 400), 0);
        } else if (pick <= 84) {
            Viewer()->InjectMouseLeave();
        } else if (pick <= 92) {
            _stage.GetHooks().mutateModels(static_cast<unsigned>(Int(0, 1 << 30)));
            ++seen.mutations;
        } else if (pick <= 93 && live.size() > 1 && compass == compasses[0].Get()) {
            // Gone with its delayed repaint armed: the timer must find nothing to touch. A mode
            // brings the legend entries, whose closing shows the arrow and arms the timer.
            compass->SetMode(OruPLMCompassMode(OruPLMCompassMode::North, false));
            Redraw();
            compass->SetLegend(0);
            seen.destroyedArmed += compass->IsDelayedRepaintArmed();
            // Its west bar sliding out too: the animation's tick must find nothing either.
            compass->SetModeDesign(OruPLMCompassMode(OruPLMCompassMode::WestDesign, false));
            seen.destroyedMoving += compass->IsWestBarMoving();
            compass->RequestDelayedDestruction();
        } else {
            Viewer()->SetGraphicSize(Int(300, 640), Int(250, 400));
        }
        seen.westBarSteps += compass->IsWestBarMoving() ? 1 : 0;
        // The old look stays to the end: its states are counted.
        if (auto* still = compasses[1].As<OruPLMCompass>(); still && still == compass) {
            OruPLMCompassMode mode = compass->GetMode();
            seen.modes.insert(mode.GetMode() * 2 + (mode.GetSimulationMode() ? 1 : 0));
        }
        if (compasses[1].Get() == compass && compass->GetLegend() != legend)
            ++seen.legendChanges;
        OruApplication::Get().AdvanceClock(Int(0, 2500));
        OruApplication::Get().RunPending();
    }

private:
    // The centre of a visible widget in viewer pixels; false (x, y kept) for none.
    static bool Aim(OruPLMCompass* compass, OruPLMCompassWidget* widget, int& x, int& y) {
        if (!widget || !widget->GetVisibility())
            return false;
        float wx, wy, w, h;
        widget->GetPosition(wx, wy, w, h);
        int left = 0, top = 0, vw = 0, vh = 0;
        compass->GetPosition(left, top, vw, vh);
        x = left + static_cast<int>(std::lround(wx + w / 2));
        y = top + static_cast<int>(std::lround(wy + h / 2));
        return true;
    }

    void ChooseOrDismissMenu(OruPLMCompass* compass, Seen& seen) {
        OruDlgContextualMenu* menu = compass->GetMenu();
        if (!menu || !menu->IsVisible())
            return;
        ++seen.menus;
        std::vector<OruDlgPushItem*> items;
        for (int i = 0; i < menu->GetChildCount(); ++i)
            if (auto* item = dynamic_cast<OruDlgPushItem*>(menu->GetChildFromChildNumber(i)))
                items.push_back(item);
        if (!items.empty() && Int(0, 2))
            items[static_cast<size_t>(Int(0, int(items.size()) - 1))]->Activate();
        menu->Close();
    }
};

TEST(CompassMonkey, TheCompassPageSurvivesStreamsAimedAtItsWidgets) {
    const char* events = std::getenv("ORU_MONKEY_EVENTS");
    const int count = events && *events ? std::atoi(events) : 1500;
    const OruGalleryPage* page = OruFindGalleryPage("compass");
    ASSERT_NE(page, nullptr);
    OruGalleryStage stage(640, 400);
    stage.Open(*page);
    std::vector<OruBaseUnknown_WR> compasses;
    FindCompasses(stage.GetViewer(), compasses);
    ASSERT_EQ(compasses.size(), 2u);
    ASSERT_TRUE(stage.GetHooks().mutateModels);
    CompassStream stream(20261225u, stage);
    Seen seen;
    for (int i = 0; i < count; ++i)
        stream.Step(compasses, seen);
    std::printf("compass: %zu mode states, %d slides, %d legend changes, %d menus, %d destroyed "
                "armed, %d model updates\n",
                seen.modes.size(), seen.slides, seen.legendChanges, seen.menus, seen.destroyedArmed,
                seen.mutations);
    EXPECT_GE(seen.modes.size(), 4u);
    EXPECT_GT(seen.slides, 0);
    EXPECT_GT(seen.legendChanges, 0);
    EXPECT_GT(seen.menus, 0);
    EXPECT_EQ(seen.destroyedArmed, 1);
    EXPECT_GT(seen.mutations, 0);
    // The west bar moved, and the new look went while it moved.
    EXPECT_GT(seen.westBarSteps, 0);
    EXPECT_EQ(seen.destroyedMoving, 1);
    std::vector<std::string> leftovers = stage.Close();
    EXPECT_TRUE(leftovers.empty())
        << leftovers.size() << " left, the first " << (leftovers.empty() ? "" : leftovers[0]);
}

} // namespace
