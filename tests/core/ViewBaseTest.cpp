// The view base: dirty protocol, models, default pointer handling, paths, children, record hooks
// and the leaf-size adaptation.
#include "OruReplayDispatch.h"
#include "OruViewBase.h"
#include "OruViewModel.h"
#include "OruViewRecorder.h"

#include "OruMarshal.h"
#include "OruRecord.h"
#include "OruTestObjects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A view that finds object "A" at x < 50 and nothing further right, and logs its state calls.
class ProbeView : public OruViewBase {
public:
    // The log is optional and not owned: it must outlive the view. The view holds its own
    // reference to "A", so the object stays valid as long as the view does.
    ProbeView(OruCommand* father, const char* name, std::vector<std::string>* log = nullptr)
        : OruViewBase(father, name), _log(log), _a(OruAdopt(new OruTestObject("A"))) {}
    void UpdateState() override { Note("update"); }
    void CleanupState() override { Note("cleanup"); }
    // Gives the three answers a view can meet: failure for x below 0, "A" from 0 up to but not
    // including 50, and success with no object from 50 on. The object is cleared first, so a
    // failure does not leave the caller's old one in place.
    HRESULT AnalysePosition(float x, float, OruBaseUnknown_var& object) override {
        object = nullptr;
        if (x < 0)
            return E_FAIL;
        if (x < 50)
            object = _a;
        return S_OK;
    }
    // Stands in for the real pointer; tests move it through `mouseX` to choose what
    // CreateObjectPath finds when called without an object.
    HRESULT GetMousePosition(float& x, float& y) override {
        x = mouseX;
        y = 0;
        return S_OK;
    }
    // The name "-" is turned into an empty id, so an event on an empty place is recorded without
    // naming an object. The temporary string behind `c_str` lives until the full expression ends,
    // after the result has been built.
    OruUnicodeString GetRecordId(const OruBaseUnknown_var& object) override {
        return OruUnicodeString(
            OruTestName(object.Get()) == "-" ? "" : OruTestName(object.Get()).c_str());
    }
    OruBaseUnknown_var GetReplayObject(const OruUnicodeString& id) override {
        return id.ToUTF8() == "A" ? _a : OruBaseUnknown_var();
    }
    OruBaseUnknown* A() const { return _a.Get(); }
    float mouseX = 10;

private:
    void Note(const char* what) {
        // Views made without a log, such as the children and the leaf view below, skip the note.
        if (_log)
            _log->push_back(std::string(GetName().c_str()) + ":" + what);
    }
    std::vector<std::string>* _log;
    OruBaseUnknown_var _a;
};

class ViewBase : public OruCommandTest {
protected:
    // All views made here write to the same list, so one comparison can check the order of calls
    // across several views.
    ProbeView* MakeView(const char* name = "View") { return new ProbeView(root, name, &log); }
    // Returns the test's own reference besides the one the view gets, so the recorded calls stay
    // readable even after the view drops its controller.
    OruVar<OruRecordingController> Controller(ProbeView* view) {
        auto c = OruAdopt(new OruRecordingController);
        view->SetController(OruIViewController_var(c.Get()));
        return c;
    }
    std::vector<std::string> log;
};

TEST_F(ViewBase, TheDirtyProtocolCleansOnceAndUpdatesOnlyVisibleViews) {
    ProbeView* view = MakeView();
    EXPECT_TRUE(view->IsDirty());
    view->Update();
    EXPECT_EQ(log, std::vector<std::string>{"View:update"});
    // The result tells whether this call did the cleaning: 1 for a view that was up to date, 0 for
    // one already dirty.
    EXPECT_EQ(view->Invalidate(), 1);
    EXPECT_EQ(view->Invalidate(), 0); // already dirty: nothing cleaned again
    EXPECT_EQ(log, (std::vector<std::string>{"View:update", "View:cleanup"}));

    log.clear();
    // The view is still dirty from the Invalidate above. While hidden, Update must neither run
    // UpdateState nor clear the flag; otherwise the view would stay out of date once shown again.
    view->SetVisibility(0);
    view->Update();
    EXPECT_TRUE(view->IsDirty());
    EXPECT_TRUE(log.empty());
    view->SetVisibility(1);
    view->Update();
    EXPECT_EQ(log, std::vector<std::string>{"View:update"});
}

TEST_F(ViewBase, VisibilityChangesAreAnnouncedToTheFathers) {
    ProbeView* view = MakeView();
    int seen = 0;
    // The callback is registered on the father with the view as the sender, which is how a father
    // hears of its children. Setting the value already in force must stay silent, so only the
    // change to 0 counts.
    root->AddAnalyseNotificationCB(view, OruViewBase::GetVisibilityNotification(),
                                   [&](OruCommand*, OruCommand*, OruNotification*, void*) {
                                       ++seen;
                                       return 1;
                                   });
    view->SetVisibility(1); // unchanged
    view->SetVisibility(0);
    EXPECT_EQ(seen, 1);
}

TEST_F(ViewBase, SettingTheCurrentModelRegistersNothing) {
    ProbeView* view = MakeView();
    auto model = OruAdopt(new OruViewModel);
    ASSERT_EQ(view->SetModel(OruIViewModel_var(model.Get())), S_OK);
    EXPECT_EQ(model->CountCallbacks(OruViewModel::UpdateNeeded()), 1);
    // Brings the view up to date first: on a view still dirty from the first SetModel, the checks
    // below could not tell whether setting the same model again had invalidated it.
    view->Update();
    log.clear();
    view->SetModel(OruIViewModel_var(model.Get()));
    EXPECT_EQ(model->CountCallbacks(OruViewModel::UpdateNeeded()), 1);
    EXPECT_FALSE(view->IsDirty());
    EXPECT_TRUE(log.empty());
    // Another model: the old one is left.
    auto other = OruAdopt(new OruViewModel);
    view->SetModel(OruIViewModel_var(other.Get()));
    EXPECT_EQ(model->CountCallbacks(), 0);
    // Compares identities, because two interface pointers to one object need not be equal as
    // addresses.
    EXPECT_TRUE(OruIsSameObject(view->GetModel().Get(), other.Get()));
}

TEST_F(ViewBase, OneModelUpdateInvalidatesEveryViewInRegistrationOrder) {
    auto model = OruAdopt(new OruViewModel);
    ProbeView* second = MakeView("Second");
    ProbeView* first = MakeView("First");
    // "Second" is created first but registered last, so the expected log separates registration
    // order from creation order.
    for (ProbeView* v : {first, second}) {
        v->SetModel(OruIViewModel_var(model.Get()));
        // Each view must be clean before the model's update, as invalidating a dirty view cleans
        // nothing and would leave the log empty.
        v->Update();
    }
    log.clear();
    EXPECT_EQ(model->Update(), S_OK);
    EXPECT_EQ(log, (std::vector<std::string>{"First:cleanup", "Second:cleanup"}));
    EXPECT_EQ(OruAdopt(new OruViewModel)->Update(), S_OK); // nobody listening
    // A registration without a receiver is refused, and 0 is the answer for it.
    EXPECT_EQ(model->RegisterUpdateEvent(
                  nullptr, [](const OruCallbackInfo&) {}, nullptr),
              0);
}

TEST_F(ViewBase, PointerEventsReachTheControllerWithTheObjectUnderThePointer) {
    ProbeView* view = MakeView();
    view->OnClick(10, 5); // no controller: nothing to reach, nothing breaks
    auto controller = Controller(view);
    view->OnClick(10, 5);
    view->OnDoubleClick(10, 5);
    view->OnRightClick(10, 5);
    view->OnRepeatClick(10, 5);
    view->OnMoveOver(10, 5);
    view->OnMoveOver(80, 5); // empty place: still reported, with no object
    view->OnClick(80, 5);    // empty place: nothing
    view->OnDoubleClick(80, 5);
    view->OnMoveOver(-1, 5); // analysis fails: nothing
    view->OnLeave();
    // Ten events give seven calls. A repeat click arrives as a plain select, and leaving as a move
    // over no object. The two clicks on the empty place and the move whose analysis failed leave
    // no trace.
    EXPECT_EQ(controller->calls, (std::vector<std::string>{
                                     "OnSelect(A)", "OnActivate(A)", "OnContext(A)", "OnSelect(A)",
                                     "OnMoveOver(A)", "OnMoveOver(-)", "OnMoveOver(-)"}));
}

TEST_F(ViewBase, ObjectPathsHangBelowTheFocus) {
    ProbeView* view = MakeView();
    EXPECT_EQ(view->CreateObjectPath(OruBaseUnknown_var()), nullptr);
    // The caller owns the path it gets, so it is adopted here. With no focus set, the path holds
    // the object alone.
    auto lone = OruAdopt(view->CreateObjectPath(OruBaseUnknown_var(view->A())));
    ASSERT_TRUE(lone);
    EXPECT_EQ(lone->GetSize(), 1);

    auto top = OruAdopt(new OruTestObject("Top"));
    auto focus = OruAdopt(new OruPathElement(top.Get()));
    view->SetFocus(focus.Get());
    auto under = OruAdopt(view->CreateObjectPath()); // under the pointer (x = 10: A)
    ASSERT_TRUE(under);
    EXPECT_EQ(under->GetSize(), 2);
    EXPECT_EQ(under->GetTop(), top.Get());
    EXPECT_EQ(under->GetLeaf(), view->A());
    EXPECT_EQ(focus->GetSize(), 1); // the focus itself is untouched
    view->mouseX = 90;
    // With the pointer at 90 the analysis succeeds but finds nothing, and no path is made, not
    // even one with the focus alone.
    EXPECT_EQ(view->CreateObjectPath(), nullptr);
    view->SetFocus(nullptr);
}

TEST_F(ViewBase, AChildrenListNeverKeepsADestroyedView) {
    ProbeView* father = MakeView("Father");
    auto* child = new ProbeView(father, "Child");
    auto* other = new ProbeView(father, "Other");
    ASSERT_EQ(father->GetChildCount(), 2);
    EXPECT_EQ(father->GetChild(0), child);
    // The child is still in the list until RunPending carries out the request; from then on
    // `child` dangles and must not be used.
    child->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    ASSERT_EQ(father->GetChildCount(), 1);
    // The list closes up: the second child moves from index 1 to 0, and an index past the end
    // gives null.
    EXPECT_EQ(father->GetChild(0), other);
    EXPECT_EQ(father->GetChild(1), nullptr);

    // A child that outlives its father forgets it.
    OruVar<ProbeView> kept(other);
    // `kept` holds a reference to the remaining child, so that child survives when its father is
    // destroyed.
    father->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    kept = nullptr; // its destructor must not touch the dead father
}

TEST_F(ViewBase, RecordedEventsReplayOntoTheSameView) {
    ProbeView* view = MakeView("Recorded");
    auto controller = Controller(view);
    OruRecord* record = OruRecord::GetMain();
    record->StartCapture();
    // Record only writes the entry, while OnMoveOver below both writes one and calls the
    // controller. That makes two entries.
    EXPECT_EQ(view->Record("OnClick", OruBaseUnknown_var(view->A())), S_OK);
    view->OnMoveOver(80, 0);
    // The entries and levels are copied out, so the replay gets its input from the test and not
    // from the record's own state.
    auto entries = record->GetEntries();
    auto levels = record->GetSoftwareRecordLevels();
    ASSERT_EQ(entries.size(), 2u);
    // Entries are filed under the shared recorder, not under the view. The view's path is
    // therefore part of the data, followed by the event name and the object's id.
    EXPECT_EQ(entries[0].commandPath, "OruApplication/OruViewRecorder");
    const auto& items = entries[0].marshal.Items();
    ASSERT_GE(items.size(), 4u);
    // Strings are stored with their closing zero byte, which has to be added to the expected text.
    EXPECT_EQ(items[1].bytes, std::string("OruApplication/TestRoot/Recorded") + '\0');
    EXPECT_EQ(items[2].bytes, std::string("OnClick") + '\0');
    EXPECT_EQ(items[3].bytes, std::string("A") + '\0');

    // The move during capture already reached the controller; without this its call would be
    // counted with the replayed ones.
    controller->calls.clear();
    record->StartReplay(entries, levels);
    // One RestoreState for each of the two recorded entries.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(record->RestoreState(OruViewRecorder::Get(),
                                       OruOruViewRecorderRecordNotification::Shared()),
                  S_OK);
    EXPECT_EQ(controller->calls, (std::vector<std::string>{"OnSelect(A)", "OnMoveOver(-)"}));
    record->Stop();
    EXPECT_EQ(view->Record("OnClick", OruBaseUnknown_var(view->A())), E_FAIL); // not capturing
}

TEST_F(ViewBase, ReplayFailuresArePrintedAndUnknownEventsFail) {
    ProbeView* view = MakeView();
    auto controller = Controller(view);
    testing::internal::CaptureStdout();
    // One known event with an unknown object, then an unknown event with a known object: each gets
    // its own warning, and neither may reach the controller.
    view->ReplayEvent("OnClick", OruUnicodeString("Missing"));
    view->ReplayEvent("OnDance", OruUnicodeString("A"));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("## OruView Record WARNING : Object [Missing] not found in event [OnClick]"),
              std::string::npos);
    EXPECT_NE(
        out.find("## OruView Record WARNING : failure in replay of event [OnDance] on object [A]"),
        std::string::npos);
    EXPECT_TRUE(controller->calls.empty());
}

TEST_F(ViewBase, EachReplayedEventCallsItsControllerOperation) {
    ProbeView* view = MakeView();
    auto controller = Controller(view);
    const struct {
        const char* event;
        const char* call; // empty: the event is not the view base's
    } cases[] = {{"OnClick", "OnSelect(A)"},
                 {"OnDoubleClick", "OnActivate(A)"},
                 {"OnMoveOver", "OnMoveOver(A)"},
                 {"OnRightClick", "OnContext(A)"},
                 {"OnSelect", ""},
                 {nullptr, ""}};
    for (const auto& c : cases) {
        controller->calls.clear();
        HRESULT hr = view->Replay(c.event, OruBaseUnknown_var(view->A()));
        // A null name cannot be streamed into the failure message, hence the substitute text.
        const char* name = c.event ? c.event : "null";
        if (*c.call) {
            EXPECT_EQ(hr, S_OK) << name;
            EXPECT_EQ(controller->calls, std::vector<std::string>{c.call}) << name;
        } else {
            EXPECT_EQ(hr, E_FAIL) << name;
            EXPECT_TRUE(controller->calls.empty()) << name;
        }
    }
    // Without a controller the events are still the view's: nothing to call, no failure.
    view->SetController(OruIViewController_var());
    EXPECT_EQ(view->Replay("OnClick", OruBaseUnknown_var(view->A())), S_OK);
}

TEST_F(ViewBase, AViewsOwnReplayHandlersAddToTheStandardOnesOrReplaceThem) {
    ProbeView* view = MakeView();
    auto controller = Controller(view);
    std::vector<std::string> own;
    OruReplayDispatch dispatch = OruReplayDispatch::Standard(*view);
    // A new name adds a handler; a name already in the table replaces the standard one. "OnClick"
    // therefore comes out as OnActivate, while "OnRightClick" keeps its standard handling.
    dispatch.On("OnSort", [&](const OruBaseUnknown_var&) { own.push_back("sort"); })
        .On("OnClick", OruReplayDispatch::Activate(*view));
    const OruBaseUnknown_var a(view->A());
    EXPECT_EQ(dispatch.Run("OnSort", a), S_OK);
    EXPECT_EQ(dispatch.Run("OnClick", a), S_OK);
    EXPECT_EQ(dispatch.Run("OnRightClick", a), S_OK);
    EXPECT_EQ(dispatch.Run("OnDance", a), E_FAIL);
    EXPECT_EQ(own, std::vector<std::string>{"sort"});
    EXPECT_EQ(controller->calls, (std::vector<std::string>{"OnActivate(A)", "OnContext(A)"}));
}

// The old format: count, then (event, id) pairs; entries beyond the 255/1063-byte buffers are
// refused.
TEST_F(ViewBase, OldFormatRecordsReplayAndOverlongEntriesAreRefused) {
    ProbeView* view = MakeView();
    auto controller = Controller(view);
    OruMarshal m;
    // Four pairs: a good one, an event of 300 characters against a limit of 255, an id of 2000
    // against 1063, and a good one. The last shows that a refused entry is skipped whole and the
    // reading stays in step.
    m.PutInt(4);
    m.PutString("OnClick");
    m.PutString("A");
    m.PutString(std::string(300, 'e').c_str()); // event too long
    m.PutString("A");
    m.PutString("OnDoubleClick");
    m.PutString(std::string(2000, 'i').c_str()); // id too long
    m.PutString("OnRightClick");
    m.PutString("A");
    auto mine =
        OruAdopt(new OruNotificationRecord(OruViewBase::GetRecordNotification()->GetName()));
    auto other = OruAdopt(new OruNotificationRecord("SomethingElse"));
    // A record of another name gives 4 and must leave the data unread, since the same marshal is
    // replayed from its start just below.
    EXPECT_EQ(view->RestoreState(other.Get(), m), 4);
    testing::internal::CaptureStdout();
    // The answer for the view's own record is 3, whether entries were refused, there were none, or
    // the data ends early.
    EXPECT_EQ(view->RestoreState(mine.Get(), m), 3);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(controller->calls, (std::vector<std::string>{"OnSelect(A)", "OnContext(A)"}));
    EXPECT_NE(out.find("too long"), std::string::npos);

    OruMarshal empty;
    empty.PutInt(0);
    EXPECT_EQ(view->RestoreState(mine.Get(), empty), 3);
    OruMarshal truncated; // claims 5 entries, holds half of one
    truncated.PutInt(5);
    truncated.PutString("OnClick");
    EXPECT_EQ(view->RestoreState(mine.Get(), truncated), 3);
    // Still the two calls from the first replay: the half entry must not be run with a missing id.
    EXPECT_EQ(controller->calls.size(), 2u);
}

TEST_F(ViewBase, TheStablePointerIsTheObjectsIdentity) {
    ProbeView* view = MakeView();
    auto controller = Controller(view);
    EXPECT_EQ(OruViewBase::GetStablePointer(nullptr), nullptr);
    OruIViewController_var asInterface = view->GetController();
    // A pointer to an interface may differ from the object's own address; the stable pointer must
    // lead from one to the other.
    EXPECT_EQ(OruViewBase::GetStablePointer(asInterface.Get()), controller.Get());
    EXPECT_EQ(controller->GetRefCount(), 3u); // ours, the view's, the handle's: none leaked
}

// Leaf-size adaptation ---------------------------------------------------------------------------

class LeafView : public ProbeView, private OruViewBase::LeafSizeTarget {
public:
    LeafView(OruCommand* father) : ProbeView(father, "Leaf") { SetStyle(StyleLeafSizeAdaptation); }
    int leafSize = 0;
    bool fits = true;
    int dimensionUpdates = 0;

private:
    // The base is private, so the conversion to the target works only inside this class; this
    // override is how the view base gets at it.
    OruViewBase::LeafSizeTarget* GetLeafSizeTarget() override { return this; }
    int GetLeafSize() const override { return leafSize; }
    void SetLeafSize(int c) override { leafSize = c; }
    // The answer is set by the test, not measured, so overflow can be combined freely with any
    // width.
    bool ContentFits() const override { return fits; }
    void UpdateDimensions() override { ++dimensionUpdates; }
};

TEST_F(ViewBase, TheLeafSizeFollowsWidthAndOverflow) {
    auto* view = new LeafView(root);
    struct Step {
        int width;
        bool fits;
        int expected;
    };
    // The steps form one chain: each starts from the width, fit and leaf size the previous one
    // left, so they cannot be reordered. The two at width 250 differ only in the fit, which alone
    // takes the size from 51 to 50.
    const Step steps[] = {
        {200, true, 51}, // first sizing: 50, previous state "fits", fits again: +1
        {300, true,
         52}, // wider while fitting (previous true after a fit? no: lastOverflow false) -> +1
        {250, true, 51},  // narrower while fitting: -1
        {250, false, 50}, // overflows after a fit: back to 50
        {260, false, 51}, // overflowing and wider: +1
        {240, false, 50}, // overflowing and narrower: -1
        {240, true, 51},  // fits after an overflow: +1
    };
    for (const Step& s : steps) {
        // Set before the resize, because SetPosition is what asks whether the content fits.
        view->fits = s.fits;
        view->SetPosition(0, 0, s.width, 100);
        EXPECT_EQ(view->leafSize, s.expected) << "width " << s.width;
    }
    // One update of the dimensions for each of the seven steps.
    EXPECT_EQ(view->dimensionUpdates, 7);
    view->leafSize = 8;
    view->fits = true;
    view->SetPosition(0, 0, 100, 100); // narrower while fitting, but never below 8
    EXPECT_EQ(view->leafSize, 8);
    view->SetStyle(0);
    // Wider while fitting would give 9 with the style on; without it the size stays at 8.
    view->SetPosition(0, 0, 500, 100);
    EXPECT_EQ(view->leafSize, 8);
}

} // namespace
