// A user's pointer on drawn views: raw input injected into the viewer reaches the view under it
// through its manipulator, in view-local pixels, and the controller through the view; drags repeat
// on the virtual clock; drops, wheel and keys go to the controller's and the view's interfaces;
// tooltips follow the pointer; a replay holds the pointer back and runs on the context clicks.
#include "OruDrawViewTest.h"
#include "OruIDragViewController.h"
#include "OruIDropViewController.h"
#include "OruViewRecorder.h"

#include "OruDialogJournal.h"
#include "OruDlgTooltip.h"
#include "OruHostCodes.h"
#include "OruRecord.h"
#include "OruViewer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A controller that also takes drags and drops, and writes those down too.
class DragDropController : public OruRecordingController {
    ORU_DECLARE_CLASS(DragDropController)
public:
    // The phase signs run opposite to the view's own log: the view writes 1 when a drag begins and
    // -1 when it ends, while the controller gets -1 first, 0 for the moves and 1 last.
    HRESULT OnDrag(int phase) { return Note("OnDrag(" + std::to_string(phase) + ")"); }
    HRESULT OnBeginPreDrop(OruNotification* n) { return Note("OnBeginPreDrop" + Of(n)); }
    HRESULT OnPreDrop(OruNotification* n) { return Note("OnPreDrop" + Of(n)); }
    HRESULT OnEndPreDrop(OruNotification* n) { return Note("OnEndPreDrop" + Of(n)); }
    HRESULT OnDrop(OruNotification* n) { return Note("OnDrop" + Of(n)); }

private:
    // A null notification is written as "(-)", so it shows up as a failed comparison instead of a
    // crash.
    static std::string Of(OruNotification* n) {
        return std::string("(") + (n ? n->GetName() : "-") + ")";
    }
    // Notes go into the inherited list, so drag, drop and selection calls stand in one sequence
    // and their order can be checked across interfaces.
    HRESULT Note(const std::string& call) {
        calls.push_back(call);
        return S_OK;
    }
};
ORU_IMPLEMENT_CLASS(DragDropController, OruRecordingController, "OruTests");
// The class derives from neither the drag nor the drop interface; these two declarations tie them
// to the methods above.
ORU_DECLARE_DELEGATION(DragDropController, OruIDragViewController,
                       OruIDragViewControllerDelegate<DragDropController>);
ORU_DECLARE_DELEGATION(DragDropController, OruIDropViewController,
                       OruIDropViewControllerDelegate<DragDropController>);

class DrawViewEvents : public OruDrawViewTest {
protected:
    void SetUp() override {
        OruDrawViewTest::SetUp();
        view = MakeView();
        // A covers x 10 to 50 and y 10 to 30, B covers x 100 to 140 and y 50 to 70. So (20, 15)
        // hits A, (110, 55) and (120, 60) hit B, and (70, 40) lies on neither.
        view->AddObject("A", 10, 10, 40, 20);
        view->AddObject("B", 100, 50, 40, 20);
        controller = OruAdopt(new DragDropController);
        view->SetController(OruIViewController_var(controller.Get()));
    }
    OruTestDrawView* view = nullptr;
    OruVar<DragDropController> controller;
};

TEST_F(DrawViewEvents, GesturesReachTheViewAndItsController) {
    struct Case {
        const char* name;
        std::function<void()> gesture;
        Lines viewLog, calls;
    };
    // A double click still delivers its first click, so the select comes before the activate.
    // Leaving reports an empty object once more, although the pointer was already over nothing.
    const Case cases[] = {
        {"click", [this] { Click(20, 15); }, {"click 20 15"}, {"OnSelect(A)"}},
        {"click on nothing", [this] { Click(70, 40); }, {"click 70 40"}, {}},
        {"double click",
         [this] { DoubleClick(110, 55); },
         {"click 110 55", "double 110 55"},
         {"OnSelect(B)", "OnActivate(B)"}},
        {"right click",
         [this] { Click(20, 15, OruMouseButton::Right); },
         {"right 20 15", "end context"},
         {"OnContext(A)"}},
        {"move and leave",
         [this] {
             Move(120, 60);
             Move(70, 40);
             Leave();
         },
         {"move 120 60", "move 70 40", "leave"},
         {"OnMoveOver(B)", "OnMoveOver(-)", "OnMoveOver(-)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one view and one controller, so whatever an earlier gesture wrote must go
        // first.
        view->log.clear();
        controller->calls.clear();
        c.gesture();
        EXPECT_EQ(view->log, c.viewLog);
        EXPECT_EQ(controller->calls, c.calls);
    }
}

TEST_F(DrawViewEvents, AChildViewTakesThePointerInItsOwnPixels) {
    OruTestDrawView* child = MakeView("Child", view);
    // The child covers viewer pixels 30 to 129 across and 20 to 69 down. The click at (40, 30)
    // becomes (10, 10), and (129, 69), its last pixel, becomes (99, 49).
    child->SetPosition(30, 20, 100, 50);
    Click(40, 30);
    Move(129, 69);
    EXPECT_EQ(child->log, (Lines{"click 10 10", "move 99 49"}));
    Move(20, 15); // back over the parent
    EXPECT_EQ(child->log.back(), "leave");
    // Comparing the whole list also shows that the click and the move over the child did not reach
    // the parent.
    EXPECT_EQ(view->log, (Lines{"move 20 15"}));
}

TEST_F(DrawViewEvents, AHeldDragRepeatsEveryRepeatTimerButNotOnTheFirstTick) {
    OruApplication& app = OruApplication::Get();
    Press(20, 15);
    Move(30, 15); // beyond the drag threshold: the drag begins where the button went down
    EXPECT_EQ(view->log, (Lines{"drag 20 15 0 0 1", "drag 20 15 10 0 0"}));
    view->log.clear();
    // The tick at 100 is skipped and the one at 200 gives the first repeat; by 450 those at 300
    // and 400 have brought the count to 3.
    app.AdvanceClock(100);
    EXPECT_TRUE(view->log.empty()) << "the first tick is skipped";
    app.AdvanceClock(100);
    EXPECT_EQ(view->log, (Lines{"repeat 30 15"}));
    app.AdvanceClock(250);
    EXPECT_EQ(view->log.size(), 3u);
    view->log.clear();
    // Offsets count from the press at (20, 15), so this move gives 25 - 20 = 5 and 40 - 15 = 25.
    // The two moves of this drag make the two OnDrag(0) calls checked below; the timer's repeats
    // do not reach the controller.
    Move(25, 40);
    Release(25, 40);
    EXPECT_EQ(view->log, (Lines{"drag 20 15 5 25 0", "drag 20 15 0 0 -1", "move 25 40"}));
    view->log.clear();
    app.AdvanceClock(1000);
    EXPECT_TRUE(view->log.empty()) << "the timer ends with the drag";
    // The drag controller hears of the end after the view's closing move.
    EXPECT_EQ(controller->calls,
              (Lines{"OnDrag(-1)", "OnDrag(0)", "OnDrag(0)", "OnMoveOver(-)", "OnDrag(1)"}));

    // Ticks now fall at 30, 60 and 90; with the first one skipped, two repeats remain.
    view->SetRepeatTimer(30);
    Press(20, 15);
    Move(20, 25);
    app.AdvanceClock(90);
    Release(20, 25);
    EXPECT_EQ(view->log, (Lines{"drag 20 15 0 0 1", "drag 20 15 0 10 0", "repeat 20 25",
                                "repeat 20 25", "drag 20 15 0 0 -1", "move 20 25"}));
}

TEST_F(DrawViewEvents, DropsFromOutsideReachTheDropController) {
    auto drag = OruAdopt(new OruNotification("TheDrag"));
    viewer->InjectDragEnter(20, 15, drag);
    viewer->InjectDragMove(25, 15, drag);
    // Three injections give four calls, because the pre-drop has to be closed before the drop
    // itself is delivered.
    viewer->InjectDrop(25, 15, drag);
    EXPECT_EQ(controller->calls, (Lines{"OnBeginPreDrop(TheDrag)", "OnPreDrop(TheDrag)",
                                        "OnEndPreDrop(TheDrag)", "OnDrop(TheDrag)"}));
}

TEST_F(DrawViewEvents, WheelAndKeysComeOnlyWhileThePointerActsOnTheView) {
    // The wheel's position lies over the view, but that is not enough: until a pointer move
    // reaches the view there is no listener on the viewer to pass the wheel or the key on.
    viewer->InjectWheel(20, 15, 1, 0);
    viewer->InjectKeyPress('a', 0, 0);
    EXPECT_TRUE(view->log.empty());
    EXPECT_EQ(viewer->GetEventListenerCount(), 0);

    Move(20, 15);
    EXPECT_EQ(viewer->GetEventListenerCount(), 1);
    view->log.clear();
    viewer->InjectWheel(20, 15, 2, 0);
    viewer->InjectKeyPress('a', 0, 0);
    EXPECT_EQ(view->log, (Lines{"wheel 2", "key 97 press"}));

    Leave();
    view->log.clear();
    viewer->InjectWheel(20, 15, 1, 0);
    EXPECT_TRUE(view->log.empty());
    EXPECT_EQ(viewer->GetEventListenerCount(), 0);
}

TEST_F(DrawViewEvents, TooltipsFollowThePointerOverTheViewersDrawingArea) {
    auto* dialog = new OruViewer(root, "Dialog", 0, Width, Height);
    OruTestDrawView* shown = MakeView("Shown", dialog->GetVizViewer());
    shown->AddObject("Apple", 10, 10, 40, 20);
    OruDialogJournal& journal = OruDialogJournal::Get();
    // The journal is shared by the whole process; clearing it keeps FindLast from returning a
    // tooltip of an earlier test.
    journal.Clear();
    dialog->GetVizViewer()->InjectMouseMove(20, 15, 0);
    const OruDialogJournal::Entry* tip = journal.FindLast("tooltip-show", "MotifObject");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text.ToUTF8(), "Apple");
    const unsigned first = tip->id; // the journal grows: keep the id, not the entry
    EXPECT_TRUE(OruDlgTooltip::IsShown(first));
    dialog->GetVizViewer()->InjectMouseMove(70, 40, 0); // nothing there: no tooltip
    EXPECT_FALSE(OruDlgTooltip::IsShown(first));
    dialog->GetVizViewer()->InjectMouseMove(20, 15, 0);
    // Had no new tooltip been shown, this would find the first entry again, whose id was just
    // reported as gone, and the next check would fail.
    const unsigned second = journal.FindLast("tooltip-show", "MotifObject")->id;
    EXPECT_TRUE(OruDlgTooltip::IsShown(second));
    dialog->GetVizViewer()->InjectMouseLeave();
    EXPECT_FALSE(OruDlgTooltip::IsShown(second));
}

TEST_F(DrawViewEvents, AReplayHoldsThePointerBackAndRunsOnContextClicks) {
    OruRecord* record = OruRecord::GetMain();
    record->StartCapture();
    Click(20, 15);
    // This is a copy, so it can be handed to StartReplay below and the items can be read from it
    // safely by reference.
    auto entries = record->GetEntries();
    ASSERT_EQ(entries.size(), 1u);
    const auto& items = entries[0].marshal.Items();
    ASSERT_EQ(items.size(), 5u);
    // The recorded strings keep their terminating zero, so the expected value needs one added by
    // hand.
    EXPECT_EQ(items[3].bytes, std::string("A") + '\0');
    EXPECT_EQ(items[4].bytes, std::string("OruApplication/TestRoot/Viewer") + '\0');

    record->StartReplay(entries, record->GetSoftwareRecordLevels());
    // The captured click already left an OnSelect(A) here, which would hide whether the replay
    // makes its own.
    controller->calls.clear();
    view->log.clear();
    Click(120, 60);
    Move(120, 60);
    EXPECT_TRUE(view->log.empty());
    EXPECT_TRUE(controller->calls.empty());
    // The pointer is over B, yet the result is the recorded selection of A and no OnContext(B):
    // during a replay the right click is a trigger, not a gesture.
    Click(120, 60, OruMouseButton::Right); // the replay's pace: one recorded entry
    EXPECT_EQ(controller->calls, (Lines{"OnSelect(A)"}));
}

TEST_F(DrawViewEvents, AReplayOnAnotherViewerStopsTheRun) {
    OruRecord* record = OruRecord::GetMain();
    record->StartCapture();
    Click(20, 15);
    auto entries = record->GetEntries();
    auto levels = record->GetSoftwareRecordLevels();
    ASSERT_EQ(entries.size(), 1u);
    // The items are copied, changed and set back, so that the entry differs from the running
    // viewer in its path alone.
    auto items = entries[0].marshal.Items();
    items[4].bytes = std::string("OruApplication/Elsewhere") + '\0';
    entries[0].marshal.SetItems(items);
    record->StartReplay(entries, levels);
    // The block runs in a child process, so its exit does not end the test run. The pattern is
    // matched against standard error, which is why descriptor 1 is redirected there first.
    EXPECT_EXIT(
        {
            dup2(2, 1); // the message goes to standard output
            record->RestoreState(OruViewRecorder::Get(),
                                 OruOruViewRecorderRecordNotification::Shared());
        },
        ::testing::ExitedWithCode(117),
        "Viewer is different at record :\n \\[OruApplication/Elsewhere\\] \n and replay : "
        "\\[OruApplication/TestRoot/Viewer\\]");
}

} // namespace
