// The compass's west toolbar: its tools from the frame's command headers, their layout and
// progressive display, and the west bar's animation on the virtual clock.
#include "OruCompassFixture.h"

#include "OruApplication.h"
#include "OruCommandHeader.h"
#include "OruEnvironment.h"
#include "OruHostCodes.h"
#include "OruPLMCompassWestToolbar.h"
#include "OruPLMCompassWidgetMode.h"
#include "OruPLMCompassWidgetTool.h"
#include "OruViz3DViewer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {
class CompassWestToolbar : public OruCompassFixture {
protected:
    void SetUp() override {
        OruCompassFixture::SetUp();
        // The viewer is kept under two pointers. Setting viewer makes the base fixture's
        // MakeCompass and Redraw use this 3D viewer instead of making a plain one; viewer3D gives
        // the tests its sprites mode.
        viewer3D = new OruViz3DViewer(root, "Viewer", 1024, 640);
        viewer = viewer3D;
    }
    void TearDown() override {
        // The headers, the compass toolbar list and the Balloons setting are reached through
        // static calls, so what one test leaves there would still be in place when the next one
        // makes its compass.
        OruCommandHeader::ClearCompassToolbar();
        OruCommandHeader::ForgetAll();
        OruSettingRepository::GetRepository("FrameGeneral")->RemoveSetting("Balloons");
        OruCompassFixture::TearDown();
        // Flushed last, once the base teardown has put OruInstallPath back, so that messages read
        // from a scratch folder do not stay for the next test.
        OruMsgCatalog::Flush();
    }

    // Headers "H1".."Hn" with the 22-pixel north icon, each counting its starts; the compass
    // toolbar lists them.
    void DeclareHeaders(int n, bool keepsRunning = true) {
        // Tests call this before MakeCompass, because the toolbar already holds its tools when the
        // compass is returned.
        OruListValOruUnicodeString names;
        for (int i = 1; i <= n; ++i) {
            OruString name = OruString::Format("H%d", i);
            // The start callback's result tells whether the command goes on: with true it runs
            // until something stops it, with false it ends by itself from the loop.
            OruCommandHeader::Declare(name, "normal/I_North.png",
                                      OruUnicodeString(("Help of " + name.Std()).c_str()),
                                      {[keepsRunning](bool) { return keepsRunning; }, nullptr});
            names.Append(OruUnicodeString(name.c_str()));
        }
        OruCommandHeader::SetCompassToolbar(names);
    }

    // One entry per tool in toolbar order, so the first is the tool farthest from the compass and
    // the last the one next to it.
    std::vector<int> Visibilities(OruPLMCompass* compass) {
        std::vector<int> shown;
        for (OruPLMCompassWidgetTool* tool : compass->GetToolbar()->GetToolbar())
            shown.push_back(tool->GetVisibility());
        return shown;
    }

    // The values of progressivePaint after each tick, until the animation stops.
    std::vector<int> Run(OruPLMCompass* compass, int period = 60) {
        // The value before the first tick comes first, so the result has one entry more than there
        // were ticks, and a bar at rest gives a single entry. The limit of 40 ticks makes an
        // animation that never ends fail its comparison instead of hanging the test.
        std::vector<int> values{compass->GetProgressivePaint()};
        for (int i = 0; i < 40 && compass->IsWestBarMoving(); ++i) {
            OruApplication::Get().AdvanceClock(period);
            values.push_back(compass->GetProgressivePaint());
        }
        return values;
    }

    // The same object as viewer, under its own type.
    OruViz3DViewer* viewer3D = nullptr;
};
} // namespace

TEST_F(CompassWestToolbar, ToolsComeFromTheFramesHeadersHiddenAndInOrder) {
    DeclareHeaders(3);
    // The second header has no icon: it is skipped, the third keeps its index in its name.
    OruCommandHeader::Find("H2")->SetIcons("", "", "");
    // Unavailability does not drop a header as a missing icon does: H3 still gets its tool, which
    // starts out in the Unavailable state.
    OruCommandHeader::Find("H3")->SetAvailable(false);
    OruPLMCompass* compass = MakeCompass();
    const auto& tools = compass->GetToolbar()->GetToolbar();
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools[0]->GetName(), OruString("Tool1"));
    EXPECT_EQ(tools[1]->GetName(), OruString("Tool3"));
    EXPECT_EQ(tools[1]->GetHeaderToStart(), OruString("H3"));
    EXPECT_EQ(tools[0]->GetShortHelp(), OruUnicodeString("Help of H1"));
    // The tools exist as soon as the compass does, but stay hidden until the bar is shown.
    EXPECT_EQ(tools[0]->GetVisibility(), 0);
    EXPECT_EQ(tools[0]->GetState(), OruPLMCompassWidget::Normal);
    EXPECT_EQ(tools[1]->GetState(), OruPLMCompassWidget::Unavailable);
    // With tools the west quadrant is the info one and the design quadrant shows.
    auto* west = static_cast<OruPLMCompassWidgetMode*>(compass->FindWidget("ModeWest"));
    EXPECT_EQ(west->GetIconName(), OruUnicodeString("I_WestInfo"));
    EXPECT_EQ(compass->GetModeWestDesign()->GetVisibility(), 1);

    // Refilled from a list of the application's own: the old tools go.
    OruListValOruUnicodeString one;
    one.Append(OruUnicodeString("H1"));
    compass->GetToolbar()->UpdateToolbar(&one);
    // The loop runs before the checks, so that old tools whose destruction was put off are gone by
    // the time FindWidget looks for Tool3.
    OruApplication::Get().RunPending();
    EXPECT_EQ(compass->GetToolbar()->GetToolbar().size(), 1u);
    EXPECT_EQ(compass->FindWidget("Tool3"), nullptr);
}

TEST_F(CompassWestToolbar, WithoutTheFramesExtensionTheWestQuadrantStaysPlain) {
    OruPLMCompass* compass = MakeCompass();
    // No header is declared here, and the toolbar exists all the same, only empty. A null toolbar
    // is the mark of the old look, so code that serves both looks has to test the pointer.
    ASSERT_NE(compass->GetToolbar(), nullptr);
    EXPECT_TRUE(compass->GetToolbar()->GetToolbar().empty());
    auto* west = static_cast<OruPLMCompassWidgetMode*>(compass->FindWidget("ModeWest"));
    EXPECT_EQ(west->GetIconName(), OruUnicodeString("I_West"));
    EXPECT_EQ(compass->GetModeWestDesign()->GetVisibility(), 0);
    // The old look has no toolbar.
    EXPECT_EQ(MakeCompass(OruPLMCompass::StyleOldLook, "Old")->GetToolbar(), nullptr);
}

TEST_F(CompassWestToolbar, BalloonsOffLeavesShortHelpsEmpty) {
    DeclareHeaders(1);
    // Written before the compass is made, so that the setting already holds when the tools are
    // filled; TearDown removes it.
    OruSettingRepository::GetRepository("FrameGeneral")->WriteSetting("Balloons", 0);
    OruPLMCompass* compass = MakeCompass();
    ASSERT_EQ(compass->GetToolbar()->GetToolbar().size(), 1u);
    OruPLMCompassWidgetTool* tool = compass->GetToolbar()->GetToolbar()[0];
    EXPECT_TRUE(tool->GetShortHelp().IsEmpty());
    // Under the pointer, the shown tool gives no tooltip text.
    compass->MakeToolbarVisible();
    // The bar runs to its end and is drawn before the pointer moves, so that the tool is shown and
    // its position is the one on screen.
    Run(compass);
    Redraw();
    float x, y, w, h;
    tool->GetPosition(x, y, w, h);
    viewer->InjectMouseMove(static_cast<int>(x + w / 2), static_cast<int>(y + h / 2), 0);
    OruNotification* link = nullptr;
    // Makes sure the pointer really is on the tool; without this an empty tooltip could just mean
    // that nothing was hit.
    ASSERT_EQ(compass->GetCurrentWidget(link), tool);
    EXPECT_TRUE(compass->GetTooltip().IsEmpty());
}

TEST_F(CompassWestToolbar, AnEmptyToolbarIsAnEightPixelBandAtTheCompassEdge) {
    OruPLMCompass* compass = MakeCompass();
    OruPLMCompassWestToolbar* toolbar = compass->GetToolbar();
    // The arguments are the centre x, the centre y and the radius of the compass.
    toolbar->ComputeToolbarSizeAndPosition(300, 200, 54);
    float x, y, w, h;
    toolbar->GetGeometry(x, y, w, h);
    EXPECT_EQ(h, 8);
    EXPECT_EQ(w, 0);
    // This is 238. The formula used with tools gives the same: L = -12 + 0 + 8 = -4, and 246 + 4 -
    // 12 = 238.
    EXPECT_EQ(x, 300 - 54 - 8);
    // The top is the centre less half the tools' height, which is 0 here; the 8 pixels of margin
    // in the height do not move it.
    EXPECT_EQ(y, 200);
}

TEST_F(CompassWestToolbar, ToolsLineUpWestOfTheCompassTheLastNextToIt) {
    DeclareHeaders(2);
    OruPLMCompass* compass = MakeCompass();
    OruPLMCompassWestToolbar* toolbar = compass->GetToolbar();
    // Tools are 26 × 26 (their 22-pixel image and 4).
    toolbar->ComputeToolbarSizeAndPosition(512, 585, 54);
    // Run length L = -12 + 2 · 30 + 8 = 56, base = 512 - 54 = 458.
    float x, y, w, h;
    toolbar->GetToolbar()[0]->GetPosition(x, y, w, h);
    // The first tool is the far one, at 458 - 56 - 12 = 390.
    EXPECT_EQ(x, 458 - 56 - 12);
    EXPECT_EQ(y, 585 - 13);
    EXPECT_EQ(w, 26);
    toolbar->GetToolbar()[1]->GetPosition(x, y, w, h);
    // At 420, one pitch of 30 after the first tool: its 26 pixels and a gap of 4. It ends at 446,
    // which leaves 12 pixels to the compass edge at 458.
    EXPECT_EQ(x, 458 - 56 + 18);
    toolbar->GetGeometry(x, y, w, h);
    EXPECT_EQ(x, 458 - 56 - 12);
    // The band starts with the first tool at 390 and is 68 wide, so it ends at 458, exactly on the
    // compass edge.
    EXPECT_EQ(w, 3 * 4 + 56);
    EXPECT_EQ(h, 26 + 8);
}

TEST_F(CompassWestToolbar, AToolTallerThanTheCompassIsCutToItsDiameter) {
    // Switching the install path also empties the image cache, so the tool's image is looked up in
    // the scratch folder.
    UseScratchInstall();
    WriteImage("tall.png", 10, 300);
    OruCommandHeader::Declare("Tall", "tall.png", OruUnicodeString(), {});
    OruCommandHeader::SetCompassToolbar({OruUnicodeString("Tall")});
    OruPLMCompass* compass = MakeCompass();
    OruPLMCompassWestToolbar* toolbar = compass->GetToolbar();
    toolbar->ComputeToolbarSizeAndPosition(400, 300, 54);
    float x, y, w, h;
    toolbar->GetGeometry(x, y, w, h);
    // The image is 300 pixels high, far more than the compass diameter of 2 · 54 = 108. The tool
    // height is cut to 108 before the margin of 8 is added.
    EXPECT_EQ(h, 108 + 8);
    // A height of 108 centred on 300 runs from 246 to 354, the compass's own extent.
    EXPECT_EQ(y, 300 - 54);
}

TEST_F(CompassWestToolbar, ToolsNearestTheCompassShowFirst) {
    DeclareHeaders(3);
    OruPLMCompass* compass = MakeCompass();
    // The cases stand in pairs on either side of a threshold: the third tool appears at 31, the
    // second at 63 and the first at 95, 32 apart. A change in tool size or count would move these
    // numbers.
    struct Case {
        int progress;
        std::vector<int> shown;
    } cases[] = {{30, {0, 0, 0}}, {31, {0, 0, 1}}, {62, {0, 0, 1}},
                 {63, {0, 1, 1}}, {94, {0, 1, 1}}, {95, {1, 1, 1}}};
    for (const Case& c : cases) {
        // The progress is passed in directly, so neither the clock nor a redraw takes part in this
        // check.
        compass->GetToolbar()->UpdateToolsVisibility(c.progress);
        EXPECT_EQ(Visibilities(compass), c.shown) << c.progress;
    }
}

TEST_F(CompassWestToolbar, TheWestBarSlidesInAndOutStepByStep) {
    DeclareHeaders(3);
    OruPLMCompass* compass = MakeCompass();
    Run(compass); // the bar taken away at construction, already hidden
    // -4 is the resting value of a hidden bar and 100 that of a shown one.
    EXPECT_EQ(compass->GetProgressivePaint(), -4);
    compass->SetModeDesign(OruPLMCompassMode(OruPLMCompassMode::WestDesign, false));
    EXPECT_EQ(compass->GetToolbarVisibility(), 1);
    EXPECT_EQ(compass->GetModeWestDesign()->GetState(), OruPLMCompassWidget::Active);
    std::vector<int> spritesSeen;
    // The move in starts from 0, not from the resting -4. The loop is written out here instead of
    // calling Run because the sprites mode has to be read after each tick as well.
    std::vector<int> in{compass->GetProgressivePaint()};
    while (compass->IsWestBarMoving()) {
        OruApplication::Get().AdvanceClock(60);
        in.push_back(compass->GetProgressivePaint());
        spritesSeen.push_back(viewer3D->GetSpritesMode());
    }
    // Steps are 8 near both ends and 24 in between: 0 to 24 by eights, 24 to 96 in three big
    // steps, then 104. That last step passes the full value, and the final tick brings it back to
    // 100 and stops the animation.
    EXPECT_EQ(in, (std::vector<int>{0, 8, 16, 24, 48, 72, 96, 104, 100}));
    // The viewer is in sprites mode 2 from the first tick on, and the tick that ends the animation
    // puts it back to 0.
    EXPECT_EQ(spritesSeen.front(), 2);
    EXPECT_EQ(viewer3D->GetSpritesMode(), 0);
    // Visibilities are read after a redraw, here and after the way out, so that the tools have
    // followed the final progress.
    Redraw();
    EXPECT_EQ(Visibilities(compass), (std::vector<int>{1, 1, 1}));

    compass->SetModeDesign(OruPLMCompassMode(0, false));
    EXPECT_EQ(compass->GetModeWestDesign()->GetState(), OruPLMCompassWidget::Normal);
    // The way out begins at 96 and mirrors the way in: eights down to 72, three steps of 24 down
    // to 0, then -8, from which the last tick settles at -4.
    EXPECT_EQ(Run(compass), (std::vector<int>{96, 88, 80, 72, 48, 24, 0, -8, -4}));
    EXPECT_EQ(compass->GetToolbarVisibility(), 0);
    EXPECT_EQ(viewer3D->GetSpritesMode(), 0);
    Redraw();
    EXPECT_EQ(Visibilities(compass), (std::vector<int>{0, 0, 0}));
}

TEST_F(CompassWestToolbar, ABarMovingWhileTheCompassLeavesItsViewerGivesThatViewerItsSprites) {
    DeclareHeaders(3);
    OruPLMCompass* compass = MakeCompass();
    // Finishes the animation left from construction, so that the movement interrupted below is the
    // one this test starts.
    Run(compass);
    auto* second = new OruViz3DViewer(root, "Second", 800, 600);
    compass->SetModeDesign(OruPLMCompassMode(OruPLMCompassMode::WestDesign, false));
    // One period gives one tick, which leaves the bar between its ends. The two assertions after
    // it are preconditions: with a bar at rest the rest of the test would show nothing.
    OruApplication::Get().AdvanceClock(60);
    ASSERT_TRUE(compass->IsWestBarMoving());
    ASSERT_EQ(viewer3D->GetSpritesMode(), 2);

    // Reparented mid-way: the old viewer is back to 0, the bar goes on in the new one.
    compass->Reparent(second);
    EXPECT_EQ(viewer3D->GetSpritesMode(), 0);
    // The new viewer takes over mode 2 at once, without waiting for the next tick, and gets its 0
    // when the bar arrives.
    EXPECT_EQ(second->GetSpritesMode(), 2);
    EXPECT_EQ(Run(compass).back(), 100);
    EXPECT_EQ(second->GetSpritesMode(), 0);

    // Destroyed mid-way: the animation's end will not come, the viewer gets its 0 now.
    compass->SetModeDesign(OruPLMCompassMode(0, false));
    OruApplication::Get().AdvanceClock(60);
    ASSERT_TRUE(compass->IsWestBarMoving());
    ASSERT_EQ(second->GetSpritesMode(), 2);
    compass->RequestDelayedDestruction();
    // The destruction happens in this call. The clock is not advanced after the last check, so the
    // 0 cannot come from the animation's final tick.
    OruApplication::Get().RunPending();
    EXPECT_EQ(second->GetSpritesMode(), 0);
}

TEST_F(CompassWestToolbar, TheDesignModeShowsTheSimulationItWasGiven) {
    DeclareHeaders(1);
    OruPLMCompass* compass = MakeCompass();
    OruPLMCompassWidget* simulation = compass->FindWidget("ModeSimulation");
    // The cases cross both design modes with both simulation flags on one compass. The simulation
    // widget and the player follow the flag alone, whichever mode it comes with and whatever the
    // case before left.
    struct Case {
        int mode;
        bool simulation;
        int state;
    } cases[] = {{OruPLMCompassMode::WestDesign, true, OruPLMCompassWidget::Active},
                 {OruPLMCompassMode::WestDesign, false, OruPLMCompassWidget::Normal},
                 {0, true, OruPLMCompassWidget::Active},
                 {0, false, OruPLMCompassWidget::Normal}};
    for (const Case& c : cases) {
        compass->SetModeDesign(OruPLMCompassMode(c.mode, c.simulation));
        EXPECT_EQ(simulation->GetState(), c.state) << c.mode << " " << c.simulation;
        EXPECT_EQ(compass->GetMode().GetSimulationMode(), c.simulation);
        EXPECT_EQ(compass->GetPlayerVisibility(), c.simulation ? 1 : 0);
    }
    // Showing the bar leaves the simulation.
    compass->SetModeDesign(OruPLMCompassMode(0, true));
    compass->MakeToolbarVisible();
    EXPECT_EQ(simulation->GetState(), OruPLMCompassWidget::Normal);
    // Sends the bar away again and lets it arrive, so no animation is left going when the test
    // ends.
    compass->SetModeDesign(OruPLMCompassMode(0, false));
    Run(compass);
}

TEST_F(CompassWestToolbar, TheWestBandFollowsTheAnimatedToolbar) {
    DeclareHeaders(2);
    OruPLMCompass* compass = MakeCompass();
    Run(compass);
    // Counts the polygons of one redraw whose first pixel coordinate lies left of 430. Redraw
    // clears the recording first, so counts do not add up between calls.
    auto bandFills = [this] {
        int fills = 0;
        for (const OruRenderPrimitive& p : Redraw().GetAll())
            if (p.kind == OruRenderPrimitive::Polygon && !p.pixels.empty() && p.pixels[0] < 430)
                ++fills;
        return fills;
    };
    EXPECT_EQ(bandFills(), 0);
    compass->MakeToolbarVisible();
    EXPECT_EQ(compass->GetMode().GetSimulationMode(), false);
    EXPECT_EQ(compass->GetPlayerVisibility(), 0);
    Run(compass);
    EXPECT_EQ(compass->GetProgressivePaint(), 100);
    // Only the presence of the band is checked, not how many polygons it is made of.
    EXPECT_GE(bandFills(), 1);
}

TEST_F(CompassWestToolbar, TheAnimationTakesTheCatalogsResourcesOncePerCompass) {
    UseScratchInstall();
    std::string folder = install / "resources/msg";
    std::filesystem::create_directories(folder);
    // Replaces the whole catalog file and flushes the catalogs, so that the next look-up has to
    // read the new text.
    auto writeCatalog = [&folder](const char* text) {
        std::ofstream(folder + "/OruPLMCompass.msg") << text;
        OruMsgCatalog::Flush();
    };
    writeCatalog("WestBar.Animation.Speed = \"100\";\nWestBar.Animation.BigStep = \"40\";\n"
                 "WestBar.Animation.SmallStep = \"-3\";\n");
    DeclareHeaders(1);
    OruPLMCompass* compass = MakeCompass();
    // The bar's move after construction runs with the first catalog, so the compass has read its
    // three values before the file changes. Speed is the period in milliseconds, hence ticks of
    // 100.
    Run(compass, 100);
    writeCatalog("WestBar.Animation.Speed = \"10\";\n"); // read already: no effect
    compass->SetModeDesign(OruPLMCompassMode(OruPLMCompassMode::WestDesign, false));
    // At a period of 10 the bar would have moved by now. The 99 ms only shift the ticks that
    // follow: each further 100 ms still holds one. The bar then goes by 8 to 40, jumps 44 to 84
    // and goes by 8 to 100, where the last tick finds it in place.
    OruApplication::Get().AdvanceClock(99);
    EXPECT_EQ(compass->GetProgressivePaint(), 0); // the period is 100 ms
    // A negative small step keeps the default 4; the big step is 40.
    EXPECT_EQ(Run(compass, 100), (std::vector<int>{0, 8, 16, 24, 32, 40, 84, 92, 100, 100}));
}

TEST_F(CompassWestToolbar, PressedToolsStopWhenTheBarHasGone) {
    DeclareHeaders(2);
    OruPLMCompass* compass = MakeCompass();
    Run(compass);
    compass->MakeToolbarVisible();
    Run(compass);
    OruPLMCompassWidgetTool* tool = compass->GetToolbar()->GetToolbar()[1];
    // The tool sends itself the action notification, which does the work of a click without any
    // pointer or geometry.
    tool->SendNotification(tool, OruPLMCompassWidget::GetActionNotification());
    // DeclareHeaders made a command that keeps running, so nothing but the departure of the bar
    // can end it below.
    ASSERT_TRUE(OruCommandHeader::Find("H2")->IsRunning());
    EXPECT_EQ(tool->GetState(), OruPLMCompassWidget::Active);
    // The tool's geometry went to the frame before its command started.
    EXPECT_EQ(OruCommandHeader::GetCommandData().Size(), 11);
    compass->SetModeDesign(OruPLMCompassMode(0, false));
    // The checks wait for the whole way out, since the tool is stopped once the bar is gone.
    Run(compass);
    EXPECT_FALSE(OruCommandHeader::Find("H2")->IsRunning());
    EXPECT_FALSE(tool->IsRunning());
    EXPECT_EQ(tool->GetState(), OruPLMCompassWidget::Normal);
}

TEST_F(CompassWestToolbar, AToolFollowsItsHeaderAndItsCommandsEnd) {
    DeclareHeaders(1, false); // a command done at once
    OruPLMCompass* compass = MakeCompass();
    OruPLMCompassWidgetTool* tool = compass->GetToolbar()->GetToolbar()[0];
    OruCommandHeader* header = OruCommandHeader::Find("H1");
    auto click = [tool] {
        tool->SendNotification(tool, OruPLMCompassWidget::GetActionNotification());
    };
    click();
    // Even a command that is done at once leaves its tool active until the loop has run.
    EXPECT_EQ(tool->GetState(), OruPLMCompassWidget::Active);
    OruApplication::Get().RunPending(); // the command ends from the loop
    EXPECT_EQ(tool->GetState(), OruPLMCompassWidget::Normal);
    EXPECT_FALSE(tool->IsRunning());
    EXPECT_EQ(header->GetStartCount(), 1);

    // A header that became unavailable: the tool is greyed once painted and ignores a click.
    header->SetAvailable(false);
    // The state follows the header at once, while the painted state changes only at a redraw that
    // shows the tool. That is why the bar is opened before GetLastPaintedState is read.
    EXPECT_EQ(tool->GetState(), OruPLMCompassWidget::Unavailable);
    compass->MakeToolbarVisible();
    Run(compass);
    Redraw();
    EXPECT_EQ(tool->GetLastPaintedState(), OruPLMCompassWidget::Unavailable);
    click();
    EXPECT_EQ(header->GetStartCount(), 1);
    // No redraw comes between this and the click: the tool goes by the header's present
    // availability, not by the greyed look last painted.
    header->SetAvailable(true);
    click();
    EXPECT_EQ(header->GetStartCount(), 2);
    // Lets the second command end before the test does.
    OruApplication::Get().RunPending();
}

TEST_F(CompassWestToolbar, TimersOfADestroyedCompassAreGone) {
    DeclareHeaders(1);
    OruPLMCompass* compass = MakeCompass();
    compass->SetModeDesign(OruPLMCompassMode(OruPLMCompassMode::WestDesign, false));
    ASSERT_TRUE(compass->IsWestBarMoving());
    // This reference keeps the object's memory after its destruction, so that the calls below on a
    // dead compass are valid.
    OruVar<OruPLMCompass> keep(compass);
    compass->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    EXPECT_FALSE(OruPLMCompass::IsLive(compass));
    EXPECT_FALSE(compass->IsWestBarMoving());
    // A negative delay means that no timer is waiting at all.
    EXPECT_LT(OruApplication::Get().NextTimeOutDelay(), 0);
    // A tick that comes anyway does nothing.
    int before = compass->GetProgressivePaint();
    compass->OnWestBarTimer();
    EXPECT_EQ(compass->GetProgressivePaint(), before);
}

TEST_F(CompassWestToolbar, ThePointerOpensTheBarAndStartsATool) {
    DeclareHeaders(2);
    OruPLMCompass* compass = MakeCompass();
    Run(compass);
    // The pointer moves to the place before the button goes down, so that the widget under it is
    // already the current one. Running the loop afterwards finishes what the click put off.
    auto press = [this](int x, int y) {
        viewer->InjectMouseMove(x, y, 0);
        viewer->InjectMousePress(x, y, OruMouseButton::Left, 0);
        viewer->InjectMouseRelease(x, y, OruMouseButton::Left, 0);
        OruApplication::Get().RunPending();
    };
    Redraw();
    float cx, cy, r;
    compass->GetGeometry(cx, cy, r);
    // The outer west ring, beyond the design radius, is the west design quadrant.
    press(static_cast<int>(cx - 52), static_cast<int>(cy - 1));
    EXPECT_EQ(compass->GetModeWestDesign()->GetState(), OruPLMCompassWidget::Active);
    Run(compass);
    EXPECT_EQ(compass->GetProgressivePaint(), 100);
    Redraw();
    OruPLMCompassWidgetTool* first = compass->GetToolbar()->GetToolbar()[0];
    float x, y, w, h;
    first->GetPosition(x, y, w, h);
    int tx = static_cast<int>(x + w / 2), ty = static_cast<int>(y + h / 2);
    viewer->InjectMouseMove(tx, ty, 0);
    EXPECT_EQ(compass->GetTooltip(), OruUnicodeString("Help of H1"));
    press(tx, ty);
    EXPECT_TRUE(OruCommandHeader::Find("H1")->IsRunning());
    EXPECT_EQ(first->GetState(), OruPLMCompassWidget::Active);
    // The tool told the frame where it and the bar are.
    const OruListValFloat& data = OruCommandHeader::GetCommandData();
    ASSERT_EQ(data.Size(), 11);
    EXPECT_EQ(data[1], x);
    float bx, by, bw, bh;
    compass->GetToolbar()->GetGeometry(bx, by, bw, bh);
    EXPECT_EQ(data[5], bx);
    EXPECT_EQ(data[11], r);
    // A second click on the design quadrant takes the bar away and stops the tool.
    press(static_cast<int>(cx - 52), static_cast<int>(cy - 1));
    // The command of H1 keeps running until the bar has gone, so the way out is played to its end
    // before the checks.
    Run(compass);
    EXPECT_FALSE(OruCommandHeader::Find("H1")->IsRunning());
    EXPECT_EQ(compass->GetToolbarVisibility(), 0);
}

TEST_F(CompassWestToolbar, ABarHiddenAtOnceHidesItsTools) {
    DeclareHeaders(2);
    OruPLMCompass* compass = MakeCompass();
    compass->MakeToolbarVisible();
    Run(compass);
    Redraw();
    ASSERT_EQ(Visibilities(compass), (std::vector<int>{1, 1}));
    // The frame hides the toolbar without the animation: no tool stays to be clicked.
    compass->SetToolbarVisibility(0);
    Redraw();
    EXPECT_EQ(compass->GetProgressivePaint(), -4);
    EXPECT_EQ(Visibilities(compass), (std::vector<int>{0, 0}));
}
