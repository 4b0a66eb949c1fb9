// How a list records the cells its events concern and finds them again at replay: ids by row
// position and column, the header form, the old label form, ids of a model that names its cells,
// one entry per row for pointer moves, and a whole session replayed onto new row objects.
#include "OruListCellRecordReplay.h"
#include "OruListViewFixture.h"

#include "OruIListViewRecordReplayModel.h"
#include "OruPathElement.h"
#include "OruRecord.h"
#include "OruTestRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ListRecordReplay : public OruListViewTest {
protected:
    void SetUp() override {
        OruListViewTest::SetUp();
        viewer->SetGraphicSize(300, 120); // columns A 0..80, B 80..140, C 140..240
    }
    // Replays what was captured, onto the list as it is now.
    void ReplayCaptured() {
        auto entries = OruRecord::GetMain()->GetEntries();
        auto levels = OruRecord::GetMain()->GetSoftwareRecordLevels();
        OruRecord::GetMain()->Stop();
        controller->calls.clear();
        OruRecord::GetMain()->StartReplay(entries, levels);
        while (OruRecord::GetMain()->ReplayNext())
            Redraw();
        OruRecord::GetMain()->Stop();
    }
    // The row object and column of the cell an id names.
    std::string CellOf(const char* id) {
        OruBaseUnknown_var cell = list->GetReplayObject(id);
        auto* record = dynamic_cast<OruListCellRecordReplay*>(cell.Get());
        if (!record)
            return "none";
        return OruTestName(record->object) + " " + record->column.Std();
    }
    OruUnicodeString IdOf(const OruBaseUnknown_var& object, const char* column) {
        return list->GetRecordId(
            OruAdopt<OruBaseUnknown>(new OruListCellRecordReplay(object, column)));
    }
};

TEST_F(ListRecordReplay, CellIdsArePositionsAndColumnsThatReadBack) {
    MakeList(0, 20, true);
    Redraw();
    EXPECT_EQ(IdOf(model->rows[11], "B").ToUTF8(), "12&B");
    EXPECT_EQ(IdOf(model->rows[0], "").ToUTF8(), "1&"); // a row event keeps its column empty
    EXPECT_EQ(IdOf(OruBaseUnknown_var(), "C").ToUTF8(), "0&C");
    EXPECT_EQ(IdOf(model->rows[19], "A").ToUTF8(), "20&A"); // off screen: found in the model
    EXPECT_TRUE(list->GetRecordId(OruBaseUnknown_var()).IsEmpty());

    struct Case {
        const char* id;
        const char* cell;
    } cases[] = {
        {"12&B", "R11 B"}, {"0&Size", "- Size"},
        {"20&C", "R19 C"}, {"21&A", "- A"}, // past the rows: an empty object
        {"R3 A", "R3 A"},                   // no "&": the label of the first visible column
        {"R19 A", "none"},                  // not on screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellOf(c.id), c.cell) << c.id;
}

TEST_F(ListRecordReplay, APointerRestingOnARowRecordsOneMove) {
    MakeList(0, 20, true, true);
    Redraw();
    OruRecord::GetMain()->StartCapture();
    Move(10, RowY(1));
    Move(90, RowY(1));
    Move(150, RowY(1));
    EXPECT_EQ(OruTestRecordedEvents(), std::vector<std::string>{"OnMoveOver 2&A"});
    Move(10, RowY(2));
    Move(90, RowY(1));
    EXPECT_EQ(OruTestRecordedEvents(),
              (std::vector<std::string>{"OnMoveOver 2&A", "OnMoveOver 3&A", "OnMoveOver 2&B"}));
    // A header's event in between: leaving the list still clears the pre-selection.
    Click(110, kHeaderHeight / 2, 3);
    Leave();
    EXPECT_EQ(OruTestRecordedEvents().back(), "OnMoveOver 0&A");
}

TEST_F(ListRecordReplay, HeaderAndRowHeaderContextsReplayAsTheSameContexts) {
    MakeList(0, 20, false, true);
    list->SetRowHeadersEnabled(true); // 18 pixels at the left: A is 18..98, B 98..158
    Redraw();
    OruRecord::GetMain()->StartCapture();
    Click(110, kHeaderHeight / 2, 3);
    Click(9, RowY(2), 3);
    EXPECT_EQ(OruTestRecordedEvents(),
              (std::vector<std::string>{"OnRightClick 0&B", "OnRightClick 3&"}));
    ReplayCaptured();
    EXPECT_EQ(controller->calls,
              (std::vector<std::string>{"OnColHeaderContext(-, B)", "OnRowHeaderContext(R2, )"}));
}

TEST_F(ListRecordReplay, ASessionReplaysOntoNewRowsInTheSameCells) {
    MakeList(OruListView::StyleSortOnHeaderClick, 20, true, true);
    Redraw();
    OruRecord::GetMain()->StartCapture();
    Click(90, RowY(2));           // R2 B
    DoubleClick(150, RowY(3));    // R3 C
    Click(10, RowY(4), 3);        // R4 A
    Click(20, kHeaderHeight / 2); // sorts on A: the rows reverse
    Redraw();
    Click(90, RowY(0)); // R19 B
    const std::vector<std::string> captured = controller->calls;
    const std::vector<std::string> ids = OruTestRecordedEvents();
    const std::vector<std::string> expectedIds = {
        "OnSelect 3&B",     "OnSelect 4&C", "OnActivate 4&C", // a double click selects first
        "OnRightClick 5&A", "OnSort 0&A",   "OnSelect 1&B"};
    std::vector<std::string> listIds;
    for (const std::string& id : ids)
        if (id.rfind("OnMoveOver", 0) != 0)
            listIds.push_back(id);
    EXPECT_EQ(listIds, expectedIds);

    // New row objects of the same names, in model order again.
    model = OruAdopt(new OruTestListModel(20));
    list->SetModel(OruIViewModel_var(model.Get()));
    list->SetSortDefinition("", 0);
    Redraw();
    ReplayCaptured();
    std::vector<std::string> clicks, replayed;
    for (const std::string& call : captured)
        if (call.rfind("OnMoveOver", 0) != 0)
            clicks.push_back(call);
    for (const std::string& call : controller->calls)
        if (call.rfind("OnMoveOver", 0) != 0)
            replayed.push_back(call);
    EXPECT_EQ(replayed, clicks);
    EXPECT_EQ(model->sorts, std::vector<std::string>{"A 0"});
}

TEST_F(ListRecordReplay, AnOldRecordFindsRowsByTheirLabelOnScreen) {
    MakeList(0, 20, true);
    Redraw();
    OruRecord::GetMain()->StartReplay({}, {}); // no "OruListView" level
    EXPECT_EQ(CellOf("R3 A"), "R3 A");
    EXPECT_EQ(CellOf("4&A"), "none");   // read as a label
    EXPECT_EQ(CellOf("R18 A"), "none"); // off screen
    OruRecord::GetMain()->Stop();
    OruRecord::GetMain()->StartReplay({}, {{"OruListView", 1}});
    EXPECT_EQ(CellOf("4&A"), "R3 A");
}

TEST_F(ListRecordReplay, WhileReplayingTheObjectPathIsTheReplayedRows) {
    MakeList(0, 20, true);
    Redraw();
    OruRecord::GetMain()->StartReplay({}, {{"OruListView", 1}});
    list->ReplayEvent("OnSelect", "3&B");
    OruPathElement* path = list->CreateObjectPath();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(OruTestName(path->GetLeaf()), "R2");
    path->Release();
    EXPECT_EQ(list->CreateObjectPath(), nullptr); // handed over once
    EXPECT_EQ(controller->calls, std::vector<std::string>{"OnSelect(R2, B)"});
}

// A model that names its cells itself: "<row name>/<column>".
class NamingListModel : public OruTestListModel {
    ORU_DECLARE_CLASS(NamingListModel)
public:
    using OruTestListModel::OruTestListModel;
    OruUnicodeString GetRecordId(const OruBaseUnknown_var& object, const OruString& column) {
        return OruUnicodeString((OruTestName(object) + "/" + column.Std()).c_str());
    }
    HRESULT GetReplayObject(const OruUnicodeString& id, OruBaseUnknown_var& object,
                            OruString& column) {
        const std::string text = id.ToUTF8();
        const size_t cut = text.find('/');
        if (cut == std::string::npos)
            return E_FAIL;
        for (const auto& row : rows)
            if (OruTestName(row) == text.substr(0, cut))
                object = row;
        column = text.substr(cut + 1).c_str();
        return S_OK;
    }

protected:
    ~NamingListModel() override = default;
};

ORU_IMPLEMENT_CLASS(NamingListModel, OruTestListModel, "OruTests");
ORU_DECLARE_DELEGATION(NamingListModel, OruIListViewRecordReplayModel,
                       OruIListViewRecordReplayModelDelegate<NamingListModel>);

TEST_F(ListRecordReplay, AModelWithItsOwnIdsNamesCellsBothWays) {
    model = OruAdopt<OruTestListModel>(new NamingListModel(20));
    MakeList(0, 20, true);
    Redraw();
    EXPECT_EQ(IdOf(model->rows[5], "C").ToUTF8(), "R5/C");
    EXPECT_EQ(CellOf("R7/B"), "R7 B");
    EXPECT_EQ(CellOf("12&B"), "- "); // the model's answer, not the list's form
}

} // namespace
