// The compass's further parts: the anchored place, tools and their command headers, the combo's
// list, the player icons' colour, and models from the frame's record service.
#include "OruCompassFixture.h"

#include "Oru3DViewpoint.h"
#include "OruAfrCompassModel.h"
#include "OruAfrPLMCompassServices.h"
#include "OruApplication.h"
#include "OruBagRep.h"
#include "OruCompassSampleFilter.h"
#include "OruCompassSampleModel.h"
#include "OruFilePath.h"
#include "OruIAfrVIDCompass.h"
#include "OruIPLMCompassAttribute.h"
#include "OruPLMCompassWidgetButton.h"
#include "OruPLMCompassWidgetCombo.h"
#include "OruPLMCompassWidgetLegend.h"
#include "OruPLMCompassWidgetMenuItem.h"
#include "OruPLMCompassWidgetTool.h"
#include "OruPixelImage.h"
#include "OruRecord.h"

#include <cmath>
#include <gtest/gtest.h>

using CompassParts = OruCompassFixture;

TEST_F(CompassParts, AnAnchoredCompassCentresOnItsAnchorThroughTheBags) {
    OruPLMCompass* compass = MakeCompass();
    auto bag = OruAdopt(new OruBagRep);
    // The bag moves its contents by 1 along x. The anchor (0, 1, 0) is given in the bag's own
    // space, so it lies at (1, 1, 0) in the scene.
    bag->SetTransformation(OruMathVectorf(1, 0, 0));
    OruRepPath path;
    path.Append(bag.Get());
    path.Append(nullptr);
    path.Append(bag.Get()); // nulls and repeats are skipped
    // The bag is in the path twice but must count once. Applied twice, it would put the anchor at
    // (2, 1, 0), and the comparison with the projected point below would fail. SetAnchor stores
    // the anchor, and SetPosition then moves the compass there.
    ASSERT_EQ(compass->SetAnchor(path, OruMathPointf(0, 1, 0)), S_OK);
    compass->SetPosition(OruPLMCompass::Anchored);
    Redraw();
    float px = 0, py = 0;
    ASSERT_EQ(viewer->GetMain3DViewpoint()->Point3DToPixel(OruMathPointf(1, 1, 0), px, py), S_OK);
    float cx, cy, r;
    compass->GetGeometry(cx, cy, r);
    // The centre is rounded down to whole pixels, so the projected point has to be floored before
    // the two can be compared exactly.
    EXPECT_EQ(cx, std::floor(px));
    EXPECT_EQ(cy, std::floor(py));
    EXPECT_EQ(r, 41.5f); // an anchored compass is small
    // The ghost waits at the standard place.
    float x, y, w, h;
    compass->FindWidget("Ghost")->GetPosition(x, y, w, h);
    // 512 is half of the view's width, where the new look centres its disc.
    EXPECT_FLOAT_EQ(x + w / 2, 512);
}

TEST_F(CompassParts, AToolFollowsTheEventsOfItsCommandHeader) {
    OruPLMCompass* compass = MakeCompass();
    auto* tool =
        new OruPLMCompassWidgetTool(compass, "Tool1", "Measure", "normal/I_North.png", "", "");
    ASSERT_NE(tool->GetNormalImage(), nullptr);
    // No "IF_" form of a path name: the normal image stands in.
    EXPECT_EQ(tool->GetHighlightImage(), tool->GetNormalImage());
    // The rows run in order on one tool, so each starts from the state the row before has left. A
    // deactivated tool is greyed (3) but still runs, and the unknown event keeps the 3 and false
    // of the row above it.
    struct Case {
        const char* event;
        int state;
        bool running;
    } cases[] = {{"OruCommandHeaderStartedEvt", 2, true},
                 {"OruCommandHeaderDeactivateEvt", 3, true},
                 {"OruCommandHeaderDeleteEvt", 0, false},
                 {"OruCommandHeaderActivateEvt", 2, true},
                 {"OruCommandHeaderCommandFailedEvt", 0, false},
                 {"OruCommandHeaderBecomeUnavailableEventEvt", 3, false},
                 {"OruCommandHeaderSomethingElseEvt", 3, false},
                 {"OruCommandHeaderBecomeAvailableEventEvt", 0, false}};
    for (const Case& c : cases) {
        tool->CommandHeaderCB(OruCallbackInfo{nullptr, c.event, nullptr, nullptr, nullptr});
        EXPECT_EQ(tool->GetState(), c.state) << c.event;
        EXPECT_EQ(tool->IsRunning(), c.running) << c.event;
    }
    // No Redraw has taken place, and the state is 0 by now. After the event that makes the tool
    // available, the last painted state reads 2 and not 3, so a click can get through before the
    // next paint, as it does further down.
    EXPECT_EQ(tool->GetLastPaintedState(), 2);
    // A tool painted greyed ignores clicks; one without header too.
    tool->CommandHeaderCB(OruCallbackInfo{nullptr, "OruCommandHeaderBecomeUnavailableEventEvt",
                                          nullptr, nullptr, nullptr});
    // The click below is judged by what was last painted, so the greyed state has to reach the
    // screen first.
    Redraw();
    EXPECT_EQ(tool->GetLastPaintedState(), 3);
    tool->SendNotification(tool, OruPLMCompassWidget::GetActionNotification());
    EXPECT_FALSE(tool->IsRunning());
    tool->CommandHeaderCB(OruCallbackInfo{nullptr, "OruCommandHeaderBecomeAvailableEventEvt",
                                          nullptr, nullptr, nullptr});
    tool->SendNotification(tool, OruPLMCompassWidget::GetActionNotification());
    // The same click starts an idle tool and stops a running one, so the second notification below
    // ends it again.
    EXPECT_TRUE(tool->IsRunning());
    EXPECT_EQ(tool->GetState(), 2);
    tool->SendNotification(tool, OruPLMCompassWidget::GetActionNotification());
    EXPECT_FALSE(tool->IsRunning());
}

TEST_F(CompassParts, TheComboOpensUpwardsAndTakesAChoice) {
    OruPLMCompass* compass = MakeCompass();
    auto* combo = static_cast<OruPLMCompassWidgetCombo*>(compass->FindWidget("LegendCombo"));
    ASSERT_NE(combo, nullptr);
    combo->SetItems({"Mass", "Material", "Cost"});
    combo->SetSelectedText("Mass");
    combo->SetPosition(100, 300, 80, 20);
    int selections = 0;
    // The callback counts into a local variable, so it is meant just for notifications sent within
    // this test.
    compass->AddAnalyseNotificationCB(combo, OruPLMCompassWidgetCombo::GetSelectionNotification(),
                                      [&](OruCommand*, OruCommand*, OruNotification*, void*) {
                                          ++selections;
                                          return 1;
                                      });
    // A click on the combo is played by its action notification. The items exist as widgets from
    // here until the list closes.
    combo->SendNotification(combo, OruPLMCompassWidget::GetActionNotification());
    ASSERT_EQ(combo->GetMenuItemCount(), 3);
    // From the last item, each one row (height − 1) higher than the one before.
    float x, y, w, h;
    // The items are named after the combo with a number from 1, so "LegendCombo-3" is the third
    // entry, "Cost".
    auto* cost = static_cast<OruPLMCompassWidgetMenuItem*>(compass->FindWidget("LegendCombo-3"));
    ASSERT_NE(cost, nullptr);
    cost->GetPosition(x, y, w, h);
    // With a height of 20 a row takes 19 pixels, so neighbouring rows share a border line. The
    // last item lies right above the combo at 281.
    EXPECT_FLOAT_EQ(y, 300 - 19);
    compass->FindWidget("LegendCombo-1")->GetPosition(x, y, w, h);
    // The first item is three rows up: 300 - 57 = 243. The entries therefore read from top to
    // bottom in the order of the list.
    EXPECT_FLOAT_EQ(y, 300 - 3 * 19);
    EXPECT_EQ(cost->GetText(), OruUnicodeString("Cost"));
    // One click on an item does three things: it sets the text, tells the listener once and closes
    // the list.
    cost->SendNotification(cost, OruPLMCompassWidget::GetActionNotification());
    EXPECT_EQ(combo->GetSelectedText(), OruUnicodeString("Cost"));
    EXPECT_EQ(selections, 1);
    EXPECT_FALSE(combo->IsOpen());
    // The item can no longer be found although the pending work has not run yet, so nothing may
    // rely on it after the choice.
    EXPECT_EQ(compass->FindWidget("LegendCombo-3"), nullptr);
    OruApplication::Get().RunPending();
}

namespace {
// A check-box legend entry: a click toggles it.
class CheckAttribute : public OruIPLMCompassAttribute {
    ORU_DECLARE_CLASS(CheckAttribute)
public:
    OruUnicodeString GetAttributeText() override { return OruUnicodeString("Welded"); }
    // The comma lets one return flip the state and still hand back S_OK.
    HRESULT OnAttributeClick() override { return checked = !checked, S_OK; }
    bool IsAttributeChecked() override { return checked; }
    bool checked = false;

protected:
    ~CheckAttribute() override = default;
};
ORU_IMPLEMENT_CLASS(CheckAttribute, OruIPLMCompassAttribute, "OruTests");

// The images are compared by address and not by their pixels, so a test has to hold the same image
// object that the widget paints.
bool DrawsImage(const OruRecordingRender& render, const OruPixelImage* image) {
    for (const OruRenderPrimitive& p : render.GetAll())
        if (p.kind == OruRenderPrimitive::Image && p.image.Get() == image)
            return true;
    return false;
}
} // namespace

TEST_F(CompassParts, ACheckBoxLegendEntryShowsItsStateAndTogglesOnClick) {
    OruPLMCompass* compass = MakeCompass();
    auto attribute = OruAdopt(new CheckAttribute);
    auto* entry =
        new OruPLMCompassWidgetLegend(compass, "Welds", OruBaseUnknown_var(attribute.Get()));
    entry->SetPosition(100, 100, 80, 16);
    EXPECT_EQ(entry->GetText(), OruUnicodeString("Welded"));
    // The images are loaded here by the same names that the widget uses. The comparison by address
    // works because loading a file again gives the same image object.
    auto checked =
        OruAdopt(OruPLMCompassWidget::LoadImage(OruFilePath("OruPLMCompassAttrChecked.png")));
    auto unchecked =
        OruAdopt(OruPLMCompassWidget::LoadImage(OruFilePath("OruPLMCompassAttrUnChecked.png")));
    ASSERT_TRUE(checked && unchecked);
    Redraw();
    EXPECT_NE(render.FindText(OruUnicodeString("Welded")), nullptr);
    // Both images are checked, since painting the two on top of each other would satisfy a check
    // for one alone.
    EXPECT_TRUE(DrawsImage(render, unchecked.Get()));
    EXPECT_FALSE(DrawsImage(render, checked.Get()));
    entry->SendNotification(entry, OruPLMCompassWidget::GetActionNotification());
    EXPECT_TRUE(attribute->checked);
    // The compass is told to paint again, so the Redraw shows the state after the click.
    compass->Invalidate();
    Redraw();
    EXPECT_TRUE(DrawsImage(render, checked.Get()));
    EXPECT_FALSE(DrawsImage(render, unchecked.Get()));
}

TEST_F(CompassParts, PlayerIconsTurnLightOnADarkViewer) {
    OruPLMCompass* compass = MakeCompass();
    auto* back = static_cast<OruPLMCompassWidgetButton*>(compass->FindWidget("PlayerBack"));
    auto* north = static_cast<OruPLMCompassWidgetButton*>(compass->FindWidget("ModeNorth"));
    compass->SetMode(OruPLMCompassMode(0, true)); // the player shows
    // Black comes first to set a known start, so the change to white below is sure to be a change.
    viewer->SetColorMapEntry(253, 0, 0, 0);
    Redraw();
    ASSERT_NE(back->GetImage(0), nullptr);
    OruPixelImage* dark = back->GetImage(0);
    OruPixelImage* northImage = north->GetImage(0);
    int w = dark->GetWidth(), h = dark->GetHeight();
    // The middle pixel of the glyph, dark ink on the dark foreground's viewer.
    const uint8_t* p = dark->GetPixels() + ((h / 2) * w + w / 2) * 4;
    // The bytes are copied because the next Redraw gives the button another image, and p points
    // into the pixels of this one.
    uint8_t before[4] = {p[0], p[1], p[2], p[3]};
    viewer->SetColorMapEntry(253, 1, 1, 1);
    Redraw();
    OruPixelImage* light = back->GetImage(0);
    EXPECT_NE(light, dark);
    const uint8_t* q = light->GetPixels() + ((h / 2) * w + w / 2) * 4;
    // The colour is inverted while alpha stays, so the shape of the glyph is kept: a channel of 40
    // would become 215.
    EXPECT_EQ(q[0], 255 - before[0]);
    EXPECT_EQ(q[3], before[3]);
    EXPECT_EQ(north->GetImage(0), northImage); // other icons keep their colours
    Redraw();
    EXPECT_EQ(back->GetImage(0), light); // no change: not reloaded
}

TEST_F(CompassParts, ModelsComeFromTheFramesRecordService) {
    OruPLMCompass* compass = MakeCompass();
    auto filter = OruAdopt(new OruCompassSampleFilter);
    // The maker is set for the whole process and refers to the local filter. It has to be taken
    // back before the test ends, or a later call would reach a filter that is gone.
    OruAfrPLMCompassServices::SetRecordModelMaker(
        [&filter](OruBaseUnknown*, OruBaseUnknown*) -> OruBaseUnknown* {
            return new OruCompassSampleModel(OruBaseUnknown_var(filter.Get()));
        });
    auto frameModel = OruAdopt(new OruAfrCompassModel(nullptr, filter.Get()));
    EXPECT_EQ(compass->SetCompassModel(frameModel.Get()), S_OK);
    ASSERT_NE(compass->GetBoundModel(), nullptr);
    // The bound model carries the filter that the maker put in, which shows that it was made by
    // the maker.
    EXPECT_TRUE(OruIsSameObject(compass->GetBoundModel()->GetFilter().Get(), filter.Get()));
    EXPECT_EQ(compass->SetCompassModelAnchored(frameModel.Get()), S_OK);
    // The compass still stands at its standard place, so the anchored model is stored and not
    // bound.
    EXPECT_NE(compass->GetAnchoredModel(), nullptr);
    OruAfrPLMCompassServices::SetRecordModelMaker(nullptr);
    // The very frame model that worked above now fails, so the models depend on the maker and not
    // on the frame model alone.
    EXPECT_EQ(compass->SetCompassModel(frameModel.Get()), E_FAIL);
}

namespace {
// A toolkit compass that writes down what it is told.
class FakeVIDCompass : public OruIAfrVIDCompass {
    ORU_DECLARE_CLASS(FakeVIDCompass)
public:
    HRESULT CreateVIDCompass(OruBaseUnknown*) override { return ++calls, S_OK; }
    // The mode is stored as well as counted, so a test can see both that a call came through and
    // what it carried.
    HRESULT SetMode(const OruPLMCompassMode& m) override { return mode = m, ++calls, S_OK; }
    // Reading the mode is the one call that is not counted, which matters for the total checked
    // below.
    OruPLMCompassMode GetMode() override { return mode; }
    HRESULT SetModeDesign(const OruPLMCompassMode&) override { return ++calls, S_OK; }
    HRESULT SetToolbarVisibility(int) override { return ++calls, S_OK; }
    HRESULT MakeToolbarVisible() override { return ++calls, S_OK; }
    HRESULT SetPlayer(float, int) override { return ++calls, S_OK; }
    // The two results are left untouched, so a caller must set them beforehand.
    HRESULT GetPlayer(float&, int&) override { return ++calls, S_OK; }
    HRESULT SetPlayerOnlyDesign() override { return ++calls, S_OK; }
    HRESULT SetAnchor(const OruRepPath&, const OruMathPointf&) override { return ++calls, S_OK; }
    HRESULT UnsetAnchor() override { return ++calls, S_OK; }
    HRESULT Attach(OruBaseUnknown*) override { return ++calls, S_OK; }
    HRESULT Detach(OruBaseUnknown*) override { return ++calls, S_OK; }
    OruPLMCompassMode mode;
    int calls = 0;

protected:
    ~FakeVIDCompass() override = default;
};
ORU_IMPLEMENT_CLASS(FakeVIDCompass, OruIAfrVIDCompass, "OruTests");
} // namespace

TEST_F(CompassParts, AToolkitCompassGetsOneHiddenCompassThatForwardsToIt) {
    auto delegate = OruAdopt(new FakeVIDCompass);
    // Asking for the compass of a toolkit compass makes one on first use. It has no widgets and
    // stays hidden, as its job is to pass calls on.
    OruPLMCompass* hidden = OruPLMCompass::GetCompass(delegate.Get());
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->GetName(), OruString("HiddenCompass"));
    EXPECT_EQ(hidden->GetVisibility(), 0);
    EXPECT_EQ(hidden->CountWidgets(), 0);
    EXPECT_EQ(OruPLMCompass::GetCompass(delegate.Get()), hidden); // the same one again
    hidden->SetMode(OruPLMCompassMode(2, true));
    EXPECT_EQ(delegate->mode, OruPLMCompassMode(2, true));
    EXPECT_EQ(hidden->GetMode(), OruPLMCompassMode(2, true));
    EXPECT_EQ(hidden->SetAnchor(OruRepPath(), OruMathPointf()), S_OK);
    EXPECT_EQ(hidden->CreateVIDCompass(nullptr), S_OK);
    // The three calls are SetMode, SetAnchor and CreateVIDCompass. The GetMode in between is not
    // counted.
    EXPECT_EQ(delegate->calls, 3);
    // The hidden compass was not made through the fixture, so the test ends it itself, while the
    // object it forwards to is still there.
    hidden->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    // An object that is neither a compass's nor a toolkit compass has none.
    auto other = OruAdopt(new OruCompassSampleFilter);
    EXPECT_EQ(OruPLMCompass::GetCompass(other.Get()), nullptr);
}

TEST_F(CompassParts, AnOldRecordKeepsTheFramesScalableStateWhileTheCompassScales) {
    // The view is below 800 by 600 on both sides, so the size rule is bound to apply once scaling
    // is on.
    MakeViewer(700, 500);
    OruPLMCompass* compass = MakeCompass();
    OruRecord::GetMain()->StartReplay({}, {}); // a record without the compass's level
    // The switch is thrown during the replay on purpose. The record has no entry for the compass's
    // level, and so the frame keeps its unscaled state while the compass itself takes the 1.
    OruPLMCompass::SetCompassScalable(1);
    OruRecord::GetMain()->Stop();
    EXPECT_FALSE(OruAfrPLMCompassServices::IsCompassScalable());
    compass->SetWidgetSize(OruPLMCompass::NormalSize);
    // The normal size was asked for, so Small shows that the compass does scale although the
    // frame's state says otherwise.
    EXPECT_EQ(compass->GetWidgetSize(), OruPLMCompass::Small); // the size rule applies
    Redraw();
    // ... but the margin is not scaled (f stays 1).
    EXPECT_FLOAT_EQ(compass->GetMargin(), 28 * viewer->GetMMInSupportUnit() - 41.5f);
    // The switch outlives the test, so it is set back by hand here. An ASSERT put in above this
    // line could skip it.
    OruPLMCompass::SetCompassScalable(0);
}
