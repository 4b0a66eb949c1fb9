// Every registered gallery page gets every kind of user input from a random event stream, ends
// with nothing popped up or still taking keys, still paints, and leaves nothing alive once torn
// down. The stream itself is checked on a small page of the test's own (never registered in the
// gallery): it reaches the page's representation with every kind of gesture, answers its menus,
// calls its model hook, and a page that keeps a view, a tooltip or a listener is caught.
#include "Oru2DViewer.h"
#include "Oru2DViewpoint.h"
#include "OruApplication.h"
#include "OruDialogJournal.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgEditor.h"
#include "OruDlgPushItem.h"
#include "OruDlgTooltip.h"
#include "OruMonkey.h"
#include "OruTestBox.h"
#include "OruVidCtl.h"
#include "OruVidFraWindow.h"
#include "OruVidTooltipFrame.h"
#include "OruVisuEventListenerAdapter.h"
#include "OruVizViewer.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "; ";
    return text;
}

// What a user would see after a random session: nothing left popped up, no view still taking
// the keys after the pointer left, a viewer that still paints and, once closed, nothing alive.
void ExpectCleanEnd(const OruMonkey::Report& report) {
    EXPECT_TRUE(report.openPopups.empty()) << Joined(report.openPopups);
    EXPECT_EQ(report.tooltipsShown, 0);
    EXPECT_LE(report.extraListeners, 0);
    EXPECT_GT(report.finalPrimitives, 0);
    EXPECT_TRUE(report.leftovers.empty()) << Joined(report.leftovers);
}

TEST(MonkeyTest, EveryGalleryPageSurvivesRandomEventsAndGoesAway) {
    ASSERT_FALSE(OruGalleryPages().empty()) << "no gallery page is registered";
    for (const OruGalleryPage& page : OruGalleryPages()) {
        OruMonkey::Options options = OruMonkey::OptionsFor(page);
        SCOPED_TRACE(std::string("page ") + page.name + ", ORU_MONKEY_SEED stream seed " +
                     std::to_string(options.seed));
        OruMonkey::Report report = OruMonkey::Run(page, options);
        for (const std::string& kind : OruMonkey::Kinds())
            EXPECT_TRUE(report.reached.count(kind)) << "no " << kind << " reached the page";
        ExpectCleanEnd(report);
    }
}

// In a small viewer the pointer lands on small targets (bar arrows, a splitter's handle) often,
// and layouts meet their lower bounds.
TEST(MonkeyTest, EveryGalleryPageSurvivesASmallViewer) {
    ASSERT_FALSE(OruGalleryPages().empty()) << "no gallery page is registered";
    for (const OruGalleryPage& page : OruGalleryPages()) {
        OruMonkey::Options options = OruMonkey::OptionsFor(page);
        options.seed += 1;
        options.width = 160;
        options.height = 120;
        SCOPED_TRACE(std::string("page ") + page.name + ", small viewer, stream seed " +
                     std::to_string(options.seed));
        ExpectCleanEnd(OruMonkey::Run(page, options));
    }
}

// A page of one box: its manipulator's notifications are logged, a right click on it fills the
// viewer's menu with one item, and its model hook counts calls. keepAlive leaks its command.
struct BoxPage {
    std::vector<std::string> seen;
    int mutations = 0;
    int chosen = 0;
    bool keepAlive = false;
    // Faults a user would notice: a tooltip shown on every move and never hidden, a listener
    // added at the first click and never removed.
    bool stickyTooltip = false;
    bool stickyListener = false;
    // A toolkit tooltip frame launched on every move, kept until stopped, on a control of a
    // window of its own viewer (out of the stream's reach).
    bool stickyFrame = false;
    // An in-place editor opened at the first click; closed on focus loss unless editorSticks.
    bool opensEditor = false;
    bool editorSticks = false;
    OruVizViewer_var frameViewer;
    OruVidCtl* frameControl = nullptr;
    OruVar<OruCommand> leaked;
    OruVar<OruVisuEventListenerAdapter> listener;
    OruVar<OruDlgEditor> editor;

    OruGalleryPage Page() {
        return {
            "monkey-box", "Monkey box", 0, [this](OruVizViewer* viewer) {
                auto* view = new OruCommand(viewer, "BoxView");
                if (keepAlive)
                    leaked = view;
                auto viewpoint = OruAdopt(new Oru2DViewpoint);
                int w = 0, h = 0;
                viewer->GetGraphicSize(w, h);
                viewpoint->SetFrame(0, static_cast<float>(h), 1, 1);
                viewer->AddViewpoint(viewpoint);
                auto box = std::make_shared<OruTestBox>(
                    view, "Box", viewpoint, 0, 0, static_cast<float>(w), static_cast<float>(h));
                auto* menu = static_cast<Oru2DViewer*>(viewer->GetFather())->GetContextualMenu();
                auto* dialog = viewer->GetFather();
                box->GetManipulator()->AddAnalyseNotificationCB(
                    nullptr, OruManipulator::GetOruMove(),
                    [this, dialog](OruCommand*, OruCommand*, OruNotification*, void*) {
                        if (stickyTooltip)
                            OruDlgTooltip::Show(dialog, OruUnicodeString("stuck"));
                        if (stickyFrame)
                            OruVidTooltipFrame::Get().Launch(frameControl);
                        return 0;
                    });
                box->GetManipulator()->AddAnalyseNotificationCB(
                    nullptr, OruManipulator::GetOruActivate(),
                    [this, viewer, view, dialog](OruCommand*, OruCommand*, OruNotification*,
                                                 void*) {
                        if (opensEditor && !editor) {
                            editor = new OruDlgEditor(dialog, "BoxEditor");
                            editor->SetVisibility(OruDialog::Shown);
                            if (!editorSticks)
                                view->AddCallback(editor, OruDlgEditor::FOCUS_LOST,
                                                  [this](const OruCallbackInfo&) {
                                                      editor->SetVisibility(OruDialog::Hidden);
                                                  });
                        }
                        if (stickyListener && !listener) {
                            listener = OruAdopt(new OruVisuEventListenerAdapter);
                            viewer->AddEventListener(OruIVisuEventListener_var(listener.Get()), 2);
                        }
                        return 0;
                    });
                box->GetManipulator()->AddAnalyseNotificationCB(
                    nullptr, OruManipulator::GetOruContext(),
                    [this, menu](OruCommand*, OruCommand*, OruNotification*, void*) {
                        auto* item = new OruDlgPushItem(menu, "Choose");
                        item->AddAnalyseNotificationCB(
                            item, OruDlgPushItem::GetMenuActivateNotification(),
                            [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                                ++chosen;
                                return 1;
                            });
                        return 0;
                    });
                // Torn down with the hooks, after the views: keeps the box's log, then
                // takes the viewpoint back, as drawn views do when they go.
                struct Teardown {
                    BoxPage* page;
                    std::shared_ptr<OruTestBox> box;
                    OruBaseUnknown_WR viewer;
                    Oru2DViewpoint_var viewpoint;
                    ~Teardown() {
                        page->seen = box->GetLog().GetLines();
                        if (auto* v = viewer.As<OruVizViewer>())
                            v->RemoveViewpoint(viewpoint);
                    }
                };
                std::shared_ptr<Teardown> teardown(
                    new Teardown{this, box, OruBaseUnknown_WR(viewer), viewpoint});
                OruGalleryPageHooks hooks;
                hooks.mutateModels = [this, teardown](unsigned) { ++mutations; };
                return hooks;
            }};
    }
};

bool SawKind(const std::vector<std::string>& lines, const std::string& kind) {
    for (const std::string& line : lines)
        if (line.rfind(kind, 0) == 0)
            return true;
    return false;
}

TEST(MonkeyTest, StreamReachesThePageWithEveryGestureAndTearsItDown) {
    BoxPage box;
    OruGalleryPage page = box.Page();
    OruMonkey::Options options;
    options.seed = 7;
    options.events = 3000;
    OruMonkey::Report report = OruMonkey::Run(page, options);
    EXPECT_EQ(3000, report.events);
    EXPECT_GT(report.redraws, 0);
    EXPECT_GT(report.picks, 0);
    EXPECT_EQ(report.mutations, box.mutations);
    EXPECT_GT(box.mutations, 0);
    EXPECT_GT(report.menuChoices, 0);
    EXPECT_EQ(report.menuChoices, box.chosen);
    for (const char* kind : {"OruActivate", "OruEdit", "OruContext", "OruBeginManipulate",
                             "OruManipulate", "OruEndManipulate", "OruMove", "OruEndPreactivate"})
        EXPECT_TRUE(SawKind(box.seen, kind)) << kind;
    // The box covers the viewer but listens to no key.
    std::set<std::string> pointer(OruMonkey::Kinds().begin(), OruMonkey::Kinds().end());
    pointer.erase("key");
    EXPECT_EQ(report.reached, pointer);
    ExpectCleanEnd(report);
}

TEST(MonkeyTest, CatchesATooltipAndAListenerLeftBehind) {
    BoxPage box;
    box.stickyTooltip = true;
    box.stickyListener = true;
    OruMonkey::Options options;
    options.events = 200;
    OruGalleryPage page = box.Page();
    OruMonkey::Report report = OruMonkey::Run(page, options);
    EXPECT_EQ(report.tooltipsShown, 1);
    EXPECT_EQ(report.extraListeners, 1);
    EXPECT_TRUE(report.reached.count("key")); // the listener takes them
    EXPECT_GT(report.finalPrimitives, 0);
    for (unsigned id = 1; OruDlgTooltip::GetShownCount() > 0 && id < 100000; ++id)
        OruDlgTooltip::Hide(id);
    box.listener = nullptr;
}

TEST(MonkeyTest, CatchesATooltipFrameLeftShown) {
    BoxPage box;
    box.stickyFrame = true;
    box.frameViewer = OruAdopt(new OruVizViewer(nullptr, "FrameViewer"));
    auto* window = new OruVidFraWindow(box.frameViewer, "FrameWindow");
    box.frameControl = new OruVidCtl(window, "FrameControl");
    window->SetViewer(box.frameViewer);
    window->SetContent(box.frameControl);
    window->Show();
    OruVidTooltipProvider& provider = box.frameControl->GetTooltipProvider();
    provider.SetTooltipType(OruVidTooltipProvider::Long);
    provider.SetLongHelp(OruUnicodeString("stuck"));
    provider.SetDelay(-1);
    OruVidTooltipFrame& frame = OruVidTooltipFrame::Get();
    const int hiddenOnAnyClick = frame.GetHiddenOnAnyClick();
    frame.SetHiddenOnAnyClick(0);
    OruMonkey::Options options;
    options.events = 200;
    OruGalleryPage page = box.Page();
    OruMonkey::Report report = OruMonkey::Run(page, options);
    EXPECT_TRUE(frame.IsShown());
    EXPECT_EQ(report.tooltipsShown, 1);
    frame.Stop();
    frame.SetHiddenOnAnyClick(hiddenOnAnyClick);
    window->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
}

// The run ends as a user turns away: an editor still open loses the focus. One that closes then
// is gone; one that stays open is caught.
TEST(MonkeyTest, CatchesAnEditorLeftOpenWhenTheFocusLeaves) {
    for (bool sticks : {false, true}) {
        BoxPage box;
        box.opensEditor = true;
        box.editorSticks = sticks;
        OruMonkey::Options options;
        options.events = 200;
        OruGalleryPage page = box.Page();
        OruMonkey::Report report = OruMonkey::Run(page, options);
        ASSERT_TRUE(box.editor) << "no click opened the editor";
        EXPECT_EQ(report.openPopups, sticks ? std::vector<std::string>{"editor BoxEditor"}
                                            : std::vector<std::string>{})
            << sticks;
    }
}

TEST(MonkeyTest, SameSeedSameStream) {
    BoxPage first, second;
    OruMonkey::Options options;
    options.seed = 11;
    options.events = 500;
    OruGalleryPage a = first.Page(), b = second.Page();
    OruMonkey::Run(a, options);
    OruMonkey::Run(b, options);
    EXPECT_FALSE(first.seen.empty());
    EXPECT_EQ(first.seen, second.seen);
}

TEST(MonkeyTest, CatchesAViewThatOutlivesTheTeardown) {
    BoxPage box;
    box.keepAlive = true;
    OruMonkey::Options options;
    options.events = 50;
    OruGalleryPage page = box.Page();
    OruMonkey::Report report = OruMonkey::Run(page, options);
    ASSERT_FALSE(report.leftovers.empty());
    EXPECT_EQ("command BoxView (OruCommand)", report.leftovers.front());
    box.leaked = nullptr;
}

// The list page's menus end with "More...": the stream opens the column chooser and clicks in it.
TEST(MonkeyTest, ListPageStreamUsesTheMenusAndTheColumnChooser) {
    const OruGalleryPage* page = OruFindGalleryPage("list");
    ASSERT_NE(nullptr, page);
    OruMonkey::Options options = OruMonkey::OptionsFor(*page);
    options.seed += 2;
    OruMonkey::Report report = OruMonkey::Run(*page, options);
    EXPECT_GT(report.menuChoices, 0);
    EXPECT_GT(report.windowActions, 0);
    EXPECT_TRUE(report.leftovers.empty()) << Joined(report.leftovers);
}

// The embedding page's views live in the toolkit's model widgets: the streams double-click in
// them, so the hosted list editor opens its cell editor and the tree shows tooltips in the
// toolkit's tooltip frame, and none is left shown at the end. The page's window may be closed
// early in a stream: a few streams together reach both.
TEST(MonkeyTest, EmbeddingPageStreamsEditHostedCellsAndShowTreeTooltips) {
    const OruGalleryPage* page = OruFindGalleryPage("embedding");
    ASSERT_NE(nullptr, page);
    bool edited = false, tooltip = false;
    for (unsigned stream = 0; stream < 12; ++stream) {
        OruMonkey::Options options = OruMonkey::OptionsFor(*page);
        options.seed += stream;
        SCOPED_TRACE("stream seed " + std::to_string(options.seed));
        OruDialogJournal::Get().Clear();
        const OruMonkey::Report report = OruMonkey::Run(*page, options);
        edited = edited || OruDialogJournal::Get().FindLast("show", "CellEditorDlg");
        tooltip = tooltip || OruDialogJournal::Get().FindLast("frame-show", "TreeAdaptor");
        ExpectCleanEnd(report);
    }
    EXPECT_TRUE(edited) << "no hosted cell editor opened";
    EXPECT_TRUE(tooltip) << "no tree tooltip shown in the tooltip frame";
}

} // namespace
