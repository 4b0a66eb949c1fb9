// The UI watcher's view of list and tree views: descriptions in the generic model's terms, the
// transactions logged on the "ViewWatcher" channel, and the dump and visitor extensions.
#include "OruBasicViewController.h"
#include "OruIColumnModel2.h"
#include "OruISYPUIDumpForWatcher.h"
#include "OruISYPVisitorActor.h"
#include "OruListViewFixture.h"
#include "OruSYPVisitor.h"
#include "OruTreeView.h"
#include "OruViewWatcher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using nlohmann::json;

namespace {
// Checks how list and tree views describe themselves as JSON, how additions and property changes
// are queued as transactions, and how hosted views are put into a dumped dialog. A view first gets
// an id by being registered; from then on a change either edits its pending "add" or queues a
// "change" entry, and Flush hands out the queue and empties it. The registry and the queue are
// reached through static calls and shared by the whole process, so the fixture resets them before
// and after each test.
class ListViewWatcherTest : public OruListViewTest {
protected:
    void SetUp() override {
        OruListViewTest::SetUp();
        OruSYPWatcher::Reset();
    }
    // The reverse of SetUp: the watcher lets go of its records before the base fixture takes down
    // what they refer to.
    void TearDown() override {
        OruSYPWatcher::Reset();
        OruListViewTest::TearDown();
    }
    // A view that lacks the interface yields a JSON string instead of a crash. Callers assert
    // is_object() first, so the failure prints that string.
    static json Describe(OruBaseUnknown* view) {
        OruISYPWatchable_var watchable(view);
        return watchable ? watchable->GetDescription() : json("no watchable");
    }
    // Unlike Describe, this does not test the handle, so the view must answer OruISYPWatchable.
    static json Property(OruBaseUnknown* view, const char* name) {
        return OruISYPWatchable_var(view)->GetPropertyValue(name);
    }
    // A pending "add" of view as if it were hosted in dialog dialogId: its own description with
    // the hosting filled in.
    static void PendingHostedAdd(OruBaseUnknown* view, const std::string& dialogId) {
        // The description of an unhosted view has a null dialogFatherInfo, which is replaced here.
        // RegisterObject supplies the id, so later calls treat the view as known and GetObjectId
        // returns the same value.
        json description = Describe(view);
        description["dialogFatherInfo"] = {{"dialogFatherId", dialogId},
                                           {"OruViewId", OruSYPWatcher::RegisterObject(view)}};
        // The entry goes straight into the channel because LogObjectAddition would describe the
        // view itself, without the hosting.
        OruSYPWatcher::AddTransaction(OruViewWatcher::Channel,
                                      {{"action", "add"}, {"UIModel", description}});
    }
};

TEST_F(ListViewWatcherTest, ListDescribesItsColumnsInOrderWithHiddenOnesFlagged) {
    MakeList();
    list->AddColumn("B2", "Second", 10);
    OruIColumnModel_var columns;
    list->GetColumnModel(columns);
    // Hiding is done by name through the second interface of the same column model.
    OruIColumnModel2_var(columns)->HideColumn("B");

    json description = Describe(list);
    ASSERT_TRUE(description.is_object()) << description;
    const json& cols = description["columns"];
    // MakeList gives three columns and "B2" is the fourth. The hidden one is still counted, so
    // hiding does not shift the positions of those after it. The size is asserted because indexing
    // a const array past its end is undefined.
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_EQ(cols[0]["text"], "Alpha");
    EXPECT_EQ(cols[0]["dataIndex"], "tree"); // the first column, whatever its name
    EXPECT_EQ(cols[1]["dataIndex"], "B");
    EXPECT_EQ(cols[1]["visibleFlag"], false);
    EXPECT_EQ(cols[2]["visibleFlag"], true);
    EXPECT_EQ(cols[3]["text"], "Second");
    EXPECT_EQ(cols[0]["alignment"], "near");
    EXPECT_EQ(cols[0]["editionPolicy"], "EditionOnClick");
    EXPECT_EQ(cols[0]["isCellEditableFunc"], true);
    EXPECT_TRUE(description["layout"].is_null());
    EXPECT_TRUE(description["dialogFatherInfo"].is_null()); // not in an adaptor or container
    EXPECT_EQ(description["rowSelection"], "multiple");     // not a basic controller
    EXPECT_EQ(description["cellSelection"], "none");        // no cell-selection facet
}

TEST_F(ListViewWatcherTest, SelectionStringsFollowTheBasicControllersBehaviour) {
    MakeList();
    auto* basic = new OruBasicViewController(list); // installs itself, lives in the tree
    const std::pair<OruBasicViewController::SelectBehavior, const char*> cases[] = {
        {OruBasicViewController::SelectionDisabled, "none"},
        {OruBasicViewController::MultipleSelection, "multiple"},
        {OruBasicViewController::SingleSelection, "single"},
    };
    // One controller goes through all the behaviours, which shows that the value is read from it
    // at each request and not kept from the first. The cell selection stays "none" throughout.
    for (const auto& [behavior, expected] : cases) {
        basic->SetSelectBehavior(behavior);
        EXPECT_EQ(Property(list, "rowSelection"), expected);
        EXPECT_EQ(Property(list, "cellSelection"), "none");
    }
}

// A tree gets a single fixed column and a layout object with both headers off, where a list has
// its real columns and a null layout.
TEST_F(ListViewWatcherTest, TreeDescribesOneTreeColumnAndItsLayout) {
    auto* tree = new OruTreeView(viewer, "Tree", 2);
    tree->SetController(OruIViewController_var(Control(tree).Get()));
    json description = Describe(tree);
    ASSERT_TRUE(description.is_object()) << description;
    ASSERT_EQ(description["columns"].size(), 1u);
    EXPECT_EQ(description["columns"][0]["text"], "tree column");
    EXPECT_EQ(description["columns"][0]["dataIndex"], "tree");
    EXPECT_EQ(description["columns"][0]["visibleFlag"], true);
    EXPECT_EQ(description["layout"], json({{"columnsHeader", false}, {"rowsHeader", false}}));
    // A default json is null, so an unknown name gives null and no error.
    EXPECT_EQ(Property(tree, "no such property"), json());
}

// The generic model is read once per process: a process of its own reads a model file that names
// a property no handler knows.
TEST_F(ListViewWatcherTest, AnUnknownPropertyOfTheModelFileIsDescribedAsNull) {
    const std::filesystem::path install =
        std::filesystem::path(ORU_TEST_BINARY_DIR) / "watcher-unknown-property";
    std::filesystem::create_directories(install / "resources");
    {
        // The inner block closes the stream, so the whole text is on disk before the model is
        // read.
        std::ofstream file(install / "resources" / "OruViewToGenericModel.json");
        // Only two properties are named, so the description must have exactly two members: the
        // known one filled with the three columns and the unknown one present but null, not left
        // out.
        file << R"({"OruListView": {"properties": {"columns": {}, "shadeOfBlue": {}}}})";
        ASSERT_TRUE(file.good());
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a new process: no model read yet
    // In the "threadsafe" style the child runs this test again from its start, so the file is
    // written there too before the statement begins. The environment variable is set only in the
    // child and must come before the first description. The verdict travels in the exit code, and
    // the dump on stderr both satisfies the pattern and shows what went wrong.
    EXPECT_EXIT(
        {
            setenv("OruInstallPath", install.c_str(), 1);
            MakeList();
            const json description = Describe(list);
            const bool ok = description.size() == 2 && description.contains("shadeOfBlue") &&
                            description["shadeOfBlue"].is_null() &&
                            description["columns"].size() == 3;
            std::fprintf(stderr, "%s\n", description.dump().c_str());
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "shadeOfBlue");
}

TEST_F(ListViewWatcherTest, AdditionIsLoggedOnceForAVisibleViewOnly) {
    MakeList();
    OruISYPWatchable_var watchable(list);
    list->SetVisibility(0);
    // Being hidden is not an error: the call answers S_FALSE and does not register the view, or
    // the S_OK further down could not happen.
    EXPECT_EQ(OruViewWatcher::LogObjectAddition(watchable), S_FALSE);
    EXPECT_TRUE(OruViewWatcher::IsEmpty());

    list->SetVisibility(1);
    OruSYPWatcher::DisableLogging();
    // With logging off, or with an empty handle, the call fails outright. This too leaves the view
    // unregistered.
    EXPECT_EQ(OruViewWatcher::LogObjectAddition(watchable), E_FAIL);
    OruSYPWatcher::EnableLogging();
    EXPECT_EQ(OruViewWatcher::LogObjectAddition(OruISYPWatchable_var()), E_FAIL);

    EXPECT_EQ(OruViewWatcher::LogObjectAddition(watchable), S_OK);
    EXPECT_EQ(OruViewWatcher::LogObjectAddition(watchable), S_FALSE); // registered now
    // The second call added nothing, so only one entry comes out although the view was offered
    // several times.
    json flushed = OruViewWatcher::Flush();
    ASSERT_EQ(flushed.size(), 1u);
    EXPECT_EQ(flushed[0]["action"], "add");
    EXPECT_EQ(flushed[0]["UIModel"]["columns"].size(), 3u);
    EXPECT_TRUE(OruViewWatcher::IsEmpty());
}

// The controller is installed after the description was queued, so "single" can only come from the
// later update. The hand-written dialogFatherId must survive it: only the named property is
// rewritten, as a fresh description would set the hosting back to null.
TEST_F(ListViewWatcherTest, PropertyChangeEditsAPendingDescriptionInPlace) {
    MakeList();
    PendingHostedAdd(list, "dlg_1"); // described with "multiple"
    auto* basic = new OruBasicViewController(list);
    basic->SetSelectBehavior(OruBasicViewController::SingleSelection);
    EXPECT_EQ(OruViewWatcher::LogPropertyValueChange(list, "rowSelection"), S_OK);
    json pending = OruViewWatcher::Flush();
    ASSERT_EQ(pending.size(), 1u); // nothing added
    EXPECT_EQ(pending[0]["UIModel"]["rowSelection"], "single");
    EXPECT_EQ(pending[0]["UIModel"]["dialogFatherInfo"]["dialogFatherId"], "dlg_1");
}

TEST_F(ListViewWatcherTest, PropertyChangeOfARegisteredViewAddsAChange) {
    MakeList();
    // A view that was never registered has nothing to update, which gives S_FALSE, while a null
    // view is an error.
    EXPECT_EQ(OruViewWatcher::LogPropertyValueChange(list, "rowSelection"), S_FALSE);
    EXPECT_EQ(OruViewWatcher::LogPropertyValueChange(nullptr, "rowSelection"), E_FAIL);
    ASSERT_EQ(OruViewWatcher::LogObjectAddition(OruISYPWatchable_var(list)), S_OK);
    // Clear drops the pending "add" but keeps the registration. Without it the next call would
    // edit that entry instead of queueing a change.
    OruViewWatcher::Clear();

    EXPECT_EQ(OruViewWatcher::LogPropertyValueChange(list, "rowSelection"), S_OK);
    json pending = OruViewWatcher::Flush();
    ASSERT_EQ(pending.size(), 1u);
    // A change names the view by type and id and carries just the property that was logged, not
    // the full description.
    EXPECT_EQ(pending[0], json({{"action", "change"},
                                {"UIModel",
                                 {{"isA", "OruListView"},
                                  {"id", OruSYPWatcher::GetObjectId(list)},
                                  {"properties", {{"rowSelection", "multiple"}}}}}}));
}

TEST_F(ListViewWatcherTest, HostedViewsReplaceTheirWidgetInADumpedDialog) {
    MakeList();
    PendingHostedAdd(list, "dlg_42");
    json dialog = {
        {"UITransactions",
         json::array({{{"action", "add"},
                       {"UIModel",
                        {{"id", "dlg_42"},
                         {"type", "frame"},
                         {"content", json::array({{{"id", "other"}, {"type", "button"}}})}}}}})}};
    json untouched = dialog;
    // Only the id differs from the dialog the list is hosted in, so this copy must come through
    // unchanged. It stays as the reference while dialogElsewhere is the one passed in.
    untouched["UITransactions"][0]["UIModel"]["id"] = "dlg_7";
    json dialogElsewhere = untouched;

    OruViewWatcher::PlugOruViewsInDlgStructure(dialog);
    // Taken after the call, because the element with the dialog's id is replaced: the frame
    // "dlg_42" is now the list, with the list's own id.
    const json& element = dialog["UITransactions"][0]["UIModel"];
    EXPECT_EQ(element["id"], OruSYPWatcher::GetObjectId(list));
    EXPECT_EQ(element["type"], "list");
    EXPECT_EQ(element["properties"]["columns"][0]["text"], "Alpha");
    EXPECT_FALSE(element["properties"].contains("layout")); // a list's layout is null
    // The view takes the first cell of the dialog's grid and is attached to its sides, the bottom
    // among them.
    EXPECT_EQ(element["properties"]["grid.constraints"]["position"], json({0, 0}));
    EXPECT_EQ(element["properties"]["grid.constraints"]["attachment"]["bottom"], true);

    OruViewWatcher::PlugOruViewsInDlgStructure(dialogElsewhere);
    EXPECT_EQ(dialogElsewhere, untouched);
}

// The list is pending here too, but its dialogFatherInfo is null, so no dialog id can match it.
TEST_F(ListViewWatcherTest, AnUnhostedViewLeavesTheDialogStructureAlone) {
    MakeList();
    ASSERT_EQ(OruViewWatcher::LogObjectAddition(OruISYPWatchable_var(list)), S_OK);
    json dialog = {{"UITransactions", json::array({{{"UIModel", {{"id", "dlg_1"}}}}})}};
    json before = dialog;
    OruViewWatcher::PlugOruViewsInDlgStructure(dialog);
    EXPECT_EQ(dialog, before);
}

TEST_F(ListViewWatcherTest, TreesAnswerTheDumpAndVisitorInterfacesAsListsDo) {
    MakeList();
    auto* tree = new OruTreeView(viewer, "Tree", 2);
    tree->SetController(OruIViewController_var(Control(tree).Get()));
    struct Walk : OruSYPVisitor {
        std::vector<OruBaseUnknown*> seen;
        // The comma expression records the object and returns 1, so the total from Accept can be
        // compared with the number of objects seen.
        int Visit(OruBaseUnknown* object) override { return seen.push_back(object), 1; }
    };
    // The casts give both entries one type, which the braced list needs.
    for (OruBaseUnknown* view :
         {static_cast<OruBaseUnknown*>(list), static_cast<OruBaseUnknown*>(tree)}) {
        OruISYPUIDumpForWatcher_var dump(view);
        ASSERT_TRUE(dump) << view->IsA();
        EXPECT_EQ(dump->CanDump(), 1);
        json dumped = dump->Dump(); // registers the view
        EXPECT_EQ(dumped["id"], OruSYPWatcher::GetObjectId(view));
        EXPECT_TRUE(dumped["properties"]["columns"].is_array());
        EXPECT_EQ(dump->DumpContent(), 0);

        OruISYPVisitorActor_var actor(view);
        ASSERT_TRUE(actor) << view->IsA();
        Walk walk;
        int visited = actor->Accept(walk);
        ASSERT_FALSE(walk.seen.empty());
        // With the view at the front, a visitor can handle a parent before it meets that parent's
        // children.
        EXPECT_EQ(walk.seen.front(), view); // the view first, then its children
        EXPECT_EQ(visited, static_cast<int>(walk.seen.size()));
    }
}

// The transactions automation reads keep the shape of the published schema.
TEST_F(ListViewWatcherTest, TransactionsValidateAgainstTheSchema) {
    // The list and the tree together cover both forms the schema must accept: a null layout and a
    // layout object. The hosted entry adds a filled dialogFatherInfo beside the null ones.
    MakeList();
    auto* tree = new OruTreeView(viewer, "Tree", 2);
    tree->SetController(OruIViewController_var(Control(tree).Get()));
    ASSERT_EQ(OruViewWatcher::LogObjectAddition(OruISYPWatchable_var(list)), S_OK);
    ASSERT_EQ(OruViewWatcher::LogObjectAddition(OruISYPWatchable_var(tree)), S_OK);
    ASSERT_EQ(OruViewWatcher::LogPropertyValueChange(list, "columns"), S_OK);
    ASSERT_EQ(OruViewWatcher::LogPropertyValueChange(tree, "layout"), S_OK);
    PendingHostedAdd(tree, "dlg_3");

    ExpectWatcherSchema(OruViewWatcher::Flush(), "watcher-transactions.json");
}
} // namespace
