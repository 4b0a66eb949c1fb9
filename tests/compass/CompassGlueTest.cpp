// The glue around the compass: the default filter from the factory, the compass over a list, the
// frame's interface OruIAfrPLMCompass, and the player operations the frame reaches through it.
#include "OruCompassFixture.h"

#include "OruAfrCompassModel.h"
#include "OruAfrPLMCompassServices.h"
#include "OruApplication.h"
#include "OruBaseUnknown_WR.h"
#include "OruCompassRowFilter.h"
#include "OruCompassSampleFilter.h"
#include "OruCompassSampleModel.h"
#include "OruEnvironment.h"
#include "OruFindView.h"
#include "OruGalleryStage.h"
#include "OruHostCodes.h"
#include "OruIAfrPLMCompass.h"
#include "OruIAfrVIDCompass.h"
#include "OruIPLMCompassTool.h"
#include "OruListView.h"
#include "OruPLMCompassFilterBase.h"
#include "OruPLMCompassFilterFactory.h"
#include "OruPLMCompassOnList.h"
#include "OruPLMCompassWidget.h"
#include "OruPLMCompassWidgetSlider.h"
#include "OruPixelImage.h"
#include "OruRecord.h"
#include "OruSampleListModel.h"
#include "OruTextOverlayOnList.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A filter class the environment can name instead of the frame's default.
class GlueTestFilter : public OruPLMCompassFilterBase {
    // The factory test refers to this class only by its name, as the value of the environment
    // variable. The name given to the macros must therefore match the string in that test's table.
    ORU_DECLARE_CLASS(GlueTestFilter)
};
ORU_IMPLEMENT_CLASS(GlueTestFilter, OruPLMCompassFilterBase, "OruTests");
ORU_DECLARE_COMPONENT(GlueTestFilter);

// Shared base of the glue tests. The recorder, the "OruPLMCompass" environment variable and the
// class-wide grey flag belong to the whole process, so whatever a test does to them is undone in
// TearDown and not left for the next test.
class CompassGlue : public OruCompassFixture {
protected:
    // Runs even when an ASSERT has left the test early, so the resets stand here and not at the
    // end of each test. The fixture's own TearDown comes last.
    void TearDown() override {
        OruRecord::GetMain()->Stop();
        ::unsetenv("OruPLMCompass");
        OruPLMCompass::SetCompassGrey(false);
        OruCompassFixture::TearDown();
    }
    // Looks a widget up by name and reports a missing one under that name. It uses EXPECT because
    // googletest's ASSERT macros work only in functions returning void.
    OruPLMCompassWidget* Widget(OruPLMCompass* compass, const char* name) {
        OruPLMCompassWidget* widget = compass->FindWidget(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A compass bound to the sample filter, which is also a player.
    OruPLMCompass* MakePlayingCompass(int style = 0) {
        OruPLMCompass* compass = MakeCompass(style);
        // The filter must exist before the model that wraps it. Both are kept in fixture members,
        // so a test can compare the compass's bound model with its own and build further models on
        // the same filter.
        filter = OruAdopt(new OruCompassSampleFilter);
        model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
        compass->SetModel(model.Get());
        return compass;
    }
    OruVar<OruCompassSampleFilter> filter;
    OruVar<OruCompassSampleModel> model;
};

// Filter factory -------------------------------------------------------------------------------

TEST_F(CompassGlue, TheFactoryMakesTheFramesFilterUnlessAnOldRecordReplays) {
    // One row per situation in which a filter is asked for. A replay gets a filter only when its
    // record holds level 1: a missing level and a level of 0 both count as old, and an old record
    // wins even over a class named in the environment.
    struct Case {
        const char* what;
        OruRecord::Mode mode;
        int level; // recorded "PLMCompass" level at replay; -1: none
        const char* env;
        const char* madeClass; // null: no filter
    } cases[] = {
        {"no record", OruRecord::Off, -1, nullptr, "OruPLMCompassFilterBase"},
        {"capture", OruRecord::Capture, -1, nullptr, "OruPLMCompassFilterBase"},
        {"replay of a record without the level", OruRecord::Replay, -1, nullptr, nullptr},
        {"replay of an old record", OruRecord::Replay, 0, nullptr, nullptr},
        {"replay of a new record", OruRecord::Replay, 1, nullptr, "OruPLMCompassFilterBase"},
        {"the environment's class", OruRecord::Off, -1, "GlueTestFilter", "GlueTestFilter"},
        {"an unknown class", OruRecord::Off, -1, "NoSuchFilter", nullptr},
        {"old record beats the environment", OruRecord::Replay, 0, "GlueTestFilter", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row sets or clears the variable, so its result does not depend on the row before
        // it.
        if (c.env)
            ::setenv("OruPLMCompass", c.env, 1);
        else
            ::unsetenv("OruPLMCompass");
        OruRecord* record = OruRecord::GetMain();
        if (c.mode == OruRecord::Capture)
            record->StartCapture();
        if (c.mode == OruRecord::Replay) {
            std::map<std::string, int> levels;
            // The key is left out for -1 and not stored as a number, so "without the level" and
            // "level 0" are two distinct inputs to the factory.
            if (c.level >= 0)
                levels["PLMCompass"] = c.level;
            record->StartReplay({}, levels);
        }
        OruBaseUnknown_var made = OruPLMCompassFilterFactory::CreateFilter();
        if (c.madeClass) {
            ASSERT_TRUE(made);
            EXPECT_STREQ(made->IsA(), c.madeClass);
            // The caller's variable must hold the only reference. A higher count would mean that
            // the factory kept or leaked one.
            EXPECT_EQ(made->GetRefCount(), 1u);
        } else {
            EXPECT_FALSE(made);
        }
        // After a filter is made during a capture, the record must state level 1. That is the
        // level with which the "new record" row gets its filter, so a capture made now replays
        // with the filter present.
        if (c.mode == OruRecord::Capture) {
            int level = 0;
            EXPECT_EQ(record->GetSoftwareRecordLevel("PLMCompass", level), S_OK);
            EXPECT_EQ(level, 1);
        }
        // Ends the capture or replay before the next row. If an ASSERT leaves the loop first,
        // TearDown does it.
        record->Stop();
    }
}

TEST_F(CompassGlue, DuringAnOldRecordsReplayTheCompassLabelsNothing) {
    // The replay needs to last only while the factory is called. The model is built on the empty
    // result, and the rest of the test runs with the recorder stopped.
    OruRecord::GetMain()->StartReplay({}, {{"PLMCompass", 0}});
    auto compassModel =
        OruAdopt(new OruCompassSampleModel(OruPLMCompassFilterFactory::CreateFilter()));
    OruRecord::GetMain()->Stop();
    OruPLMCompass* compass = MakeCompass();
    compass->SetModel(compassModel.Get());
    // North with the simulation on is a mode that would ask for labels, so the empty result below
    // comes from the missing filter and not from an idle mode.
    compass->SetMode(OruPLMCompassMode(OruPLMCompassMode::North, true));
    Redraw();
    OruListValOruBaseUnknown_var objects;
    compassModel->GetObjects(objects);
    // Checked at both ends: the model offers no objects, and the overlay that was just redrawn
    // holds no items.
    EXPECT_TRUE(objects.IsEmpty());
    EXPECT_EQ(compass->GetTextOverlay()->GetItems().Size(), 0);
}

// The frame's default filter labels the selected objects that can label themselves.
TEST_F(CompassGlue, TheDefaultFilterLabelsTheSelectedLabelObjects) {
    auto filterObject = OruPLMCompassFilterFactory::CreateFilter();
    // Building the interface variable from the plain object asks it for that interface; the
    // variable is empty if the object does not answer to it.
    OruIPLMCompassFilter2_var base(filterObject.Get());
    ASSERT_TRUE(base);
    auto box = OruCompassSampleFilter::MakeBoxes()[0];
    // Selected beside the box to show that the filter leaves out an object that cannot label
    // itself: two objects are selected, yet at most one is labelled.
    auto plain = OruAdopt(new OruTestObject("plain"));
    OruListPtrOruPathElement selection;
    auto boxPath = OruAdopt(new OruPathElement(box.Get()));
    auto plainPath = OruAdopt(new OruPathElement(plain.Get()));
    selection.Append(boxPath.Get());
    selection.Append(plainPath.Get());
    // With no quadrant and no simulation nothing is labelled. Either one alone, the simulation or
    // the South quadrant, is enough to label the box.
    for (auto [mode, labelled] :
         {std::pair{OruPLMCompassMode(0, false), 0}, std::pair{OruPLMCompassMode(0, true), 1},
          std::pair{OruPLMCompassMode(OruPLMCompassMode::South, false), 1}}) {
        OruListValOruBaseUnknown_var objects, legend;
        OruListValOruString properties;
        base->Fill(mode, selection, objects, properties, legend);
        ASSERT_EQ(objects.Size(), labelled);
        // Properties run parallel to objects: entry i names the property that labels object i.
        EXPECT_EQ(properties.Size(), labelled);
        EXPECT_TRUE(legend.IsEmpty());
        if (labelled) {
            // These lists count from 1. The filter hands back the object's identity pointer, so
            // the comparison is with GetIdentity() and not with the box pointer itself.
            EXPECT_EQ(objects[1].Get(), box->GetIdentity());
            EXPECT_EQ(properties[1], OruString("Name"));
        }
    }
}

// Compass over a list ------------------------------------------------------------------------

TEST_F(CompassGlue, ACompassOverAListLabelsTheRowsBesideTheList) {
    MakeViewer(800, 600);
    auto rows = OruAdopt(new OruSampleListModel(200));
    auto* list = new OruListView(viewer, "Parts", 2);
    OruIColumnModel_var columns;
    list->GetColumnModel(columns);
    OruSampleListModel::AddColumnsTo(columns.Get());
    list->SetModel(OruIViewModel_var(rows.Get()));
    list->SetPosition(0, 0, 800, 600);
    // The list has 200 rows, so 400 is out of range on purpose and must be dropped without
    // disturbing the other three.
    auto rowFilter = OruAdopt(new OruCompassRowFilter(rows.Get(), {2, 5, 9, 400}));
    auto rowModel = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(rowFilter.Get())));
    auto* compass = new OruPLMCompassOnList(list, "ListCompass");
    EXPECT_EQ(compass->GetViewer(), viewer);
    EXPECT_EQ(compass->GetListView(), list);
    compass->SetModel(rowModel.Get());
    // The compass over a list must create the list-aware overlay. A plain overlay would make the
    // cast give null.
    auto* labels = dynamic_cast<OruTextOverlayOnList*>(compass->GetTextOverlay());
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->GetListView(), list);
    // The overlay covers the same rectangle as the list, so a row's position and a label's anchor
    // can be compared below without converting coordinates.
    labels->SetPosition(0, 0, 800, 600);
    compass->SetMode(OruPLMCompassMode(0, true)); // the simulation labels every row
    Redraw();
    // Rows 2, 5 and 9 are labelled beside their rows; row 400 does not exist.
    const OruListPtrOruTextOverlayViewItem& items = labels->GetItems();
    ASSERT_EQ(items.Size(), 3);
    for (int i = 1; i <= items.Size(); ++i) {
        EXPECT_EQ(items[i]->placement, OruTextOverlayViewItem::Right) << i;
        // Goes back from the label to its row through the leaf of the item's path, so the check
        // does not depend on the order of the items.
        const int row = list->GetItemRow(OruBaseUnknown_var(items[i]->path->GetLeaf()));
        float x, y, w, h;
        ASSERT_EQ(list->GetRowPosition(row, x, y, w, h), S_OK);
        // The label is anchored at the middle of its row's height: a row at y = 40 with h = 20
        // would give 50.
        EXPECT_FLOAT_EQ(items[i]->anchorY, y + h / 2) << i;
    }
    // North labels the first of every four: row 2 alone.
    compass->SetMode(OruPLMCompassMode(OruPLMCompassMode::North, false));
    Redraw();
    // The share is counted by position among the chosen rows, not by row number: of 2, 5 and 9
    // only the first is taken, since the next would be the fifth chosen row.
    EXPECT_EQ(labels->GetItems().Size(), 1);
}

TEST_F(CompassGlue, ACompassOverNoListHasNoViewerAndAGoneListLeavesItsLabelsWithout) {
    // With no list there is nothing to take a viewer from, so the compass also creates no overlay.
    auto* orphan = new OruPLMCompassOnList(nullptr, "Orphan");
    EXPECT_EQ(orphan->GetViewer(), nullptr);
    EXPECT_EQ(orphan->GetTextOverlay(), nullptr);
    orphan->RequestDelayedDestruction();

    MakeViewer(400, 300);
    auto* list = new OruListView(viewer, "Parts", 2);
    auto* compass = new OruPLMCompassOnList(list, "ListCompass");
    list->RequestDelayedDestruction();
    // RequestDelayedDestruction only queues the work; the list is really gone once the pending
    // work has run. The compass and its overlay outlive it, and both must then answer null for the
    // list.
    OruApplication::Get().RunPending();
    EXPECT_EQ(compass->GetListView(), nullptr);
    auto* labels = dynamic_cast<OruTextOverlayOnList*>(compass->GetTextOverlay());
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->GetListView(), nullptr);
    Redraw(); // nothing to place, nothing to fault
}

// The frame's interface ------------------------------------------------------------------------

TEST_F(CompassGlue, EveryKindOfCompassAnswersTheFramesInterface) {
    MakeViewer(640, 480);
    auto* list = new OruListView(viewer, "Parts", 2);
    for (OruPLMCompass* compass :
         {MakeCompass(), static_cast<OruPLMCompass*>(new OruPLMCompassOnList(list, "OnList"))}) {
        // The variable asks the compass for the frame's interface. Equal identities then show that
        // the interface speaks for this very compass and not for another object.
        OruIAfrPLMCompass_var frame(compass);
        ASSERT_TRUE(frame) << compass->IsA();
        EXPECT_EQ(frame->GetIdentity(), compass->GetIdentity());
        EXPECT_EQ(frame->GetViewer(), viewer);
    }
    // The tool interface is declared for applications by its published identifier.
    EXPECT_EQ(OruIPLMCompassTool::ClassId(),
              OruGUID::FromString("392174A5-273D-4507-B865-21AAB20402FB"));
    // Lookup by name must give the same meta object as the static accessor, so this compares
    // pointers.
    EXPECT_EQ(OruMetaClass::FindByName("OruIPLMCompassTool"), OruIPLMCompassTool::MetaObject());
}

TEST_F(CompassGlue, TheFramesSlotsReachTheCompass) {
    // One long walk through the interface in which later blocks build on earlier ones: the
    // anchored model, the position and the bound model carry over, so moving a block can change
    // what the next one sees.
    OruPLMCompass* compass = MakePlayingCompass();
    OruIAfrPLMCompass_var frame(compass);
    ASSERT_TRUE(frame);

    // Modes, and the mode change callbacks until removed.
    int changes = 0;
    // The callback counts into a local variable captured by reference. The returned id is what
    // removes it again.
    int id = frame->AddModeChangeNotificationCB(
        [&changes](OruCommand*, OruCommand*, OruNotification*, void*) { return ++changes, 0; },
        nullptr);
    EXPECT_EQ(frame->SetMode(OruPLMCompassMode(OruPLMCompassMode::East, true)), S_OK);
    EXPECT_EQ(compass->GetMode(), OruPLMCompassMode(OruPLMCompassMode::East, true));
    EXPECT_EQ(frame->GetMode(), compass->GetMode());
    EXPECT_EQ(frame->SetModeBis(OruPLMCompassMode(OruPLMCompassMode::South, false)), S_OK);
    EXPECT_EQ(compass->GetMode(), OruPLMCompassMode(OruPLMCompassMode::South, false));
    // One notification for each of the two calls: SetModeBis notifies just as SetMode does.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(frame->RemoveModeChangeNotificationCB(id), S_OK);
    frame->SetMode(OruPLMCompassMode(0, false));
    // The mode did change again, from South to none, but the count stays at 2 because the callback
    // was removed.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(model->GetMode(), OruPLMCompassMode(0, false)); // the model follows

    // Visibility of the compass, its toolbar and its player.
    frame->SetCompassVisibility(0);
    EXPECT_EQ(compass->GetVisibility(), 0);
    EXPECT_EQ(frame->GetCompassVisibility(), 0);
    frame->SetCompassVisibility(1);
    frame->SetToolbarVisibility(1);
    EXPECT_EQ(compass->GetToolbarVisibility(), 1);
    EXPECT_EQ(frame->GetToolbarVisibility(), 1);
    frame->SetPlayerVisibility(1);
    EXPECT_EQ(compass->GetPlayerVisibility(), 1);
    EXPECT_EQ(frame->GetPlayerVisibility(), 1);
    // Showing the player brings up the pause button.
    EXPECT_EQ(Widget(compass, "PlayerPause")->GetVisibility(), 1);
    // The west design mode, and the toolbar brought in with it.
    OruPLMCompassWidget* design = Widget(compass, "ModeWestDesign");
    EXPECT_EQ(frame->SetModeDesign(OruPLMCompassMode(OruPLMCompassMode::WestDesign, false)), S_OK);
    EXPECT_EQ(design->GetState(), OruPLMCompassWidget::Active);
    frame->SetModeDesign(OruPLMCompassMode(0, false));
    // The toolbar is still visible here while the design widget is back to Normal. Visibility
    // alone therefore does not activate the west design, which MakeToolbarVisible below does in
    // addition to showing the toolbar.
    EXPECT_EQ(design->GetState(), OruPLMCompassWidget::Normal);
    frame->SetToolbarVisibility(0);
    EXPECT_EQ(frame->MakeToolbarVisible(), S_OK);
    EXPECT_EQ(compass->GetToolbarVisibility(), 1);
    EXPECT_EQ(design->GetState(), OruPLMCompassWidget::Active);

    // Grey: this compass's own, then every compass's.
    frame->SetThisCompassGrey(true);
    // IsCompassGrey answers 1 for either cause: this compass's own flag or the class-wide one set
    // further down.
    EXPECT_EQ(frame->IsCompassGrey(), 1);
    frame->SetThisCompassGrey(false);
    EXPECT_EQ(frame->IsCompassGrey(), 0);
    frame->SetCompassGrey(true);
    EXPECT_TRUE(OruPLMCompass::_isGreyed);
    EXPECT_EQ(frame->IsCompassGrey(), 1);
    // The class-wide flag is static and would grey the compasses of later tests too.
    frame->SetCompassGrey(false);

    // Position and the anchor.
    auto anchored = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    compass->SetModelAnchored(anchored.Get());
    frame->SetPosition(OruPLMCompass::Anchored);
    EXPECT_EQ(compass->GetCompassPosition(), OruPLMCompass::Anchored);
    // The bound model follows the position: at Anchored it is the anchored model, at Standard the
    // ordinary one. The check on the bound model further down relies on UnsetAnchor having gone
    // back to Standard.
    EXPECT_EQ(compass->GetBoundModel(), anchored.Get());
    EXPECT_EQ(frame->SetAnchor(OruRepPath(), OruMathPointf(1, 2, 3)), S_OK);
    EXPECT_EQ(frame->UnsetAnchor(), S_OK); // back to the standard place
    EXPECT_EQ(compass->GetCompassPosition(), OruPLMCompass::Standard);

    // Attachments.
    auto user = OruAdopt(new OruTestObject("user"));
    EXPECT_EQ(frame->Attach(user.Get()), S_OK);
    // The lookup is static and starts from the attached object, so it needs no compass in hand.
    EXPECT_EQ(OruPLMCompass::GetAttachedCompass(user.Get()), compass);
    EXPECT_EQ(frame->Detach(user.Get()), S_OK);
    EXPECT_EQ(OruPLMCompass::GetAttachedCompass(user.Get()), nullptr);

    // What a drawn compass does not take or have.
    EXPECT_EQ(frame->CreateVIDCompass(root), E_FAIL);
    EXPECT_EQ(frame->SetModel(nullptr), E_FAIL);
    EXPECT_EQ(frame->SetModelAnchored(nullptr), E_FAIL);
    // A made-up non-null value that is never dereferenced. Finding null afterwards proves that the
    // failing call cleared its output.
    OruIAfrPLMCompassModel* frameModel = reinterpret_cast<OruIAfrPLMCompassModel*>(1);
    EXPECT_EQ(frame->GetCompassModel(frameModel), E_FAIL);
    EXPECT_EQ(frameModel, nullptr);
    EXPECT_EQ(frame->SetCompassModel(nullptr), E_FAIL);
    EXPECT_EQ(frame->SetCompassModelAnchored(nullptr), E_FAIL);
    // This setter and SetExtendedPlayer report success but store nothing, as the getters after
    // them show. The calls above them fail outright.
    EXPECT_EQ(frame->SetCompassWidget(root), S_OK);
    EXPECT_EQ(frame->GetCompassWidget(), nullptr);
    EXPECT_EQ(frame->SetExtendedPlayer(1), S_OK);
    EXPECT_EQ(frame->IsExtendedPlayer(), 0);
    EXPECT_EQ(compass->GetBoundModel(), model.Get()); // none of them touched the models
    // The frame's models, through its record service.
    OruAfrPLMCompassServices::SetRecordModelMaker(
        [this](OruBaseUnknown*, OruBaseUnknown*) -> OruBaseUnknown* {
            return new OruCompassSampleModel(OruBaseUnknown_var(filter.Get()));
        });
    auto selectionModel = OruAdopt(new OruAfrCompassModel(nullptr, filter.Get()));
    // The frame's model is not bound as it stands: the maker set above supplies the model that the
    // compass uses. The checks therefore ask only that the earlier model was replaced.
    EXPECT_EQ(frame->SetCompassModelAnchored(selectionModel.Get()), S_OK);
    EXPECT_NE(compass->GetAnchoredModel(), anchored.Get());
    EXPECT_EQ(frame->SetCompassModel(selectionModel.Get()), S_OK);
    EXPECT_NE(compass->GetBoundModel(), model.Get());
    // The maker is held statically and captures this fixture, so it must be removed before the
    // fixture goes away.
    OruAfrPLMCompassServices::SetRecordModelMaker(nullptr);

    // Reparenting, then the compass's end.
    auto* other = new OruVizViewer(root, "Other", 300, 200);
    EXPECT_EQ(frame->Reparent(other), S_OK);
    EXPECT_EQ(compass->GetFather(), other);
    EXPECT_EQ(frame->GetViewer(), other);
    // A weak reference watches the compass without keeping it alive, so it can show the moment the
    // compass is gone.
    OruBaseUnknown_WR alive(compass);
    // Gives up the test's own reference first. The destruction is then requested through a
    // temporary whose reference ends with that statement.
    frame = nullptr;
    OruIAfrPLMCompass_var(compass)->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    EXPECT_FALSE(alive.Get());
}

// Player ---------------------------------------------------------------------------------------

TEST_F(CompassGlue, SetPlayerMovesTheSliderAndSwapsPlayAndPause) {
    OruPLMCompass* compass = MakePlayingCompass();
    OruIAfrPLMCompass_var frame(compass);
    auto* slider = static_cast<OruPLMCompassWidgetSlider*>(Widget(compass, "PlayerSlider"));
    for (auto [position, showPlay] : {std::pair{0.25f, 1}, std::pair{0.75f, 0}}) {
        EXPECT_EQ(frame->SetPlayer(position, showPlay), S_OK);
        EXPECT_FLOAT_EQ(slider->GetValue(), position);
        EXPECT_EQ(Widget(compass, "PlayerPlay")->GetVisibility(), showPlay);
        // Exactly one of the two buttons shows: showPlay 1 gives play 1 and pause 0, showPlay 0
        // the reverse.
        EXPECT_EQ(Widget(compass, "PlayerPause")->GetVisibility(), 1 - showPlay);
        // Both start at -1, a value that neither pair uses, so a call that wrote nothing would be
        // noticed.
        float read = -1;
        int readPlay = -1;
        EXPECT_EQ(frame->GetPlayer(read, readPlay), S_OK);
        EXPECT_FLOAT_EQ(read, position);
        EXPECT_EQ(readPlay, showPlay);
    }
}

TEST_F(CompassGlue, SetPlayerStateSwapsTheButtonsOrChangesTheSimulation) {
    OruPLMCompass* compass = MakePlayingCompass();
    compass->SetMode(OruPLMCompassMode(OruPLMCompassMode::East, true)); // the player shows
    OruPLMCompassWidget* play = Widget(compass, "PlayerPlay");
    OruPLMCompassWidget* pause = Widget(compass, "PlayerPause");
    OruPLMCompassWidget* simulation = Widget(compass, "ModeSimulation");
    ASSERT_EQ(pause->GetVisibility(), 1);
    // State 2 shows play and rests the simulation widget; states 1 and 3 show pause and set that
    // widget to 2. The rows begin and end with state 2 so that the swap is seen in both
    // directions.
    struct Case {
        int state;
        int play, pause, simulation;
    } cases[] = {{2, 1, 0, 0}, {1, 0, 1, 2}, {3, 0, 1, 2}, {2, 1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(compass->SetPlayerState(c.state, false), S_OK);
        EXPECT_EQ(play->GetVisibility(), c.play) << c.state;
        EXPECT_EQ(pause->GetVisibility(), c.pause) << c.state;
        EXPECT_EQ(simulation->GetState(), c.simulation) << c.state;
    }
    // changeMode: the simulation follows the state, the quadrant stays.
    for (auto [state, simulated] :
         {std::pair{1, true}, std::pair{2, false}, std::pair{1, true}, std::pair{5, false}}) {
        // With true as the second argument the mode itself changes: state 1 turns the simulation
        // on, 2 and 5 turn it off, and East is kept throughout.
        compass->SetPlayerState(state, true);
        EXPECT_EQ(compass->GetMode(), OruPLMCompassMode(OruPLMCompassMode::East, simulated))
            << state;
    }
    // While neither button is shown, only the simulation widget follows.
    compass->SetPlayerVisibility(0);
    // The loop above ended with the simulation off, so the widget's state of 2 below can only come
    // from this call.
    compass->SetPlayerState(1, false);
    EXPECT_EQ(play->GetVisibility() + pause->GetVisibility(), 0);
    EXPECT_EQ(simulation->GetState(), 2);
}

TEST_F(CompassGlue, SetPlayerStateNeedsAPlayer) {
    // A compass without a model has no player behind it, unlike the one from MakePlayingCompass.
    OruPLMCompass* compass = MakeCompass();
    compass->SetPlayerVisibility(1); // neither player nor fetcher: pause shows
    OruPLMCompassMode before = compass->GetMode();
    // With a player, state 2 would swap pause for play, and state 1 with true would turn the
    // simulation on. Both calls must leave the buttons and the mode as they were.
    compass->SetPlayerState(2, false);
    compass->SetPlayerState(1, true);
    EXPECT_EQ(Widget(compass, "PlayerPlay")->GetVisibility(), 0);
    EXPECT_EQ(Widget(compass, "PlayerPause")->GetVisibility(), 1);
    EXPECT_EQ(compass->GetMode(), before);
}

TEST_F(CompassGlue, ThePlayerOnlyDesignHidesTheQuadrantsAndTakesItsImages) {
    UseScratchInstall();
    // The two images differ in size, so the width alone tells which one the compass has taken: 120
    // for the normal face, 90 for the player-only one.
    WriteImage("OruPLMCompass.png", 120, 120);
    WriteImage("OruPLMCompass_Play.png", 90, 60);
    OruPLMCompass* compass = MakePlayingCompass();
    Redraw();
    ASSERT_NE(compass->GetFaceImage(), nullptr);
    EXPECT_EQ(compass->GetFaceImage()->GetWidth(), 120);
    OruIAfrPLMCompass_var frame(compass);
    EXPECT_EQ(frame->GetPlayerOnlyDesign(), 0);
    EXPECT_EQ(frame->SetPlayerOnlyDesign(), S_OK);
    EXPECT_EQ(frame->GetPlayerOnlyDesign(), 1);
    for (const char* quadrant :
         {"ModeSimulation", "ModeNorth", "ModeSouth", "ModeEast", "ModeWest"})
        EXPECT_EQ(Widget(compass, quadrant)->GetVisibility(), 0) << quadrant;
    // No Redraw comes between the design change and this check, so the new face must be available
    // at once.
    ASSERT_NE(compass->GetFaceImage(), nullptr);
    EXPECT_EQ(compass->GetFaceImage()->GetWidth(), 90);
    EXPECT_EQ(compass->GetFaceImage()->GetHeight(), 60);
}

// A toolkit compass's delegate takes the player operations.
class PlayerDelegate : public OruIAfrVIDCompass {
    // Each player operation, and MakeToolbarVisible, adds a word to the calls string; the other
    // overrides only return a fixed answer. The test can then compare one string for both the
    // calls made and their order.
    ORU_DECLARE_CLASS(PlayerDelegate)
public:
    HRESULT CreateVIDCompass(OruBaseUnknown*) override { return E_FAIL; }
    HRESULT SetMode(const OruPLMCompassMode&) override { return S_OK; }
    OruPLMCompassMode GetMode() override { return OruPLMCompassMode(); }
    HRESULT SetModeDesign(const OruPLMCompassMode&) override { return S_OK; }
    HRESULT SetToolbarVisibility(int) override { return S_OK; }
    HRESULT MakeToolbarVisible() override { return calls += "toolbar ", S_OK; }
    HRESULT SetPlayer(float position, int showPlay) override {
        // The position is logged in rounded tenths, which avoids float noise: 0.3f gives 3, and
        // with showPlay 1 the entry reads "set 31 ".
        calls +=
            "set " + std::to_string(std::lround(position * 10)) + std::to_string(showPlay) + " ";
        return S_OK;
    }
    HRESULT GetPlayer(float& position, int& showPlay) override {
        // A fixed answer unlike the 0.3 that the test sets, so reading 0.5 shows that the value
        // came from the delegate and not from the compass.
        position = 0.5f, showPlay = 1;
        return calls += "get ", S_OK;
    }
    HRESULT SetPlayerOnlyDesign() override { return calls += "only ", S_OK; }
    HRESULT SetAnchor(const OruRepPath&, const OruMathPointf&) override { return S_OK; }
    HRESULT UnsetAnchor() override { return S_OK; }
    HRESULT Attach(OruBaseUnknown*) override { return S_OK; }
    HRESULT Detach(OruBaseUnknown*) override { return S_OK; }
    std::string calls;

protected:
    // Protected, so the object cannot be deleted directly and its life ends through its reference
    // count.
    ~PlayerDelegate() override = default;
};
ORU_IMPLEMENT_CLASS(PlayerDelegate, OruIAfrVIDCompass, "OruTests");

TEST_F(CompassGlue, AToolkitCompassTakesThePlayerOperations) {
    auto delegate = OruAdopt(new PlayerDelegate);
    // The delegate gets a compass of its own, which is reached through the same frame interface as
    // a drawn one.
    OruPLMCompass* hidden = OruPLMCompass::GetCompass(delegate.Get());
    ASSERT_NE(hidden, nullptr);
    OruIAfrPLMCompass_var frame(hidden);
    ASSERT_TRUE(frame);
    frame->SetPlayer(0.3f, 1);
    float position = 0;
    int showPlay = 0;
    frame->GetPlayer(position, showPlay);
    frame->SetPlayerOnlyDesign();
    frame->MakeToolbarVisible();
    EXPECT_EQ(delegate->calls, "set 31 get only toolbar ");
    EXPECT_EQ(position, 0.5f);
    EXPECT_EQ(showPlay, 1);
    // The design request went to the delegate alone; the hidden compass's own flag stays off.
    EXPECT_FALSE(hidden->GetPlayerOnlyDesign());
    hidden->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
}

// The gallery's compass over a list, as a user meets it ---------------------------------------

TEST(CompassListPage, AClickOnAQuadrantLabelsItsShareOfTheRowsAndASecondNone) {
    // The stage supplies its own viewer and page, so this test does without the fixture.
    OruGalleryStage stage(1024, 640);
    const OruGalleryPage* page = OruFindGalleryPage("compass-list");
    ASSERT_NE(page, nullptr);
    stage.Open(*page);
    OruVizViewer* viewer = stage.GetViewer();
    auto* compass = OruFindView<OruPLMCompassOnList>(viewer);
    ASSERT_NE(compass, nullptr);
    OruRecordingRender render;
    viewer->Draw(render);
    // Read after the first draw, which is what places the labels.
    OruTextOverlayView* labels = compass->GetTextOverlay();
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->GetItems().Size(), 8); // the simulation labels every chosen row
    // Clicks the middle of the North widget as a user would, then draws again so that the labels
    // follow the new mode. Press and release fall on the same pixel.
    auto clickNorth = [&] {
        float x, y, w, h;
        compass->FindWidget("ModeNorth")->GetPosition(x, y, w, h);
        int vx = 0, vy = 0, vw = 0, vh = 0;
        // The widget's position is relative to the compass and the mouse takes viewer coordinates,
        // so the compass's own offset is added.
        compass->GetPosition(vx, vy, vw, vh);
        const int px = vx + static_cast<int>(x + w / 2), py = vy + static_cast<int>(y + h / 2);
        viewer->InjectMousePress(px, py, OruMouseButton::Left, 0);
        viewer->InjectMouseRelease(px, py, OruMouseButton::Left, 0);
        render.Clear();
        viewer->Draw(render);
    };
    clickNorth();
    EXPECT_EQ(compass->GetMode(), OruPLMCompassMode(OruPLMCompassMode::North, false));
    // Of the eight chosen rows, the first and the fifth are labelled. The click also ended the
    // simulation, otherwise all eight would remain.
    EXPECT_EQ(labels->GetItems().Size(), 2); // north: the first of every four
    clickNorth();                            // released: no mode, no label
    EXPECT_EQ(compass->GetMode(), OruPLMCompassMode(0, false));
    EXPECT_EQ(labels->GetItems().Size(), 0);
    EXPECT_TRUE(stage.Close().empty());
}

} // namespace
