// The toolkit's tooltip frame without a window system: what a control's provider holds is shown
// at the pointer plus the offset, handlers of TooltipBeforeDisplay can move it, and it hides when
// stopped, when its delay runs out, on a click, with its control's connection or its control.
// The style sheets of the toolkit's style processor.
#include "OruVidTooltipFrame.h"
#include "OruApplication.h"
#include "OruDialogJournal.h"
#include "OruIAfrViewTooltipModel.h"
#include "OruVidButton.h"
#include "OruVidCtl.h"
#include "OruVidFraWindow.h"
#include "OruVidStyleSheet.h"
#include "OruVizViewer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Answers the tooltip model with a text and nothing else: the icon name and link are empty and the
// viewer and command are null. A successful Launch in the tests thus rests on GetTooltip alone.
class TipObject : public OruIAfrViewTooltipModel {
    ORU_DECLARE_CLASS(TipObject)
public:
    OruVizViewer* GetViewer() override { return nullptr; }
    OruUnicodeString GetTooltip() override { return OruUnicodeString("Engine, 9 parts"); }
    OruString GetTooltipIconName() override { return OruString(); }
    OruUnicodeString GetTooltipLink(OruCommand*) override { return OruUnicodeString(); }
    OruCommand* GetCurrentWidget(OruNotification*&) override { return nullptr; }
};
ORU_IMPLEMENT_CLASS(TipObject, OruIAfrViewTooltipModel, "OruHostTests");

class VidTooltipFrameTest : public ::testing::Test {
protected:
    // The journal is shared by the whole process, so it is cleared first; otherwise the exact
    // "frame-hide" counts would include entries of earlier tests. The injected pointer position
    // (100, 50) is the base of the tooltip positions the tests expect.
    void SetUp() override {
        OruDialogJournal::Get().Clear();
        window->SetViewer(viewer);
        window->SetContent(control);
        window->Show();
        viewer->InjectMouseMove(100, 50, 0);
    }
    // The frame outlives the fixture, so it is stopped before its control goes. The window's
    // destruction is merely requested, and RunPending carries it out while the viewer, a member of
    // the fixture, still exists.
    void TearDown() override {
        frame.Stop();
        window->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
    }
    // A long tooltip of text, hidden on any click, in the frame's settings.
    void AskLong(const char* text, int delay) {
        OruVidTooltipProvider& provider = control->GetTooltipProvider();
        provider.SetTooltipType(OruVidTooltipProvider::Long);
        provider.SetLongHelp(OruUnicodeString(text));
        provider.SetDelay(delay);
        // This setting sits on the shared frame and not on the provider, so it carries over from
        // one launch to the next. A test that wants another value has to set it after AskLong. The
        // extractable flag is not touched here.
        frame.SetHiddenOnAnyClick(1);
    }

    OruVidTooltipFrame& frame = OruVidTooltipFrame::Get();
    // Members are built in the order they are declared: the window takes the viewer and the
    // control takes the window, so these three lines must keep their order. Window and control are
    // raw pointers that the fixture does not delete; TearDown asks the window to go instead.
    OruVizViewer_var viewer = OruAdopt(new OruVizViewer(nullptr, "Viewer"));
    OruVidFraWindow* window = new OruVidFraWindow(viewer, "Window");
    OruVidCtl* control = new OruVidCtl(window, "Control");
    OruVar<TipObject> tip = OruAdopt(new TipObject);
};

TEST_F(VidTooltipFrameTest, AnObjectsTooltipShowsAtThePointerAndHidesAfterItsDelay) {
    control->GetTooltipProvider().SetIntrospectableObject(tip);
    ASSERT_EQ(frame.Launch(control), S_OK);
    EXPECT_TRUE(frame.IsShown());
    EXPECT_EQ(frame.GetControl(), control);
    EXPECT_EQ(frame.GetViewer(), viewer.Get());
    EXPECT_EQ(frame.GetContent().text.ToUTF8(), "Engine, 9 parts");
    // No offset was set on the provider, so 12 and 18 are its default offset: 100 + 12 = 112 and
    // 50 + 18 = 68.
    EXPECT_EQ(frame.GetContent().x, 100 + 12);
    EXPECT_EQ(frame.GetContent().y, 50 + 18);
    EXPECT_EQ(frame.GetStyleSheet(), nullptr) << "a short tooltip has no style sheet";
    ASSERT_NE(OruDialogJournal::Get().FindLast("frame-show", "Control"), nullptr);

    // The clock is moved by hand in two steps to pin the limit: one unit before the delay the
    // tooltip still shows, and at exactly the delay it hides.
    OruApplication::Get().AdvanceClock(OruVidTooltipProvider::DefaultDelay - 1);
    EXPECT_TRUE(frame.IsShown());
    OruApplication::Get().AdvanceClock(1);
    EXPECT_FALSE(frame.IsShown());
    EXPECT_EQ(OruDialogJournal::Get().Count("frame-hide"), 1);

    // Nothing to show: no object answering the tooltip model.
    control->GetTooltipProvider().SetIntrospectableObject(viewer);
    EXPECT_EQ(frame.Launch(control), E_FAIL);
    EXPECT_FALSE(frame.IsShown());
    // A null control is told apart from a control with nothing to show: E_INVALIDARG here, E_FAIL
    // above.
    EXPECT_EQ(frame.Launch(nullptr), E_INVALIDARG);
}

TEST_F(VidTooltipFrameTest, AHandlerBeforeDisplayMovesTheTooltip) {
    AskLong("Saved", -1);
    int calls = 0;
    // The control is both subscriber and publisher. The lambda captures locals and the fixture by
    // reference, which holds because Launch calls it within this test.
    control->AddCallback(control, OruVidCtl::TooltipBeforeDisplay, [&](const OruCallbackInfo& i) {
        ++calls;
        EXPECT_EQ(i.callData, viewer.Get()) << "the viewer the pointer moves in";
        EXPECT_FALSE(frame.IsShown()) << "before display";
        control->GetTooltipProvider().SetOffset(OruMathPoint2Df(-90, -40));
        // The new offset has to be applied by this call, made before the frame is displayed. From
        // the pointer at (100, 50), the offset (-90, -40) gives (10, 10).
        frame.UpdateLongTooltipPosition();
    });
    ASSERT_EQ(frame.Launch(control), S_OK);
    // Exactly one call also shows that moving the tooltip inside the handler does not raise the
    // event again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frame.GetContent().x, 10);
    EXPECT_EQ(frame.GetContent().y, 10);
    OruApplication::Get().AdvanceClock(600000);
    EXPECT_TRUE(frame.IsShown()) << "a delay below 0 never hides it";
}

TEST_F(VidTooltipFrameTest, ClicksHideItUnlessTakenWhenExtractable) {
    // A click hides the tooltip when hiddenOnAnyClick is set, unless the frame is extractable and
    // the click fell on the frame itself. Row {1, 1, true} stays shown for that reason, while {1,
    // 1, false} hides. With hiddenOnAnyClick at 0 the tooltip stays in both rows.
    struct Case {
        int hiddenOnAnyClick, extractable;
        bool onFrame, staysShown;
    } cases[] = {
        {1, 0, false, false}, {1, 0, true, false}, {1, 1, true, true},
        {1, 1, false, false}, {0, 0, false, true}, {0, 1, true, true},
    };
    for (const Case& c : cases) {
        AskLong("Saved", -1);
        // Must follow AskLong, which sets the flag to 1 and would undo the case's value.
        frame.SetHiddenOnAnyClick(c.hiddenOnAnyClick);
        frame.SetExtractable(c.extractable);
        ASSERT_EQ(frame.Launch(control), S_OK);
        frame.UserClicked(c.onFrame);
        EXPECT_EQ(frame.IsShown(), c.staysShown)
            << c.hiddenOnAnyClick << c.extractable << c.onFrame;
        // Half of the rows leave the tooltip shown; stopping it keeps one row's state out of the
        // next launch.
        frame.Stop();
    }
    // The user's presses on a viewer and clicks of the toolkit's widgets are clicks anywhere.
    AskLong("Saved", -1);
    // The last row set extractable to 1 and nothing here sets it back, so the press below hides
    // the tooltip as a click outside the frame.
    ASSERT_EQ(frame.Launch(control), S_OK);
    viewer->InjectMousePress(5, 5, 1, 0);
    viewer->InjectMouseRelease(5, 5, 1, 0);
    EXPECT_FALSE(frame.IsShown());
    AskLong("Saved", -1);
    ASSERT_EQ(frame.Launch(control), S_OK);
    auto* button = new OruVidButton(window, "Button");
    // UserClicked is not called by the test here: the widget's own click has to reach the frame.
    button->Click();
    EXPECT_FALSE(frame.IsShown());
}

TEST_F(VidTooltipFrameTest, ItHidesWithItsControlsConnectionAndItsControl) {
    AskLong("Saved", -1);
    ASSERT_EQ(frame.Launch(control), S_OK);
    // Hiding the window takes away the connection of the control inside it, which is enough to
    // hide the tooltip. The control itself still exists and can be launched again once the window
    // shows.
    window->Hide();
    EXPECT_FALSE(frame.IsShown());
    EXPECT_EQ(frame.Launch(control), E_FAIL) << "a control not connected shows nothing";
    window->Show();
    ASSERT_EQ(frame.Launch(control), S_OK);
    // Taken after the relaunch, so that the difference checked at the end counts the hide caused
    // by the control's destruction and not the one caused by window->Hide.
    const int hides = OruDialogJournal::Get().Count("frame-hide");
    control->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    EXPECT_FALSE(frame.IsShown());
    // The frame must drop its pointer, since the control has been destroyed by RunPending.
    EXPECT_EQ(frame.GetControl(), nullptr);
    EXPECT_EQ(OruDialogJournal::Get().Count("frame-hide"), hides + 1);
}

TEST(VidStyleSheetTest, TheAdaptorsSheetIsFoundInTheResources) {
    const OruVidStyleSheet* sheet = OruVidStyleSheet::Find("OruVidViewAdaptor.sypstyle");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet, OruVidStyleSheet::Find("OruVidViewAdaptor.sypstyle")) << "kept";
    ASSERT_TRUE(sheet->HasTemplate("AdaptorLongTooltipGeneral"));
    float r = 0, g = 0, b = 0;
    EXPECT_TRUE(sheet->GetColor("AdaptorLongTooltipGeneral", "background", r, g, b));
    int padding = 0;
    EXPECT_TRUE(sheet->GetInt("AdaptorLongTooltipGeneral", "padding", padding));
    EXPECT_GT(padding, 0);
    EXPECT_EQ(OruVidStyleSheet::Find("NoSuchSheet.sypstyle"), nullptr);
}

TEST(VidStyleSheetTest, ParsesTemplatesAndRefusesMalformedTexts) {
    OruVidStyleSheet sheet;
    // The text mixes what the parser has to accept: comment lines, a space before ';', a dotted
    // template name, no space after ':' and lower-case hex digits.
    ASSERT_EQ(sheet.Parse("# tooltips\nTip { background: #FF8000; padding: 6 ; }\n"
                          "  # another comment\nOther.Name {color:#00ff00;}\n"),
              S_OK);
    EXPECT_EQ(sheet.GetTemplateCount(), 2);
    EXPECT_EQ(sheet.Get("Tip", "padding"), "6");
    EXPECT_EQ(sheet.Get("Tip", "missing"), "");
    float r = 0, g = 0, b = 0;
    ASSERT_TRUE(sheet.GetColor("Tip", "background", r, g, b));
    EXPECT_FLOAT_EQ(r, 1.0f);
    // The middle pair of #FF8000 is hex 80, which is 128 of 255.
    EXPECT_FLOAT_EQ(g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_TRUE(sheet.GetColor("Other.Name", "color", r, g, b));
    // The 7 is a marker: a failed read must return false and leave the caller's variable as it
    // was.
    int value = 7;
    EXPECT_FALSE(sheet.GetInt("Tip", "background", value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(sheet.GetColor("Tip", "padding", r, g, b));

    // Values read as numbers: the whole value, or nothing.
    OruVidStyleSheet values;
    // "big" fits a 32-bit int, whose maximum is 2147483647, and "over" does not. "tail" starts
    // with a valid digit, so a reader that stops at the first bad character would wrongly take it
    // as 4.
    ASSERT_EQ(values.Parse("V { minus: -3; big: 1000000000; over: 99999999999; tail: 4x; "
                           "sign: +4; hex: #12345G; short: #FFF; sgn: #-12345; }"),
              S_OK);
    value = 0;
    EXPECT_TRUE(values.GetInt("V", "minus", value));
    EXPECT_EQ(value, -3);
    EXPECT_TRUE(values.GetInt("V", "big", value));
    EXPECT_EQ(value, 1000000000);
    for (const char* property : {"over", "tail", "sign", "missing"}) {
        value = 7;
        EXPECT_FALSE(values.GetInt("V", property, value)) << property;
        EXPECT_EQ(value, 7) << property;
    }
    // A colour is '#' and six hex digits. "sgn" has six characters after the '#', but one is a
    // sign, which a general number parser might accept; "short" has three digits.
    for (const char* property : {"hex", "short", "sgn", "minus"})
        EXPECT_FALSE(values.GetColor("V", property, r, g, b)) << property;

    const char* malformed[] = {
        "background: #FFFFFF;",      // outside a template
        "Tip { padding: 4; ",        // not closed
        "Tip { padding 4; }",        // no ':'
        "Tip { padding: 4 }",        // no ';'
        "{ padding: 4; }",           // no name
        "Two Words { padding: 4; }", // a bad name
        "Tip { pad ding: 4; }",      // a bad property name
        "Tip { a: 1; } stray",       // text after the last template
        "Tip { Inner { a: 1; } }",   // nested
    };
    // The sheet still holds Tip and Other.Name from the first Parse, so the count of 2 shows that
    // a refused text does not empty it.
    for (const char* text : malformed) {
        EXPECT_EQ(sheet.Parse(text), E_FAIL) << text;
        EXPECT_EQ(sheet.GetTemplateCount(), 2) << "kept as it was: " << text;
    }
}

TEST(VidStyleSheetTest, AnOversizedOrMissingFileIsRefused) {
    OruVidStyleSheet sheet;
    EXPECT_EQ(sheet.Load("/nonexistent/sheet.sypstyle"), E_FAIL);
    EXPECT_EQ(sheet.Load(""), E_FAIL);
    const std::string path = std::string(ORU_TEST_BINARY_DIR) + "/oversized.sypstyle";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::string big = "Tip {\n";
    // Each round adds 14 bytes until the size first passes the limit. The text keeps to the
    // template syntax, closing brace included, so that its size is what gets it refused.
    while (static_cast<long>(big.size()) <= OruVidStyleSheet::MaxFileSize)
        big += "  padding: 4;\n";
    big += "}\n";
    ASSERT_EQ(std::fwrite(big.data(), 1, big.size(), file), big.size());
    // Closing flushes the buffered bytes. It is checked before Load, since a file cut short could
    // fall under the limit.
    ASSERT_EQ(std::fclose(file), 0);
    EXPECT_EQ(sheet.Load(path.c_str()), E_FAIL);
    EXPECT_EQ(sheet.GetTemplateCount(), 0);
}

} // namespace
