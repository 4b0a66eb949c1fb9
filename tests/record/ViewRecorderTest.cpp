// The view recorder: entries with stable ids and tokens for machine-specific values, replay onto
// the same views, levels of older records, and the checks made at capture and at replay.
#include "OruViewBase.h"
#include "OruViewRecorder.h"

#include "OruCheck.h"
#include "OruDialogJournal.h"
#include "OruRecord.h"
#include "OruRecordFile.h"
#include "OruTestFiles.h"
#include "OruTestObjects.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

// A view whose objects are named by their record ids, created on demand at replay.
class NamedObjectsView : public OruViewBase {
    ORU_DECLARE_CLASS(NamedObjectsView)
public:
    using OruViewBase::OruViewBase;
    // The name "-" becomes an empty id, which GetReplayObject turns back into a null object, so
    // the two methods must agree on what an empty id means.
    OruUnicodeString GetRecordId(const OruBaseUnknown_var& object) override {
        return OruUnicodeString(
            OruTestName(object.Get()) == "-" ? "" : OruTestName(object.Get()).c_str());
    }
    // The id "gone" plays an object that could be recorded but cannot be found at replay. Other
    // ids give a new object with the same name, so a replayed object matches the captured one by
    // name and not by address.
    OruBaseUnknown_var GetReplayObject(const OruUnicodeString& id) override {
        if (id.IsEmpty() || id.ToUTF8() == "gone")
            return OruBaseUnknown_var();
        return OruAdopt<OruBaseUnknown>(new OruTestObject(id.ToUTF8().c_str()));
    }
};

ORU_IMPLEMENT_CLASS(NamedObjectsView, OruViewBase, "OruTests");

class ViewRecorder : public OruCommandTest {
protected:
    // The controller goes to the view and also into controllers, which keeps its call log readable
    // by the test. Controllers are stored in the order of the MakeView calls, so ControllerOf(0)
    // belongs to the first view made.
    NamedObjectsView* MakeView(const char* name) {
        auto* view = new NamedObjectsView(root, name);
        auto c = OruAdopt(new OruRecordingController);
        view->SetController(OruIViewController_var(c.Get()));
        controllers.push_back(c);
        return view;
    }
    OruRecordingController* ControllerOf(int i) {
        // The index is not checked: i must be below the number of views made through MakeView.
        return controllers[static_cast<size_t>(i)].Get();
    }
    static OruBaseUnknown_var Object(const char* name) {
        return OruAdopt<OruBaseUnknown>(new OruTestObject(name));
    }
    // The id item of the recorder's entry i.
    static std::string RecordedId(size_t i) {
        // Item 3 comes after a number, the command path and the event name, the same order in
        // which the level-2 test builds its entry by hand. A missing entry makes at() throw, which
        // fails the test.
        const auto& items = OruRecord::GetMain()->GetEntries().at(i).marshal.Items();
        return items.at(3).bytes.c_str();
    }
    void ReplayAll() {
        // ReplayNext must keep returning true after an entry that could not be replayed, or the
        // entries behind it would never run; the missing-command test depends on this.
        while (OruRecord::GetMain()->ReplayNext()) {
        }
    }
    std::vector<OruVar<OruRecordingController>> controllers;
};

TEST_F(ViewRecorder, MachineValuesAreRecordedAsTokens) {
    NamedObjectsView* view = MakeView("Files");
    OruRecord::GetMain()->StartCapture();
    // The directory at the front of this id is replaced by a token and "/part.txt" stays as it is.
    // The next id shares only the tail "odt/part.txt", so it is recorded unchanged.
    view->Record("OnClick", Object("/tmp/oru-capture-machine/odt/part.txt"));
    view->Record("OnClick", Object("elsewhere/odt/part.txt"));
    EXPECT_EQ(RecordedId(0), "$[Wek_ODT_TMP$[/part.txt");
    EXPECT_EQ(RecordedId(1), "elsewhere/odt/part.txt");
    int level = 0;
    EXPECT_EQ(OruRecord::GetMain()->GetSoftwareRecordLevel("OruViewRecordLevel", level), S_OK);
    EXPECT_EQ(level, 4);
}

// Run by the test below in a child process that plays the other machine.
TEST_F(ViewRecorder, ChildReplaysARecordFile) {
    // The parent test passes the record's path in this variable. In an ordinary run it is unset
    // and the test skips itself.
    const char* file = std::getenv("ORU_TEST_REPLAY_FILE");
    if (!file)
        GTEST_SKIP() << "run by MachineValuesAreRestoredWithTheReplayingMachinesValues";
    ASSERT_EQ(OruRecord::GetMain()->StartReplayFromFile(file), S_OK);
    MakeView("Files"); // made while replaying, as a replaying program makes its views
    ReplayAll();
    // Standard output is the only way back to the parent, which searches it for these "call"
    // lines.
    for (auto& call : ControllerOf(0)->calls)
        std::printf("call %s\n", call.c_str());
}

TEST_F(ViewRecorder, MachineValuesAreRestoredWithTheReplayingMachinesValues) {
    OruTestTempDir dir;
    const std::string file = dir / "tokens.orurecord";
    NamedObjectsView* view = MakeView("Files");
    ASSERT_EQ(OruRecord::GetMain()->StartCaptureToFile(file.c_str()), S_OK);
    view->Record("OnClick", Object("/tmp/oru-capture-machine/odt/part.txt"));
    // The capture ends here, before the child process opens the same file.
    OruRecord::GetMain()->Stop();

    // Starting from -1 keeps a status that was never set from passing for success.
    int status = -1;
    // The child gets its own value for Wek_ODT_TMP, so a path restored with this process's value
    // would show. The quotes keep a file path with spaces in one piece. The test name is plain
    // text and must follow any renaming of the child test.
    const std::string out =
        OruTestRunSelf("ORU_TEST_REPLAY_FILE='" + file + "' Wek_ODT_TMP=/home/replayer/odt",
                       "ViewRecorder.ChildReplaysARecordFile", status);
    EXPECT_EQ(status, 0) << out;
    // A skipped test also exits with 0, so this line is what proves that the replay took place.
    EXPECT_NE(out.find("call OnSelect(/home/replayer/odt/part.txt)"), std::string::npos) << out;
}

TEST_F(ViewRecorder, ALevelTwoRecordReplaysWithoutSubstitutionsOrViewerPath) {
    MakeView("Old");
    OruRecord::Entry entry;
    entry.commandPath = "OruApplication/OruViewRecorder";
    entry.notification = OruOruViewRecorderRecordNotification::ClassName();
    // Items are read back by position, so the order of these calls is part of the record format.
    entry.marshal.PutInt(1);
    entry.marshal.PutString("OruApplication/TestRoot/Old");
    entry.marshal.PutString("OnClick");
    entry.marshal.PutString("$[Wek_ODT_TMP$[/kept"); // a level-2 id is the view's own string
    OruRecord::Entry second = entry;                 // no viewer path follows at this level
    // The level travels beside the entries, and it is what tells the recorder to leave the token
    // text alone and to expect no viewer path.
    OruRecord::GetMain()->StartReplay({entry, second}, {{"OruViewRecordLevel", 2}});
    EXPECT_EQ(OruViewRecorder::Get()->GetRecordLevel(), 2);
    ReplayAll();
    EXPECT_EQ(ControllerOf(0)->calls, (std::vector<std::string>{"OnSelect($[Wek_ODT_TMP$[/kept)",
                                                                "OnSelect($[Wek_ODT_TMP$[/kept)"}));
}

TEST_F(ViewRecorder, TwoViewsWithOnePathClicksAreRefusedAndMovesWarned) {
    MakeView("Twin");
    NamedObjectsView* second = MakeView("Twin"); // its path resolves to the first
    OruRecord::GetMain()->StartCapture();
    // FindLast searches whatever the journal holds, so older entries are removed first. The failed
    // check count is not reset, so it is compared with its value from before the click.
    OruDialogJournal::Get().Clear();
    const int checks = OruGetFailedCheckCount();

    // The refused click fails a check on purpose; its output is captured and dropped to keep it
    // out of the test log.
    testing::internal::CaptureStderr();
    second->Record("OnClick", Object("A"));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(OruRecord::GetMain()->GetEntries().empty());
    const OruDialogJournal::Entry* error =
        OruDialogJournal::Get().FindLast("notify", "OruViewRecordError");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->title.ToUTF8(), "OruView Record Error");
    EXPECT_NE(
        error->text.ToUTF8().find("Problem with OruApplication/TestRoot/Twin command path.\n"
                                  "Unable to retrieve Command from its path.\n"
                                  "Please check that your command path is unique.\n"
                                  "Problem occured on NamedObjectsView class for OnClick event "
                                  "and for A object.\n"),
        std::string::npos)
        << error->text.ToUTF8();
    EXPECT_EQ(OruGetFailedCheckCount(), checks + 1);

    testing::internal::CaptureStdout();
    // Unlike the click, a move over the view is still recorded: the click left the record empty,
    // and the single entry counted at the end is this one.
    second->Record("OnMoveOver", Object("B"));
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Problem with OruApplication/TestRoot/Twin command path."),
              std::string::npos);
    const OruDialogJournal::Entry* info =
        OruDialogJournal::Get().FindLast("notify", "OruViewRecordInfo");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->title.ToUTF8(), "OruView Record Information");
    EXPECT_NE(info->text.ToUTF8().find("Warning, no action can be recorded on this object.\n"),
              std::string::npos);
    EXPECT_EQ(OruRecord::GetMain()->GetEntries().size(), 1u);
}

TEST_F(ViewRecorder, AMissingCommandIsReportedAndTheNextEntryReplays) {
    NamedObjectsView* view = MakeView("Here");
    OruRecord::GetMain()->StartCapture();
    auto* doomed = MakeView("Gone");
    doomed->Record("OnClick", Object("lost"));
    view->Record("OnDoubleClick", Object("kept"));
    view->Record("OnClick", Object("gone")); // its object no longer exists at replay
    // These are copies taken before the replay starts, so they do not depend on what the recorder
    // does with its own lists.
    auto entries = OruRecord::GetMain()->GetEntries();
    auto levels = OruRecord::GetMain()->GetSoftwareRecordLevels();
    // Destruction is only requested here and carried out by RunPending. Without that second call
    // the view could still be found by its path and the first entry would not fail.
    doomed->RequestDelayedDestruction();
    OruApplication::Get().RunPending();

    OruRecord::GetMain()->StartReplay(entries, levels);
    testing::internal::CaptureStdout();
    ReplayAll();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(
        out.find("## OruView Record ERROR : Command [OruApplication/TestRoot/Gone] not found\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("## OruView Record WARNING : Object [gone] not found in event [OnClick]"),
              std::string::npos)
        << out;
    // Three entries give one call: the first has no view, the third has no object, and the double
    // click between them arrives as OnActivate. Index 0 is the view "Here", made first.
    EXPECT_EQ(ControllerOf(0)->calls, std::vector<std::string>{"OnActivate(kept)"});
}

TEST_F(ViewRecorder, AViewWithoutACommandPathRecordsNothing) {
    // With no father and an empty name the view has no path to record. It is made without
    // MakeView, so it gets no controller from the fixture.
    auto* loose = new NamedObjectsView(nullptr, "");
    OruRecord::GetMain()->StartCapture();
    testing::internal::CaptureStdout();
    loose->Record("OnClick", Object("A"));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(OruRecord::GetMain()->GetEntries().empty());
    EXPECT_NE(out.find("## OruView Record WARNING : "), std::string::npos);
    loose->RequestDelayedDestruction();
}

} // namespace
