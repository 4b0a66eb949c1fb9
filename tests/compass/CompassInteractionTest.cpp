// The compass's interaction: quadrant and simulation clicks through the pointer, the commands
// behind the quadrants, the player strip and its slider drag, the legend's arrow and delayed
// repaint, tooltips, and the controller's hover, selection and legend menu.
#include "OruCompassFixture.h"

#include "OruAfrPLMCompassServices.h"
#include "OruApplication.h"
#include "OruCompassSampleFilter.h"
#include "OruCompassSampleModel.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgPushItem.h"
#include "OruHostCodes.h"
#include "OruIAfrPLMCompassLegendSelector.h"
#include "OruIPLMCompassFetcher.h"
#include "OruPLMCompassController.h"
#include "OruPLMCompassWidgetCombo.h"
#include "OruPLMCompassWidgetMode.h"
#include "OruPLMCompassWidgetSlider.h"
#include "OruPLMCompassWidgetTool.h"
#include "OruSampleFrameCommands.h"
#include "OruViewer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// A list of steps: the index runs from 1 to count.
class StepFetcher : public OruIPLMCompassFetcher {
    ORU_DECLARE_CLASS(StepFetcher)
public:
    // A new fetcher starts at index 1, and the count stays as given. The tests rely on a first
    // index of 1: one press of PlayerNext must land on 2.
    explicit StepFetcher(int steps) : count(steps) {}
    // All four moves go through SetIndex, which stores whatever it gets. Back from 1 stores 0 and
    // Next from 5 of 5 stores 6, so keeping to the range is up to the caller.
    HRESULT Back() override { return SetIndex(index - 1); }
    HRESULT Next() override { return SetIndex(index + 1); }
    HRESULT First() override { return SetIndex(1); }
    HRESULT Last() override { return SetIndex(count); }
    // Accepts any number without clamping and still answers S_OK, so an index that arrives here is
    // exactly what the caller computed.
    HRESULT SetIndex(int i) override {
        index = i;
        ++moves;
        return S_OK;
    }
    int GetIndex() override { return index; }
    int GetCount() override { return count; }
    // The subscriber is not kept and the id is a fixed 1, so this fetcher never reports a change.
    // A test that wants the slider to show an index must set it before the model is bound.
    int Subscribe(OruEventSubscriber*, OruCallbackMethod, void*) override { return 1; }
    void Unsubscribe(OruEventSubscriber*, int) override {}
    // Public, so that a test can preset the index directly, even to a value outside the count,
    // without counting it as a move.
    int index = 1, count, moves = 0;

protected:
    // Protected, so the tests can neither put a fetcher on the stack nor delete it. They create it
    // with new and hand it to OruAdopt.
    ~StepFetcher() override = default;
};
ORU_IMPLEMENT_CLASS(StepFetcher, OruIPLMCompassFetcher, "OruTests");

// A legend choice of three items that remembers the last one chosen.
class LegendChoice : public OruIAfrPLMCompassLegendSelector {
    ORU_DECLARE_CLASS(LegendChoice)
public:
    // Active for every object: the object argument is ignored in all the methods of this class.
    HRESULT IsSelectorActive(OruBaseUnknown*) override { return S_OK; }
    HRESULT GetSelectedItem(OruBaseUnknown*, OruUnicodeString& selected) override {
        selected = chosen;
        return S_OK;
    }
    // Leaves the title argument as the caller passed it and still reports success.
    HRESULT GetSelectorTitle(OruBaseUnknown*, OruUnicodeString&) override { return S_OK; }
    HRESULT GetItems(OruBaseUnknown*, OruListValOruUnicodeString& items) override {
        items = {"Mass", "Material", "Cost"};
        return S_OK;
    }
    // Has to agree with the length of the list that GetItems fills.
    int GetItemCount(OruBaseUnknown*) override { return 3; }
    HRESULT GetItemIconName(OruBaseUnknown*, int, OruUnicodeString&) override { return S_OK; }
    // Stores the text without checking it against the three items, so a test that reads chosen
    // sees exactly what the compass sent.
    HRESULT SetSelectedItem(OruBaseUnknown*, const OruUnicodeString& choice) override {
        chosen = choice;
        return S_OK;
    }
    // Starts on an entry of GetItems, so the combo has a selection to show as soon as the model is
    // bound.
    OruUnicodeString chosen{"Mass"};

protected:
    ~LegendChoice() override = default;
};
ORU_IMPLEMENT_CLASS(LegendChoice, OruIAfrPLMCompassLegendSelector, "OruTests");

class CompassInteraction : public OruCompassFixture {
protected:
    // The record of started commands is reached through static functions and does not belong to
    // the fixture. Left uncleared, it would carry over into a later test in the same process and
    // upset its exact counts.
    void TearDown() override {
        OruSampleFrameCommands::ClearStarted();
        OruCompassFixture::TearDown();
    }
    // The centre of a widget's rectangle, in viewer pixels (the compass fills the viewer).
    static void Centre(OruPLMCompassWidget* widget, int& x, int& y) {
        float wx, wy, w, h;
        widget->GetPosition(wx, wy, w, h);
        x = static_cast<int>(std::lround(wx + w / 2));
        y = static_cast<int>(std::lround(wy + h / 2));
    }
    // Sends a full left click through the viewer, as a user's pointer would. The redraw comes
    // before the rectangle is read, the move puts the pointer on the widget before the press, and
    // RunPending lets queued work finish before the test checks anything. The name must belong to
    // an existing widget, since the result of FindWidget is used unchecked.
    void Click(OruPLMCompass* compass, const char* name) {
        Redraw();
        int x, y;
        Centre(compass->FindWidget(name), x, y);
        viewer->InjectMouseMove(x, y, 0);
        viewer->InjectMousePress(x, y, OruMouseButton::Left, 0);
        viewer->InjectMouseRelease(x, y, OruMouseButton::Left, 0);
        OruApplication::Get().RunPending();
    }
    // The parameter takes any object the compass can work from: the tests pass a sample filter, a
    // StepFetcher or a LegendChoice, each wrapped in the same sample model.
    OruPLMCompass* CompassWithModel(OruBaseUnknown* filter) {
        OruPLMCompass* compass = MakeCompass();
        auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter)));
        compass->SetModel(model.Get());
        return compass;
    }
    // A compass in mode north whose legend of two entries was closed: its arrow shows.
    OruPLMCompass* CompassWithClosedLegend() {
        // Kept in a fixture member and not in a local, so that the filter outlives this helper and
        // stays there for the whole test.
        sampleFilter = OruAdopt(new OruCompassSampleFilter);
        OruPLMCompass* compass = CompassWithModel(sampleFilter.Get());
        // The quadrant is set and drawn before the legend is closed, so SetLegend(0) acts on a
        // compass that has already been shown in mode north.
        compass->SetMode(OruPLMCompassMode(OruPLMCompassMode::North, false));
        Redraw();
        compass->SetLegend(0);
        return compass;
    }
    // GetController hands out an interface handle, so the implementation object behind it is
    // fetched first and then cast. The result is null if that object is of another class.
    static OruPLMCompassController* ControllerOf(OruPLMCompass* compass) {
        return dynamic_cast<OruPLMCompassController*>(
            OruGetImpl(compass->GetController().Get(), 0));
    }
    OruVar<OruCompassSampleFilter> sampleFilter;
};
} // namespace

// Clicks one quadrant, then another, then the same one again, and compares the modes seen by a
// change callback with the widget states.
TEST_F(CompassInteraction, ASecondClickOnTheCurrentQuadrantReleasesIt) {
    OruPLMCompass* compass = MakeCompass();
    std::vector<int> told;
    // The callback captures locals by reference, so it must not run after the test body has ended.
    // Removing it by its id further down takes care of that.
    int id = compass->AddModeChangeNotificationCB(
        [&](OruCommand*, OruCommand*, OruNotification*, void*) {
            // The mode is read back from the compass inside the callback. The expected list below
            // therefore also proves that the new mode is already in place when listeners are told.
            told.push_back(compass->GetMode().GetMode());
            return 1;
        });
    Click(compass, "ModeNorth");
    EXPECT_EQ(compass->GetMode().GetMode(), OruPLMCompassMode::North);
    EXPECT_EQ(compass->FindWidget("ModeNorth")->GetState(), OruPLMCompassWidget::Active);
    Click(compass, "ModeEast");
    EXPECT_EQ(compass->GetMode().GetMode(), OruPLMCompassMode::East);
    EXPECT_EQ(compass->FindWidget("ModeNorth")->GetState(), OruPLMCompassWidget::Normal);
    Click(compass, "ModeEast");
    EXPECT_EQ(compass->GetMode().GetMode(), 0);
    EXPECT_FALSE(compass->GetMode().GetSimulationMode());
    EXPECT_EQ(compass->FindWidget("ModeEast")->GetState(), OruPLMCompassWidget::Normal);
    // One entry per click: 1 for north, 3 for east, 0 for the release. Going from north to east is
    // told once, with no 0 in between.
    EXPECT_EQ(told, (std::vector<int>{1, 3, 0}));
    compass->RemoveModeChangeNotificationCB(id);
    Click(compass, "ModeSouth");
    // The click on south still changes the mode, but the list keeps its three entries because the
    // callback was removed.
    EXPECT_EQ(told.size(), 3u);
}

// The simulation flag and the quadrant are separate parts of the mode. Two clicks switch the flag
// on and off while south stays, and the player strip follows the flag.
TEST_F(CompassInteraction, TheSimulationWidgetTwiceRestoresTheFlagAndKeepsTheQuadrant) {
    OruPLMCompass* compass = MakeCompass();
    compass->SetMode(OruPLMCompassMode(OruPLMCompassMode::South, false));
    Click(compass, "ModeSimulation");
    EXPECT_TRUE(compass->GetMode().GetSimulationMode());
    EXPECT_EQ(compass->GetMode().GetMode(), OruPLMCompassMode::South);
    EXPECT_EQ(compass->GetPlayerVisibility(), 1);
    Click(compass, "ModeSimulation");
    EXPECT_FALSE(compass->GetMode().GetSimulationMode());
    EXPECT_EQ(compass->GetMode().GetMode(), OruPLMCompassMode::South);
    EXPECT_EQ(compass->GetPlayerVisibility(), 0);
}

TEST_F(CompassInteraction, QuadrantsStartTheCommandsOfTheirTable) {
    OruSampleFrameCommands::DeclareCompassCommands();
    OruPLMCompass* compass = MakeCompass();
    // Each quadrant gets both notifications in turn, so the record holds the widget's own entry
    // directly before its tooltip link's entry. The order of the names here fixes the order of the
    // expected table.
    for (const char* name : {"ModeWest", "ModeSouth", "ModeNorth", "ModeEast"}) {
        OruPLMCompassWidget* widget = compass->FindWidget(name);
        widget->SendNotification(widget, OruPLMCompassWidget::GetEditNotification());
        widget->SendNotification(widget, OruPLMCompassWidget::GetToolTipLinkNotification());
    }
    // A reference to the live record, not a copy: the check for a seventh entry at the end sees
    // the double click without fetching the list again.
    const auto& started = OruSampleFrameCommands::GetStarted();
    // Four quadrants with two notifications each make eight, less the two of the east. This must
    // be an ASSERT, because the loop below indexes a table of exactly six rows.
    ASSERT_EQ(started.size(), 6u); // the east quadrant starts nothing
    const char* expected[][3] = {{"OruTernOpenCmd", "OruTernUI", "ModeWest"},
                                 {"OruTernOpenCmd", "OruTernUI", "LinkWest"},
                                 {"OruTernOpenCmd", "OruTernUI", "ModeSouth"},
                                 {"OruTernOpenCmd", "OruTernUI", "LinkSouth"},
                                 {"OruPlumLoadCmd", "OruPlumCmds", "ModeNorth"},
                                 {"OruPlumLoadCmd", "OruPlumCmds", "LinkNorth"}};
    for (size_t i = 0; i < started.size(); ++i) {
        EXPECT_EQ(started[i].className, expected[i][0]) << i;
        EXPECT_EQ(started[i].library, expected[i][1]) << i;
        EXPECT_EQ(started[i].argument, expected[i][2]) << i;
    }
    // A double click through the pointer reaches the same table.
    Redraw();
    int x, y;
    Centre(compass->FindWidget("ModeNorth"), x, y);
    viewer->InjectMouseMove(x, y, 0);
    // Only the double click is injected, with no single click before it, so exactly one command is
    // added to the six.
    viewer->InjectMouseDoubleClick(x, y, OruMouseButton::Left, 0);
    ASSERT_EQ(started.size(), 7u);
    EXPECT_EQ(started.back().argument, "ModeNorth");
}

// Follows the tooltip through three situations: a quadrant with text, icon and link, a tool that
// supplies its own short help, and an empty spot.
TEST_F(CompassInteraction, TooltipsComeFromTheCatalogAndToolsGiveTheirShortHelp) {
    OruPLMCompass* compass = MakeCompass();
    Redraw();
    int x, y;
    Centre(compass->FindWidget("ModeNorth"), x, y);
    viewer->InjectMouseMove(x, y, 0);
    EXPECT_EQ(compass->GetTooltip().ToUTF8(), "North: load and browse the product's data");
    EXPECT_EQ(compass->GetTooltipIconName(), OruString("I_North"));
    // Filled in by GetCurrentWidget, which returns the widget under the pointer and, through this
    // argument, the notification that its tooltip link would send.
    OruNotification* link = nullptr;
    OruCommand* current = compass->GetCurrentWidget(link);
    EXPECT_EQ(current, compass->FindWidget("ModeNorth"));
    EXPECT_EQ(link, OruPLMCompassWidget::GetToolTipLinkNotification());
    EXPECT_EQ(compass->GetTooltipLink(current).ToUTF8(), "Open the data loader");
    // The compass itself is not one of its widgets, so it has no link text.
    EXPECT_TRUE(compass->GetTooltipLink(compass).IsEmpty());

    auto* tool =
        new OruPLMCompassWidgetTool(compass, "Tool1", "Measure", "normal/I_North.png", "", "");
    OruUnicodeString help("Measure a distance");
    tool->SetShortHelp(help);
    // A rectangle of 30 by 30 at the origin, so the pointer position (10, 10) used next falls
    // inside it.
    tool->SetPosition(0, 0, 30, 30);
    viewer->InjectMouseMove(10, 10, 0);
    float vx, vy;
    // Turns the last pointer position into the float coordinates that AnalysePosition expects.
    // Both calls are ASSERTs because the hit test means nothing without them.
    ASSERT_EQ(compass->GetMousePosition(vx, vy), S_OK);
    OruBaseUnknown_var under;
    ASSERT_EQ(compass->AnalysePosition(vx, vy, under), S_OK);
    ASSERT_EQ(under.Get(), tool);
    // The tooltip is the very text given to SetShortHelp, not the title or name passed to the
    // constructor.
    EXPECT_EQ(compass->GetTooltip(), help);
    // Over nothing: no text.
    viewer->InjectMouseMove(5, 600, 0);
    EXPECT_TRUE(compass->GetTooltip().IsEmpty());
}

TEST_F(CompassInteraction, AFetcherOfOneItemPutsTheSliderAtZero) {
    // The expected values fit (index - 1) / (count - 1): item 3 of 5 gives 2 / 4 = 0.5. One item
    // would mean 0 / 0, and item 9 of 5 would give 2, beyond the end of the slider. Those cases
    // and the empty list must give 0.
    struct Case {
        int count, index;
        float expected;
    } cases[] = {{1, 1, 0}, {5, 3, 0.5f}, {5, 9, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        auto fetcher = OruAdopt(new StepFetcher(c.count));
        // Set before the model is bound, because StepFetcher never notifies and a later change
        // would not reach the slider.
        fetcher->index = c.index;
        OruPLMCompass* compass = CompassWithModel(fetcher.Get());
        Redraw();
        auto* slider = static_cast<OruPLMCompassWidgetSlider*>(compass->FindWidget("PlayerSlider"));
        EXPECT_FLOAT_EQ(slider->GetValue(), c.expected) << c.count << " items at " << c.index;
    }
}

TEST_F(CompassInteraction, MiniPlayerStyleBitOneHidesTheWholePlayer) {
    auto filter = OruAdopt(new OruCompassSampleFilter);
    OruPLMCompass* compass = CompassWithModel(filter.Get());
    // The parts expected to show together. PlayerPlay is not among them, so it gets its own check
    // at the end.
    const char* strip[] = {"PlayerBack", "PlayerPause", "PlayerNext", "PlayerSlider",
                           "PlayerLegend"};
    compass->SetPlayerVisibility(1);
    for (const char* name : strip)
        EXPECT_EQ(compass->FindWidget(name)->GetVisibility(), 1) << name;
    // Bits 2, 8, 16 and 32 take out one part each; bit 1 all of them, whatever is asked.
    compass->SetMiniPlayerStyle(2 | 16);
    // Visibility is asked for again after each change of style, so the checks see the new style
    // applied to a fresh request.
    compass->SetPlayerVisibility(1);
    EXPECT_EQ(compass->FindWidget("PlayerSlider")->GetVisibility(), 0);
    EXPECT_EQ(compass->FindWidget("PlayerBack")->GetVisibility(), 0);
    EXPECT_EQ(compass->FindWidget("PlayerNext")->GetVisibility(), 1);
    compass->SetMiniPlayerStyle(1);
    compass->SetPlayerVisibility(1);
    // The request for 1 is overruled: the compass reports 0 and does not merely hide the single
    // widgets.
    EXPECT_EQ(compass->GetPlayerVisibility(), 0);
    for (const char* name : strip)
        EXPECT_EQ(compass->FindWidget(name)->GetVisibility(), 0) << name;
    EXPECT_EQ(compass->FindWidget("PlayerPlay")->GetVisibility(), 0);
}

TEST_F(CompassInteraction, PlayerButtonsDriveTheFetcherOnceAModelIsBound) {
    OruPLMCompass* bare = MakeCompass(0, "Bare");
    OruPLMCompassWidget* next = bare->FindWidget("PlayerNext");
    // There is nothing to compare here: the step passes if the notification is handled without a
    // model to act on.
    next->SendNotification(next, OruPLMCompassWidget::GetActionNotification()); // no model: none
    auto fetcher = OruAdopt(new StepFetcher(5));
    OruPLMCompass* compass = CompassWithModel(fetcher.Get());
    // The cases build on each other, since one fetcher serves them all: from 1, next gives 2, last
    // gives 5, back gives 4 and first gives 1. Changing their order changes the expected numbers.
    struct Case {
        const char* button;
        int index;
    } cases[] = {{"PlayerNext", 2}, {"PlayerLast", 5}, {"PlayerBack", 4}, {"PlayerFirst", 1}};
    for (const Case& c : cases) {
        OruPLMCompassWidget* button = compass->FindWidget(c.button);
        button->SendNotification(button, OruPLMCompassWidget::GetActionNotification());
        EXPECT_EQ(fetcher->index, c.index) << c.button;
    }
}

// Runs one drag from press to release: the slider grows to three times its width, the pointer is
// moved onto the knob, the player follows the pointer, and the release shrinks the slider around
// the value reached.
TEST_F(CompassInteraction, TheSliderDragEnlargesTheSliderAndKeepsThePointerOnTheKnob) {
    auto filter = OruAdopt(new OruCompassSampleFilter);
    OruPLMCompass* compass = CompassWithModel(filter.Get());
    compass->SetMode(OruPLMCompassMode(0, true)); // the player shows
    Redraw();
    auto* slider = static_cast<OruPLMCompassWidgetSlider*>(compass->FindWidget("PlayerSlider"));
    ASSERT_EQ(slider->GetVisibility(), 1);
    float sx, sy, sw, sh;
    slider->GetPosition(sx, sy, sw, sh);
    EXPECT_EQ(sw, 55);
    // The middle height of the slider, kept to prove that enlarging it leaves the line of the knob
    // where it was.
    const float line = sy + sh / 2;
    int x, y;
    Centre(slider, x, y);
    viewer->InjectMouseMove(x, y, 0);
    viewer->InjectMousePress(x, y, OruMouseButton::Left, 0);
    viewer->InjectMouseMove(x + 5, y, 0); // past the drag threshold: the drag starts
    EXPECT_EQ(compass->GetBigPlayer(), 1);
    // The rectangle has to be read again, since the knob and target positions below are measured
    // from the left edge of the enlarged slider.
    slider->GetPosition(sx, sy, sw, sh);
    EXPECT_EQ(sw, 165);
    EXPECT_EQ(sh, 20);
    EXPECT_FLOAT_EQ(sy + sh / 2, line);
    // The pointer jumped to the knob of the enlarged slider.
    int px, py;
    // Reads the pointer back from the viewer, because the compass has moved it since the last
    // injected event.
    viewer->GetMousePosition(px, py);
    EXPECT_EQ(px, std::lround(sx + filter->GetPosition() * 165));
    EXPECT_EQ(py, y);
    // Moving to three quarters of the enlarged slider sets the player there.
    const int target = static_cast<int>(std::lround(sx + 0.75f * 165));
    viewer->InjectMouseMove(target, y, 0);
    EXPECT_NEAR(filter->GetPosition(), 0.75f, 0.01f);
    // Far outside the slider, which shows that the drag goes on following the pointer after it has
    // left the widget.
    viewer->InjectMouseMove(static_cast<int>(sx) - 300, y, 0);
    EXPECT_FLOAT_EQ(filter->GetPosition(), 0); // clamped
    // Goes back to three quarters before the release, so the final value differs from the clamped
    // 0 and can be recognised afterwards.
    viewer->InjectMouseMove(target, y, 0);
    viewer->InjectMouseRelease(target, y, OruMouseButton::Left, 0);
    EXPECT_EQ(compass->GetBigPlayer(), 0);
    slider->GetPosition(sx, sy, sw, sh);
    EXPECT_EQ(sw, 55);
    viewer->GetMousePosition(px, py);
    // On the small slider the knob sits 0.75 * 55 = 41.25 pixels from the left edge. The pointer
    // can only be on a whole pixel, hence the tolerance of one.
    EXPECT_NEAR(px, sx + slider->GetValue() * 55, 1);
    EXPECT_NEAR(slider->GetValue(), 0.75f, 0.01f);
}

// Here the drag has to be turned into a step number. Pulling past either end must give exactly 5
// and 1, never 6 or 0, and StepFetcher would store a wrong number unchanged.
TEST_F(CompassInteraction, ASliderDragOnAFetcherReachesItsFirstAndLastSteps) {
    auto fetcher = OruAdopt(new StepFetcher(5));
    OruPLMCompass* compass = CompassWithModel(fetcher.Get());
    compass->SetMode(OruPLMCompassMode(0, true));
    Redraw();
    auto* slider = compass->FindWidget("PlayerSlider");
    int x, y;
    Centre(slider, x, y);
    viewer->InjectMouseMove(x, y, 0);
    viewer->InjectMousePress(x, y, OruMouseButton::Left, 0);
    viewer->InjectMouseMove(x + 5, y, 0);
    // Without the enlarged slider the rectangle read next would be the small one, so the test
    // stops here if the drag did not start.
    ASSERT_EQ(compass->GetBigPlayer(), 1);
    float sx, sy, sw, sh;
    slider->GetPosition(sx, sy, sw, sh);
    viewer->InjectMouseMove(static_cast<int>(sx + sw) + 40, y, 0);
    EXPECT_EQ(fetcher->index, 5);
    viewer->InjectMouseMove(static_cast<int>(sx) - 40, y, 0);
    EXPECT_EQ(fetcher->index, 1);
    // Ends the drag, so that the compass is not torn down in the middle of one.
    viewer->InjectMouseRelease(static_cast<int>(sx) - 40, y, OruMouseButton::Left, 0);
}

TEST_F(CompassInteraction, TheClosedLegendArrowHides2000MsAfterTheLastMove) {
    OruPLMCompass* compass = CompassWithClosedLegend();
    OruPLMCompassWidget* arrow = compass->FindWidget("ArrowRight"); // the new look's
    ASSERT_EQ(arrow->GetVisibility(), 1);
    EXPECT_EQ(compass->FindWidget("ArrowLeft")->GetVisibility(), 0);
    EXPECT_TRUE(compass->IsDelayedRepaintArmed());
    OruApplication& app = OruApplication::Get();
    // The application's clock is moved by hand, so the delay passes at once and the limits can be
    // tested to the millisecond.
    app.AdvanceClock(2000);
    EXPECT_EQ(arrow->GetVisibility(), 0);
    Redraw();
    // A move shows it again; each further move re-arms the 2000 ms.
    viewer->InjectMouseMove(512, 600, 0);
    EXPECT_EQ(arrow->GetVisibility(), 1);
    // The second move comes 1500 ms after the first. Another 1999 ms makes 3499 since the first
    // move but still one short of 2000 since the second, so the arrow must still show. The last
    // millisecond hides it.
    app.AdvanceClock(1500);
    viewer->InjectMouseMove(514, 600, 0);
    app.AdvanceClock(1999);
    EXPECT_EQ(arrow->GetVisibility(), 1);
    app.AdvanceClock(1);
    EXPECT_EQ(arrow->GetVisibility(), 0);
    EXPECT_FALSE(compass->IsDelayedRepaintArmed());
    // The arrow opens the legend again.
    arrow->SendNotification(arrow, OruPLMCompassWidget::GetActionNotification());
    EXPECT_EQ(compass->GetLegend(), 1);
    EXPECT_EQ(compass->FindWidget("ArrowLeft")->GetVisibility(), 1);
    EXPECT_EQ(compass->FindWidget("Legend1")->GetVisibility(), 1);
}

TEST_F(CompassInteraction, ATimerOfADestroyedCompassDoesNothing) {
    OruPLMCompass* compass = CompassWithClosedLegend();
    ASSERT_TRUE(compass->IsDelayedRepaintArmed());
    OruApplication& app = OruApplication::Get();
    EXPECT_GT(app.NextTimeOutDelay(), 0);
    // Destruction is only requested here and carried out by RunPending. After that the pointer
    // must not be dereferenced: IsLive is a static check that merely takes its value.
    compass->RequestDelayedDestruction();
    app.RunPending();
    EXPECT_FALSE(OruPLMCompass::IsLive(compass));
    // The timer went with the compass; the sanitizer build would catch a late touch of it.
    EXPECT_EQ(app.NextTimeOutDelay(), -1);
    // Longer than the 2000 ms delay, so a timer that had outlived the compass would fire during
    // this call.
    app.AdvanceClock(5000);
}

// Covers both directions: binding the model fills the combo from LegendChoice, and choosing an
// entry of the combo calls back into it.
TEST_F(CompassInteraction, TheLegendSelectorFillsTheComboAndHearsItsChoice) {
    auto choice = OruAdopt(new LegendChoice);
    OruPLMCompass* compass = CompassWithModel(choice.Get());
    Redraw();
    auto* combo = static_cast<OruPLMCompassWidgetCombo*>(compass->FindWidget("LegendCombo"));
    EXPECT_EQ(combo->GetItems().Size(), 3);
    EXPECT_EQ(combo->GetSelectedText(), OruUnicodeString("Mass"));
    // Clicks on the combo open and close its list; a click elsewhere closes it.
    OruPLMCompassController* controller = ControllerOf(compass);
    // The controller is called directly, without the pointer. Selecting the combo toggles its
    // list: the first call opens it, the second closes it.
    controller->OnSelect(OruBaseUnknown_var(combo));
    EXPECT_TRUE(combo->IsOpen());
    controller->OnSelect(OruBaseUnknown_var(combo));
    EXPECT_FALSE(combo->IsOpen());
    controller->OnSelect(OruBaseUnknown_var(combo));
    controller->OnSelect(OruBaseUnknown_var(compass->FindWidget("ModeEast")));
    EXPECT_FALSE(combo->IsOpen());
    controller->OnSelect(OruBaseUnknown_var(combo));
    // An entry of the list is a widget of its own, named after the combo with its number counted
    // from 1, so the third one is Cost.
    OruPLMCompassWidget* cost = compass->FindWidget("LegendCombo-3");
    ASSERT_NE(cost, nullptr);
    controller->OnSelect(OruBaseUnknown_var(cost));
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_EQ(combo->GetSelectedText(), OruUnicodeString("Cost"));
    EXPECT_EQ(choice->chosen, OruUnicodeString("Cost"));
    // Lets queued work run while the legend choice is still held by this test.
    OruApplication::Get().RunPending();
}

TEST_F(CompassInteraction, SelectingAnUnavailableToolSendsNothing) {
    OruPLMCompass* compass = MakeCompass();
    auto* tool =
        new OruPLMCompassWidgetTool(compass, "Tool1", "Measure", "normal/I_North.png", "", "");
    Redraw();
    OruPLMCompassController* controller = ControllerOf(compass);
    ASSERT_NE(controller, nullptr);
    tool->SetState(OruPLMCompassWidget::Unavailable, false);
    controller->OnSelect(OruBaseUnknown_var(tool));
    EXPECT_FALSE(tool->IsRunning());
    EXPECT_EQ(tool->GetState(), OruPLMCompassWidget::Unavailable);
    // The radius tells whether the tool was given the geometry: 0 means that the controller turned
    // away before telling it anything.
    float cx, cy, r;
    tool->GetCompassGeometry(cx, cy, r);
    EXPECT_EQ(r, 0); // not told the geometry either
    // An available one is told the compass's geometry, then clicked: its command starts.
    tool->SetState(OruPLMCompassWidget::Normal, false);
    controller->OnSelect(OruBaseUnknown_var(tool));
    tool->GetCompassGeometry(cx, cy, r);
    float ex, ey, er;
    compass->GetGeometry(ex, ey, er);
    EXPECT_EQ(r, er);
    EXPECT_EQ(cx, ex);
    EXPECT_TRUE(tool->IsRunning());
    // Selected and active are two different answers of the controller: the tool it has just
    // clicked is the selected one, yet it does not count as active.
    EXPECT_EQ(controller->IsSelected(OruBaseUnknown_var(tool)), 1);
    EXPECT_EQ(controller->IsActive(OruBaseUnknown_var(tool)), 0);
}

TEST_F(CompassInteraction, HoveringMovesTheHighlightAndTheBackgroundClosesTheComboList) {
    OruPLMCompass* compass = MakeCompass();
    Redraw();
    OruPLMCompassController* controller = ControllerOf(compass);
    OruBaseUnknown_var north(compass->FindWidget("ModeNorth"));
    OruBaseUnknown_var east(compass->FindWidget("ModeEast"));
    // Only one widget is highlighted at a time: moving on to the east must put the north back to
    // normal and take its preselection away.
    controller->OnMoveOver(north);
    EXPECT_EQ(compass->FindWidget("ModeNorth")->GetState(), OruPLMCompassWidget::Highlighted);
    EXPECT_EQ(controller->IsPreSelected(north), 1);
    controller->OnMoveOver(east);
    EXPECT_EQ(compass->FindWidget("ModeNorth")->GetState(), OruPLMCompassWidget::Normal);
    EXPECT_EQ(compass->FindWidget("ModeEast")->GetState(), OruPLMCompassWidget::Highlighted);
    EXPECT_EQ(controller->IsPreSelected(north), 0);
    EXPECT_EQ(compass->IsDrawHighlight(east), 1);
    // An active widget keeps its state under the pointer.
    compass->SetMode(OruPLMCompassMode(OruPLMCompassMode::South, false));
    controller->OnMoveOver(OruBaseUnknown_var(compass->FindWidget("ModeSouth")));
    EXPECT_EQ(compass->FindWidget("ModeSouth")->GetState(), OruPLMCompassWidget::Active);

    auto* combo = static_cast<OruPLMCompassWidgetCombo*>(compass->FindWidget("LegendCombo"));
    // No model is bound in this test, so the combo has no selector to fill it and gets its items
    // by hand.
    combo->SetItems({"Mass", "Cost"});
    combo->OpenList();
    ASSERT_TRUE(combo->IsOpen());
    // Through the pointer: a move over the background tells the controller no widget.
    viewer->InjectMouseMove(5, 5, 0);
    float vx, vy;
    ASSERT_EQ(compass->GetMousePosition(vx, vy), S_OK);
    // The hover is passed on by hand, with the position first converted from viewer pixels to the
    // coordinates the compass works in.
    compass->OnMoveOver(vx, vy);
    EXPECT_FALSE(combo->IsOpen());
    // With no widget under the pointer the controller keeps no earlier one, so its hovered handle
    // is empty.
    EXPECT_FALSE(controller->GetHovered());
    OruApplication::Get().RunPending();
}

TEST_F(CompassInteraction, TheLegendMenuFollowsTheLegendAndIsOffWithoutEntries) {
    auto* dialog = new OruViewer(root, "Viewer", 0, 1024, 640);
    // Replaces the fixture's viewer, so that the compasses below and the fixture's helpers work on
    // the same one.
    viewer = dialog->GetVizViewer();
    // An open legend can only be hidden and a closed one only shown. Without entries both items
    // are off, whether the legend counts as open or not.
    struct Case {
        bool entries;
        int open;
        int show, hide;
    } cases[] = {{true, 1, 0, 1}, {true, 0, 1, 0}, {false, 1, 0, 0}, {false, 0, 0, 0}};
    int n = 0;
    for (const Case& c : cases) {
        auto filter =
            OruAdopt(c.entries ? new OruCompassSampleFilter
                               : new OruCompassSampleFilter(OruCompassSampleFilter::Boxes{}));
        OruPLMCompass* compass = new OruPLMCompass(viewer, OruString::Format("Compass%d", ++n), 0);
        auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
        compass->SetModel(model.Get());
        compass->SetMode(OruPLMCompassMode(OruPLMCompassMode::North, false));
        Redraw();
        compass->SetLegend(c.open);
        OruDlgContextualMenu* menu = compass->GetMenu();
        ASSERT_NE(menu, nullptr);
        menu->Close();
        // The menu is emptied first, so the two items found below can only be those that OnContext
        // has just added.
        menu->RemoveAllItems();
        ControllerOf(compass)->OnContext(OruBaseUnknown_var(compass->FindWidget("ModeNorth")));
        auto* show = dynamic_cast<OruDlgPushItem*>(menu->FindChild("OruPLMCompassShowLegend"));
        auto* hide = dynamic_cast<OruDlgPushItem*>(menu->FindChild("OruPLMCompassHideLegend"));
        ASSERT_TRUE(show && hide);
        EXPECT_EQ(show->GetTitle().ToUTF8(), "Show Legend");
        EXPECT_EQ(show->GetSensitivity(), c.show) << c.entries << c.open;
        EXPECT_EQ(hide->GetSensitivity(), c.hide) << c.entries << c.open;
        EXPECT_TRUE(menu->IsVisible());
        // Activating the enabled item must flip the legend. The two cases without entries have
        // nothing to activate and skip both branches.
        if (c.show) {
            EXPECT_EQ(show->Activate(), S_OK);
            EXPECT_EQ(compass->GetLegend(), 1);
        } else if (c.hide) {
            EXPECT_EQ(hide->Activate(), S_OK);
            EXPECT_EQ(compass->GetLegend(), 0);
        }
        menu->Close();
        // Each round removes its compass while the filter and model of that round are still held,
        // so the next round does not share the viewer with it.
        compass->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
    }
}

TEST_F(CompassInteraction, TheGhostBringsTheCompassBackAndRecordIdsAreWidgetNames) {
    OruPLMCompass* compass = MakeCompass();
    compass->SetPosition(OruPLMCompass::Anchored);
    OruPLMCompassWidget* ghost = compass->FindWidget("Ghost");
    ASSERT_EQ(ghost->GetVisibility(), 1);
    // The ghost shows while the compass is anchored. Its action returns the compass to the
    // standard position, which hides the ghost again.
    ghost->SendNotification(ghost, OruPLMCompassWidget::GetActionNotification());
    EXPECT_EQ(compass->GetCompassPosition(), OruPLMCompass::Standard);
    EXPECT_EQ(ghost->GetVisibility(), 0);

    OruBaseUnknown_var east(compass->FindWidget("ModeEast"));
    // Recording and replaying are inverse steps: a widget gives its name, and that name gives the
    // same widget. An unknown name gives an empty handle, and the compass itself has no id.
    EXPECT_EQ(compass->GetRecordId(east), OruUnicodeString("ModeEast"));
    EXPECT_EQ(compass->GetReplayObject(OruUnicodeString("ModeEast")).Get(), east.Get());
    EXPECT_FALSE(compass->GetReplayObject(OruUnicodeString("NoSuchWidget")));
    EXPECT_TRUE(compass->GetRecordId(OruBaseUnknown_var(compass)).IsEmpty());
    // A slider drag replays the value it was left at.
    auto filter = OruAdopt(new OruCompassSampleFilter);
    auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    compass->SetModel(model.Get());
    // The part after the @ is the slider value. The handle returned is just the slider, so the
    // value has to be remembered until the Replay call that follows, and the two calls belong
    // together.
    OruBaseUnknown_var slider = compass->GetReplayObject(OruUnicodeString("PlayerSlider@0.250000"));
    ASSERT_EQ(slider.Get(), compass->FindWidget("PlayerSlider"));
    EXPECT_EQ(compass->Replay("OnSliderDrag", slider), S_OK);
    EXPECT_FLOAT_EQ(filter->GetPosition(), 0.25f);
    // A value out of range moves nothing.
    slider = compass->GetReplayObject(OruUnicodeString("PlayerSlider@7"));
    compass->Replay("OnSliderDrag", slider);
    // 7 lies outside the slider's range of 0 to 1, so the player stays at the 0.25 set by the
    // replay before.
    EXPECT_FLOAT_EQ(filter->GetPosition(), 0.25f);
}

TEST_F(CompassInteraction, TheNoPlayerVariableAndTheBetaMarkerDecideWhatTheStripShows) {
    auto filter = OruAdopt(new OruCompassSampleFilter);
    OruPLMCompass* compass = CompassWithModel(filter.Get());
    ::setenv("OruPLMCompassNoPlayer", "1", 1);
    // The variable is set only around this one call, which is where it takes effect. It is unset
    // at once, because the environment belongs to the whole process and would reach later calls
    // and tests.
    compass->SetPlayerVisibility(1);
    ::unsetenv("OruPLMCompassNoPlayer");
    EXPECT_EQ(compass->GetPlayerVisibility(), 0);
    EXPECT_EQ(compass->FindWidget("PlayerPause")->GetVisibility(), 0);
    // The beta button shows only in the selected viewer of the workbench's beta.
    OruPLMCompassWidget* beta = compass->FindWidget("PlayerBeta");
    OruAfrPLMCompassServices::SetBetaMarker("BETAREMOVED_OruWrenWorkbench");
    // The marker alone is not enough: the button stays hidden until the viewer is selected as
    // well. Both conditions are looked at when visibility is requested, which is why the call is
    // repeated after each change.
    compass->SetPlayerVisibility(1);
    EXPECT_EQ(beta->GetVisibility(), 0);
    viewer->Select();
    compass->SetPlayerVisibility(1);
    EXPECT_EQ(beta->GetVisibility(), 1);
    EXPECT_EQ(compass->FindWidget("PlayerPause")->GetVisibility(), 1);
    OruAfrPLMCompassServices::SetBetaMarker("");
    compass->SetPlayerVisibility(1);
    EXPECT_EQ(beta->GetVisibility(), 0);
}

TEST_F(CompassInteraction, ThePlayerCallbackMovesTheSliderAndItsLegend) {
    auto filter = OruAdopt(new OruCompassSampleFilter);
    OruPLMCompass* compass = CompassWithModel(filter.Get());
    // Changes the filter itself and not the compass. The slider is checked with no redraw in
    // between, so the new value can only have come through the player's callback.
    filter->SetPosition(0.6f);
    auto* slider = static_cast<OruPLMCompassWidgetSlider*>(compass->FindWidget("PlayerSlider"));
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.6f);
    // The text follows the position at ten seconds for the full range: 0.6 reads 6.0 s, and one
    // step back of 0.1 reads 5.0 s.
    EXPECT_EQ(compass->GetSliderParameters().ToUTF8(), "t = 6.0 s");
    OruPLMCompassWidget* back = compass->FindWidget("PlayerBack");
    back->SendNotification(back, OruPLMCompassWidget::GetActionNotification());
    // A tolerance is used because the step is float arithmetic, in which neither 0.6 nor 0.1 is
    // exact.
    EXPECT_NEAR(slider->GetValue(), 0.5f, 1e-6);
    EXPECT_EQ(compass->GetSliderParameters().ToUTF8(), "t = 5.0 s");
}
