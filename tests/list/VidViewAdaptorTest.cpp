// Drawn views inside the widget toolkit: a list and a counting scrollable view in a view adaptor
// of a shown toolkit window (drawn in the adaptor's own viewer, scrolled by its layout), views in
// a view container, and what the watcher learns of them through the adaptor and container.
#include "OruListEditor.h"
#include "OruListViewFixture.h"
#include "OruTestEditModel.h"
#include "OruTestEditingController.h"
#include "OruVidViewAdaptor.h"
#include "OruVidViewContainer.h"
#include "OruVidViewInternalContainer.h"
#include "OruViewWatcher.h"
#include "l_OruVidViewAdaptor.h"
#include "l_OruVidViewContainer.h"

#include "OruCheck.h"
#include "OruDlgEditor.h"
#include "OruDlgFrame.h"
#include "OruMathPoint2Df.h"
#include "OruMathVectorf.h"
#include "OruNotification.h"
#include "OruSYPWatcher.h"
#include "OruScrollableView.h"
#include "OruTreeView.h"
#include "OruVidFraWindow.h"
#include "OruVidLayScrollable.h"
#include "OruVidModelWidget.h"
#include "OruVidStyleSheet.h"
#include "OruVidTooltipFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using nlohmann::json;

namespace {
// Tells the tests which view a layout's scroll reached: each OnScroll call adds one to scrolls.
// The override does not call the base class, so a test reads the count, not a changed picture.
class CountingScrollable : public OruScrollableView {
public:
    using OruScrollableView::OruScrollableView;
    void OnScroll() override { ++scrolls; }
    int scrolls = 0;
};

// Puts a dialog and a toolkit window on the viewer of the list fixture. The viewer, list, model
// and controller members used here are inherited; only the dialog and the window are added.
class VidViewAdaptorTest : public OruListViewTest {
protected:
    // The base SetUp runs first because the dialog is built on the viewer it provides. The watcher
    // is reached through static calls, so it is reset before and after each test to keep one
    // test's objects out of the next.
    void SetUp() override {
        OruListViewTest::SetUp();
        OruSYPWatcher::Reset();
        dialog = new OruDlgFrame(viewer, "Dialog");
        window = new OruVidFraWindow(dialog, "Window");
        window->SetViewer(viewer);
    }
    void TearDown() override {
        // The tooltip frame is a single shared object and may still show over a view of this test,
        // so it is stopped before the base fixture takes its objects down.
        OruVidTooltipFrame::Get().Stop();
        OruSYPWatcher::Reset();
        OruListViewTest::TearDown();
    }
    // An adaptor as the window's content; the window shown.
    OruVidViewAdaptor* MakeAdaptor() {
        // The adaptor becomes the content before the window is shown, so a view created under the
        // returned adaptor finds it already connected.
        auto* adaptor = new OruVidViewAdaptor(window, "Adaptor");
        window->SetContent(adaptor);
        window->Show();
        return adaptor;
    }
    // A list of rows rows below father, with its model and controller.
    OruListView* MakeHostedList(OruCommand* father, int rows = 20) {
        // Fills the inherited list, model and controller members, so a second call in one test
        // would replace the first call's. The father decides the hosting: below an adaptor no
        // further call is needed. The column widths 80 and 60 give the content width of 140 tested
        // below.
        list = new OruListView(father, "List", 2);
        list->AddColumn("A", "Alpha", 80);
        list->AddColumn("B", "Beta", 60);
        model = OruAdopt(new OruTestListModel(rows));
        list->SetModel(OruIViewModel_var(model.Get()));
        controller = OruAdopt(new OruTestListController(false, false));
        list->SetController(OruIViewController_var(controller.Get()));
        return list;
    }
    // Texts the widget's own viewer draws.
    static std::vector<std::string> TextsIn(OruVidModelWidget* widget) {
        // Painting goes into a recorder instead of onto a screen. Some tests ignore the result and
        // call this for the paint alone, before they read values or send the pointer.
        OruRecordingRender out;
        widget->GetViewer()->Draw(out);
        std::vector<std::string> texts;
        // Texts are kept in drawing order with duplicates; other primitives are dropped.
        for (const OruRenderPrimitive& p : out.GetAll())
            if (p.kind == OruRenderPrimitive::Text)
                texts.push_back(p.text.ToUTF8());
        return texts;
    }
    // Matches a whole drawn text, not a part of one.
    static bool Has(const std::vector<std::string>& texts, const char* text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    OruDlgFrame* dialog = nullptr;
    OruVidFraWindow* window = nullptr;
};

TEST_F(VidViewAdaptorTest, AListInAnAdaptorDrawsInItsWidgetAndStopsWhenDisconnected) {
    OruVidViewAdaptor* adaptor = MakeAdaptor();
    OruVidViewInternalContainer* inner = adaptor->GetInternalVidViewAdaptor();
    ASSERT_TRUE(inner);
    EXPECT_EQ(adaptor->GetVidScrollable()->GetName(), OruString("AdaptorScrollable"));
    EXPECT_EQ(inner->GetName(), OruString("AdaptorVidViewInternalContainer"));
    MakeHostedList(adaptor);
    // Nothing has called a setter for the view: creating the list with the adaptor as father was
    // enough to attach it.
    EXPECT_EQ(list->GetVIDAdaptorFlag(), 1);
    EXPECT_EQ(inner->GetView(), list);
    EXPECT_EQ(list->GetViewer(), inner->GetViewer()) << "the widget's own drawing area";

    // The backend sizes the layout's visible part and the widget's viewer; the view covers the
    // widget.
    adaptor->GetVidScrollable()->SetDimension(240, 160);
    inner->GetViewer()->SetGraphicSize(240, 160);
    float w = 0, h = 0;
    inner->GetDimension(w, h);
    EXPECT_EQ(w, 240);
    EXPECT_EQ(h, 160);
    int x, y, vw, vh;
    list->GetPosition(x, y, vw, vh);
    EXPECT_EQ(OruTestPoint(x, y) + " " + OruTestPoint(vw, vh), "0 0 240 160");
    // The content size goes to the widget as its minimum, in toolkit units.
    float mw = 0, mh = 0;
    inner->GetMinimumDimension(mw, mh);
    // The two columns together: 80 + 60 = 140, less than the 240 the layout shows.
    EXPECT_EQ(mw, 140);
    // Strictly more than the twenty rows, because the header line takes height as well.
    EXPECT_GT(mh, 20 * kRowHeight);

    auto texts = TextsIn(inner);
    EXPECT_TRUE(Has(texts, "Alpha"));
    // The pointer lands on the widget's own viewer: a click on the third line selects it.
    inner->GetViewer()->InjectMousePress(30, RowY(2), 1, 0);
    inner->GetViewer()->InjectMouseRelease(30, RowY(2), 1, 0);
    // Stops the test here if nothing was called, since back() on an empty vector is undefined.
    ASSERT_FALSE(controller->calls.empty());
    EXPECT_EQ(controller->calls.back(), "OnSelect(R2)");

    window->Hide();
    // Hiding the window disconnects the adaptor but does not detach the list: the same list draws
    // again after Show, with no new set-up.
    EXPECT_EQ(OruIVidViewAdaptor_var(inner)->GetAdaptorVisibility(), 0);
    EXPECT_FALSE(Has(TextsIn(inner), "Alpha")) << "a disconnected adaptor shows nothing";
    window->Show();
    EXPECT_TRUE(Has(TextsIn(inner), "Alpha"));
}

TEST_F(VidViewAdaptorTest, TheLayoutsScrollReachesTheHeldViewOnly) {
    OruVidViewAdaptor* adaptor = MakeAdaptor();
    int escaped = 0;
    // The counter sits on the window, the adaptor's father, so it would go up if a scroll
    // notification climbed past the adaptor. It must stay at 0 both with and without a view held.
    window->AddAnalyseNotificationCB(nullptr, OruVidLayScrollable::GetScrollActionNotification(),
                                     [&](OruCommand*, OruCommand*, OruNotification*, void*) {
                                         ++escaped;
                                         return 1;
                                     });
    OruVidLayScrollable* scrollable = adaptor->GetVidScrollable();
    scrollable->UserScroll(0, 50); // no view held: nothing
    EXPECT_EQ(escaped, 0);

    // Now the adaptor holds a view, and the view's bar style is passed on to the layout.
    auto* view =
        new CountingScrollable(adaptor, "Scrolled", OruScrollableView::StyleVerticalBarAtRight);
    EXPECT_EQ(scrollable->GetVerticalScrollbarSide(), 0) << "the toolkit's right side";
    scrollable->UserScroll(0, 60);
    EXPECT_EQ(view->scrolls, 1);
    EXPECT_EQ(escaped, 0);
    // A scrollable view below the viewer, not below the adaptor: it must not hear the layout's
    // scroll, while the held view's count goes from 1 to 2.
    auto* other = new CountingScrollable(viewer, "Outside");
    scrollable->UserScroll(0, 70);
    EXPECT_EQ(view->scrolls, 2);
    EXPECT_EQ(other->scrolls, 0);
}

TEST_F(VidViewAdaptorTest, AHostedListScrollsByWholeLinesOfTheLayout) {
    OruVidViewAdaptor* adaptor = MakeAdaptor();
    MakeHostedList(adaptor, 60);
    OruVidLayScrollable* scrollable = adaptor->GetVidScrollable();
    scrollable->SetDimension(240, 160);
    OruVidViewInternalContainer* inner = adaptor->GetInternalVidViewAdaptor();
    // The drawing area is as high as all sixty rows while the layout shows only 160 of it;
    // scrolling moves the visible part over the area.
    inner->GetViewer()->SetGraphicSize(240, 60 * kRowHeight);
    TextsIn(inner);
    // Starting from -1 makes sure that the value compared was really written by the call.
    float qh = -1, qv = -1;
    scrollable->GetQuantization(qh, qv);
    EXPECT_EQ(qv, kRowHeight) << "the layout steps by lines";
    // Read just before the scroll, so that redraws requested by the set-up do not count.
    const int redraws = list->GetViewer()->GetRedrawRequestCount();
    // Both a percentage (50) and a first step (7) are given; the list follows the step and lands
    // on 7 whole rows, not halfway down.
    scrollable->UserScroll(0, 50, 0, 7);
    EXPECT_EQ(list->GetScrollY(), 7 * kRowHeight);
    EXPECT_GT(list->GetViewer()->GetRedrawRequestCount(), redraws) << "OnScroll redraws";
    // The other direction: a position set on the list reaches the layout, where 3 row heights read
    // back as first step 3.
    list->SetScrollY(3 * kRowHeight);
    int fx = 0, fy = 0;
    scrollable->GetFirstStep(fx, fy);
    EXPECT_EQ(fy, 3);
}

TEST_F(VidViewAdaptorTest, AContainerKeepsItsFirstViewHidesItWhenDisconnectedAndOwnsIt) {
    auto* container = new OruVidViewContainer(window, "Container");
    window->SetContent(container);
    window->Show();
    OruListView* first = MakeHostedList(container);
    ASSERT_EQ(container->SetView(first), S_OK);
    EXPECT_TRUE(first->GetViewContainer());
    EXPECT_EQ(first->GetViewer(), container->GetArea()->GetViewer());
    container->GetArea()->GetViewer()->SetGraphicSize(300, 120);
    int x, y, w, h;
    first->GetPosition(x, y, w, h);
    EXPECT_EQ(OruTestPoint(w, h), "300 120");

    // Even a view created below the container cannot take the place of the first; SetView refuses
    // it and the held view stays.
    auto* second = new OruTestDrawView(container, "Second");
    EXPECT_EQ(container->SetView(second), E_FAIL);
    EXPECT_EQ(container->GetView(), first);

    // With nothing selected the answer is a JSON null, not an empty array.
    EXPECT_EQ(container->GetImplementation().GetComputedPropertyInJSON("selection"), json());
    json columns = container->GetImplementation().GetComputedPropertyInJSON("columns");
    ASSERT_TRUE(columns.is_array()) << columns;
    EXPECT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1]["text"], "Beta");

    window->Hide();
    EXPECT_EQ(OruIViewContainer_var(container)->GetContainerVisibility(), 0);
    EXPECT_EQ(first->GetVisibility(), 0);
    window->Show();
    EXPECT_EQ(first->GetVisibility(), 1);

    // A weak reference: it does not keep the list alive, and it reads null once the list is
    // destroyed.
    OruBaseUnknown_WR held(first);
    container->RequestDelayedDestruction();
    // Destruction is only requested above and happens when pending work runs. The second round
    // lets work queued during the first one run too.
    OruApplication::Get().RunPending();
    OruApplication::Get().RunPending();
    EXPECT_FALSE(held.Get()) << "the container destroys its view";
    // The list is gone with its container, so the fixture's pointer must not be left dangling.
    list = nullptr;
}

TEST_F(VidViewAdaptorTest, AHostedListIsDescribedWithItsDialogAndPlugsIntoTheDialogDump) {
    OruVidViewAdaptor* adaptor = MakeAdaptor();
    MakeHostedList(adaptor);
    ASSERT_EQ(OruViewWatcher::LogObjectAddition(OruISYPWatchable_var(list)), S_OK);
    json info = adaptor->GetImplementation().GetComputedPropertyInJSON("dialogFatherInfo");
    ASSERT_TRUE(info.is_object()) << info;
    // The expected id is "dlg_" followed by the decimal address of the dialog's identity. The dump
    // below uses the same string for its frame entry, which is how the list and its dialog are
    // matched.
    const std::string dialogId =
        "dlg_" + std::to_string(reinterpret_cast<std::uintptr_t>(dialog->GetIdentity()));
    EXPECT_EQ(info["dialogFatherId"], dialogId);
    EXPECT_EQ(info["OruViewId"], OruSYPWatcher::GetObjectId(list));
    EXPECT_EQ(adaptor->GetImplementation().GetComputedPropertyInJSON("rowSelection"),
              OruISYPWatchable_var(list)->GetPropertyValue("rowSelection"));

    json structure = {
        {"UITransactions",
         json::array({{{"UIModel",
                        {{"id", "root"},
                         {"content", json::array({{{"id", dialogId}, {"type", "frame"}}})}}}}})}};
    // Changes the structure in place: the entry that had the dialog's id and type "frame" becomes
    // the list's own description.
    OruViewWatcher::PlugOruViewsInDlgStructure(structure);
    // Taken only after the plugging, since a reference into the JSON could be invalid once its
    // entries are replaced.
    const json& element = structure["UITransactions"][0]["UIModel"]["content"][0];
    EXPECT_EQ(element["type"], "list");
    EXPECT_EQ(element["id"], OruSYPWatcher::GetObjectId(list));
    // The first column is described as "tree", although it was added under the id "A".
    EXPECT_EQ(element["properties"]["columns"][0]["dataIndex"], "tree");

    // The hosted description keeps the shape of the published schema.
    ExpectWatcherSchema(OruViewWatcher::Flush(), "hosted-transactions.json");
}

TEST_F(VidViewAdaptorTest, AnAdaptorWithoutAListOrTreeAnswersNull) {
    OruVidViewAdaptor* adaptor = MakeAdaptor();
    // The count of failed checks is global, so the test compares with a starting value. Each of
    // the two questions, with no view and with a view of another kind, must add exactly one.
    const int failed = OruGetFailedCheckCount();
    EXPECT_EQ(adaptor->GetImplementation().GetComputedPropertyInJSON("columns"), json());
    new CountingScrollable(adaptor, "NotAList");
    EXPECT_EQ(adaptor->GetImplementation().GetComputedPropertyInJSON("columns"), json());
    EXPECT_EQ(OruGetFailedCheckCount(), failed + 2);
}
TEST_F(VidViewAdaptorTest, AHostedTreeReadsTheLayoutsPercentageFromTheTop) {
    OruVidViewAdaptor* adaptor = MakeAdaptor();
    auto* tree = new OruTreeView(adaptor, "Tree", 2);
    OruVidLayScrollable* scrollable = adaptor->GetVidScrollable();
    scrollable->SetDimension(200, 100);
    // Content of 500 in a layout of 100 leaves a range of 400, so 100 percent is position 400, and
    // position 100 reads back as 100 / 400 = 25 percent.
    tree->SetVirtualHeight(500);
    scrollable->UserScroll(0, 0);
    EXPECT_FLOAT_EQ(tree->GetScrollY(), 0) << "0 shows the first line at the top";
    scrollable->UserScroll(0, 100);
    EXPECT_FLOAT_EQ(tree->GetScrollY(), 400) << "100 shows the last line at the bottom";
    tree->SetScrollY(100);
    float h = 0, v = 0;
    scrollable->GetScrollPercentage(h, v);
    EXPECT_FLOAT_EQ(v, 25);
}

TEST_F(VidViewAdaptorTest, AHostedTreeScrollsHorizontallyOverTheRangeBeyondTheLayout) {
    OruVidViewAdaptor* adaptor = MakeAdaptor();
    auto* tree = new OruTreeView(adaptor, "Tree", 2);
    OruVidLayScrollable* scrollable = adaptor->GetVidScrollable();
    scrollable->SetDimension(200, 100);
    tree->SetVirtualWidth(600);
    // The range is 600 - 200 = 400, so x = 100 gives 25 and x = 200 gives 50. Positions outside
    // the range are reported at its ends: 900 as 100, -50 as 0.
    struct Case {
        float x, percentage;
    } cases[] = {{400, 100}, {100, 25}, {200, 50}, {900, 100}, {-50, 0}};
    for (const Case& c : cases) {
        tree->SetScrollX(c.x, 0);
        float h = 0, v = 0;
        scrollable->GetScrollPercentage(h, v);
        EXPECT_FLOAT_EQ(h, c.percentage) << "x " << c.x;
    }
    tree->SetVirtualWidth(150); // fits: nothing to scroll
    tree->SetScrollX(30, 0);
    // The percentage must be written as 0 even though 150 - 200 leaves no range to divide by;
    // starting from -1 shows that it was.
    float h = -1, v = 0;
    scrollable->GetScrollPercentage(h, v);
    EXPECT_FLOAT_EQ(h, 0);
}

TEST_F(VidViewAdaptorTest, ANotificationStaysStyledAtItsOffsetUntilTheNextClick) {
    OruVidViewAdaptor* adaptor = MakeAdaptor();
    MakeHostedList(adaptor);
    OruVizViewer* inner = adaptor->GetInternalVidViewAdaptor()->GetViewer();
    adaptor->GetVidScrollable()->SetDimension(240, 160); // as the backend sizes them
    inner->SetGraphicSize(240, 400);
    // The pointer is put away from the corner on purpose: were it still part of the notification's
    // place, 70 and 45 would show in the coordinates checked below.
    inner->InjectMouseMove(70, 45, 0);
    adaptor->DisplayNotification(OruUnicodeString("The list was saved."),
                                 OruUnicodeString("graphic/icons/normal/I_WestInfo.png"),
                                 OruMathPoint2Df(16, 16), OruUnicodeString("Info"),
                                 OruMathPoint2Df(20, 10));
    OruVidTooltipFrame& frame = OruVidTooltipFrame::Get();
    ASSERT_TRUE(frame.IsShown());
    EXPECT_EQ(frame.GetControl(), adaptor);
    EXPECT_EQ(frame.GetViewer(), inner) << "positions in the held view's drawing area";
    const OruVidTooltipFrame::Content& content = frame.GetContent();
    EXPECT_EQ(content.text.ToUTF8(), "The list was saved.");
    EXPECT_EQ(content.image.ToUTF8(), "graphic/icons/normal/I_WestInfo.png");
    EXPECT_EQ(content.imageSize, OruMathPoint2Df(16, 16));
    EXPECT_EQ(content.level.ToUTF8(), "Info");
    // A notification has type 2; the plain tooltip later in this test has type 1.
    EXPECT_EQ(content.type, 2);
    EXPECT_EQ(content.wrapWidth, 420);
    ASSERT_NE(frame.GetStyleSheet(), nullptr) << "the shipped style sheet";
    EXPECT_TRUE(frame.GetStyleSheet()->HasTemplate(content.styleTemplate.c_str()));
    EXPECT_EQ(std::string(content.styleTemplate.c_str()), "AdaptorLongTooltipGeneral");
    // The pointer is taken away once: the offset counts from the area's corner.
    EXPECT_EQ(OruTestPoint(content.x, content.y), "17 7");
    EXPECT_EQ(frame.GetExtractable(), 0);
    EXPECT_EQ(frame.GetHiddenOnAnyClick(), 1);
    OruApplication::Get().AdvanceClock(600000);
    EXPECT_TRUE(frame.IsShown()) << "no automatic hiding";
    frame.UserClicked(true);
    EXPECT_FALSE(frame.IsShown()) << "a click on it, not extractable, hides it";

    // The correction was one-shot: a tooltip afterwards follows the pointer.
    inner->InjectMouseMove(30, RowY(2), 0);
    TextsIn(adaptor->GetInternalVidViewAdaptor()); // painted, as the user sees it
    adaptor->DisplayTooltip(OruBaseUnknown_var(list));
    ASSERT_TRUE(frame.IsShown());
    EXPECT_EQ(frame.GetContent().text.ToUTF8(), "R2 A") << "the list's tooltip: its cell";
    EXPECT_EQ(frame.GetContent().type, 1);
    EXPECT_EQ(OruTestPoint(frame.GetContent().x, frame.GetContent().y),
              OruTestPoint(30 + 12, RowY(2) + 18));
    window->Hide();
    EXPECT_FALSE(frame.IsShown()) << "gone with the adaptor's connection";
}

// A notification that cannot show (the adaptor is not connected) leaves no correction armed: a
// later tooltip still follows the pointer.
TEST_F(VidViewAdaptorTest, ANotificationThatCannotShowLeavesLaterTooltipsAtThePointer) {
    OruVidViewAdaptor* adaptor = MakeAdaptor();
    MakeHostedList(adaptor);
    OruVizViewer* inner = adaptor->GetInternalVidViewAdaptor()->GetViewer();
    adaptor->GetVidScrollable()->SetDimension(240, 160);
    inner->SetGraphicSize(240, 400);
    OruVidTooltipFrame& frame = OruVidTooltipFrame::Get();
    // Disconnects the adaptor before the notification is asked for, so its offset of (20, 10) is
    // never used up by a shown frame.
    window->Hide();
    adaptor->DisplayNotification(OruUnicodeString("Not shown."), OruUnicodeString(),
                                 OruMathPoint2Df(0, 0), OruUnicodeString("Info"),
                                 OruMathPoint2Df(20, 10));
    ASSERT_FALSE(frame.IsShown());
    window->Show();
    inner->InjectMouseMove(30, RowY(2), 0);
    TextsIn(adaptor->GetInternalVidViewAdaptor());
    adaptor->DisplayTooltip(OruBaseUnknown_var(list));
    ASSERT_TRUE(frame.IsShown());
    // The place is the pointer plus (12, 18), the same as for a tooltip with no notification
    // before it.
    EXPECT_EQ(OruTestPoint(frame.GetContent().x, frame.GetContent().y),
              OruTestPoint(30 + 12, RowY(2) + 18));
}

TEST_F(VidViewAdaptorTest, AHostedEditorEditsACellOfTheScrolledListOverItsDrawingArea) {
    OruVidViewAdaptor* adaptor = MakeAdaptor();
    auto* editor = new OruListEditor(adaptor, "Editor", 2);
    // The editor takes the place of the fixture's list, as MakeHostedList is not used here.
    list = editor;
    editor->AddColumn("A", "Alpha", 80);
    editor->AddColumn("B", "Beta", 60);
    auto editModel = OruAdopt(new OruTestEditModel(40));
    editor->SetModel(OruIViewModel_var(editModel.Get()));
    new OruTestEditingController(editor);
    OruVidViewInternalContainer* inner = adaptor->GetInternalVidViewAdaptor();
    EXPECT_EQ(editor->GetBlackBox(), inner->GetDrawingArea()) << "the popups' origin";
    adaptor->GetVidScrollable()->SetDimension(240, 160);
    OruVizViewer* area = inner->GetViewer();
    // High enough for the header and all forty rows, so a position in the area is a position in
    // the content, whatever the scroll.
    area->SetGraphicSize(240, 40 * kRowHeight + kHeaderHeight);
    adaptor->GetVidScrollable()->UserScroll(0, 20, 0, 5); // rows from R5 at the top
    ASSERT_EQ(editor->GetScrollY(), 5 * kRowHeight);
    TextsIn(inner);

    // The content scrolls as a whole: R6, the second row shown, lies below five hidden rows.
    const int top = kHeaderHeight + 6 * kRowHeight;
    // x = 100 lies in column B, which spans 80 to 140, and 8 is a few pixels into the row. Two
    // full clicks on the cell come before the double click that opens its editor.
    for (int i = 0; i < 2; ++i) {
        area->InjectMouseMove(100, top + 8, 0);
        area->InjectMousePress(100, top + 8, 1, 0);
        area->InjectMouseRelease(100, top + 8, 1, 0);
    }
    area->InjectMouseDoubleClick(100, top + 8, 1, 0);
    area->InjectMouseRelease(100, top + 8, 1, 0);
    OruDlgEditor* text = editor->GetTextEditor();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->IsVisible());
    EXPECT_EQ(text->GetText().ToUTF8(), "R6 B");
    // The popup covers the cell's frame where the area shows it.
    int x = 0, y = 0, w = 0, h = 0;
    // The frame starts at 80, the width of column A, and is 59 wide, one less than column B. Its
    // top is the unscrolled content position, not the second visible row's distance from the
    // layout's top.
    editor->GetTextPopup()->GetRectDimensions(x, y, w, h);
    EXPECT_EQ(OruTestPoint(x, y) + " " + OruTestPoint(w, h),
              "80 " + std::to_string(top) + " 59 16");

    // The typed text replaces the old "R6 B" instead of adding to it. Enter writes it to the model
    // and hides the editor, and the next paint draws the new label.
    text->TypeText("renamed");
    text->PressEnter();
    EXPECT_EQ(editModel->GetLabel(editModel->rows[6], "B").ToUTF8(), "renamed");
    EXPECT_FALSE(text->IsVisible());
    EXPECT_TRUE(Has(TextsIn(inner), "renamed"));
}

} // namespace
