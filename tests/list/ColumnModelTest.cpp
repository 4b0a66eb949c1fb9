// The column model: lookups, order and visibility, copies, and the layout text.
#include "OruColumnModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Copies the names into a standard vector, which can be compared as a whole and is printed in full
// when a check fails.
Names ToNames(const OruListValOruString& list) {
    Names names;
    for (const OruString& name : list)
        names.push_back(name.Std());
    return names;
}

// Starts with A, B and C, all shown, with widths 10, 20 and 30 and no sort. Text() serves as a
// snapshot of order, widths, visibility and sort; titles are not part of it, so tests check those
// separately.
class ColumnModel : public ::testing::Test {
protected:
    // Tests with a table of cases call this again in their loop to get a fresh model, so it must
    // set up everything from scratch.
    void SetUp() override {
        model = OruAdopt(new OruColumnModel);
        model->AddColumn("A", "Alpha", 10);
        model->AddColumn("B", "Beta", 20);
        model->AddColumn("C", "Gamma", 30);
    }
    Names Columns() { return Get(&OruColumnModel::GetColumns); }
    Names Shown() { return Get(&OruColumnModel::GetColumnOrder); }
    Names Hidden() { return Get(&OruColumnModel::GetHiddenColumns); }
    std::string Text() {
        OruUnicodeString text;
        EXPECT_EQ(OruColumnModel::Serialize(model, text), S_OK);
        return text.ToUTF8();
    }
    OruVar<OruColumnModel> model;

private:
    // Takes the getter as a member pointer, so the three lists share one check of the result. The
    // list must start empty because GetColumnOrder appends to what it is given.
    Names Get(HRESULT (OruColumnModel::*get)(OruListValOruString&)) {
        OruListValOruString list;
        EXPECT_EQ((model.Get()->*get)(list), S_OK);
        return ToNames(list);
    }
};

TEST_F(ColumnModel, AnswersItsTwoInterfacesAndIsRegistered) {
    EXPECT_STREQ(model->IsA(), "OruColumnModel");
    EXPECT_STREQ(model->GetMetaObject()->GetBase()->GetName(), "OruIColumnModel");
    EXPECT_STREQ(model->GetMetaObject()->GetFramework(), "OruView");
    OruBaseUnknown_var any(model.Get());
    OruIColumnModel_var columns(any);
    // The address comparison holds only for the direct base. The second interface is compared
    // through OruIsSameObject instead, as its pointer need not have the model's address.
    EXPECT_EQ(static_cast<OruBaseUnknown*>(columns.Get()), model.Get()); // the direct base
    OruIColumnModel2_var columns2(any);
    ASSERT_TRUE(columns2);
    EXPECT_TRUE(OruIsSameObject(columns2, model.Get()));
    // A change made through the second interface shows up in the model, so both work on the same
    // columns.
    columns2->HideColumn("B");
    EXPECT_EQ(Hidden(), Names{"B"});
}

TEST_F(ColumnModel, UnknownNamesReadEmptyAndChangeNothing) {
    const std::string before = Text();
    EXPECT_TRUE(model->GetColumnTitle("a").IsEmpty()); // names are case-sensitive
    // An unknown column has width 0, which a caller cannot tell from a known column of width 0.
    EXPECT_EQ(model->GetColumnWidth("X"), 0);
    model->SetColumnWidth("X", 99);
    model->HideColumn("X");
    model->RemoveColumn("X");
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(model->GetColumnTitle("C").ToUTF8(), "Gamma");
}

TEST_F(ColumnModel, DuplicateNamesResolveToTheFirstColumn) {
    model->AddColumn("A", "Second alpha", 40);
    EXPECT_EQ(model->GetColumnTitle("A").ToUTF8(), "Alpha");
    model->SetColumnWidth("A", 11);
    model->RemoveColumn("A");
    EXPECT_EQ(Columns(), (Names{"B", "C", "A"}));
    // The width of 11 went to the first A and left with it. The remaining A is the second one,
    // with its own 40 untouched.
    EXPECT_EQ(model->GetColumnWidth("A"), 40);
}

TEST_F(ColumnModel, SetColumnOrderShowsTheListedColumnsInOrderAndHidesTheRestAtTheEnd) {
    struct Case {
        Names order, columns, shown;
    };
    // In the second case B comes first, the unknown X is skipped, A follows, and the unlisted C
    // goes to the end, hidden. Unlisted columns keep their relative order, as A and B do after C
    // in the third case. An empty order hides every column and moves none.
    const Case cases[] = {
        {{}, {"A", "B", "C"}, {}},
        {{"B", "X", "A"}, {"B", "A", "C"}, {"B", "A"}},
        {{"C"}, {"C", "A", "B"}, {"C"}},
        {{"C", "B", "A"}, {"C", "B", "A"}, {"C", "B", "A"}},
        {{"A", "A"}, {"A", "B", "C"}, {"A"}}, // a name listed twice places its column once
    };
    for (const Case& c : cases) {
        // Unlisted columns keep the order they had, so cases must not share a model: {C} after {B,
        // X, A} would give C B A instead of C A B.
        SetUp();
        OruListValOruString order;
        for (const std::string& name : c.order)
            order.Append(OruString(name));
        EXPECT_EQ(model->SetColumnOrder(order), S_OK);
        EXPECT_EQ(Columns(), c.columns) << ::testing::PrintToString(c.order);
        EXPECT_EQ(Shown(), c.shown) << ::testing::PrintToString(c.order);
        EXPECT_EQ(model->GetColumnWidth("C"), 30); // columns keep their state
    }
}

// Each mention of a shared name takes the next column of that name, so none is lost or merged.
TEST_F(ColumnModel, SetColumnOrderKeepsEveryColumnOfASharedName) {
    model->AddColumn("A", "Second alpha", 40);
    model->SetColumnOrder({"B", "A"});
    // The single A takes the first of the two. C and the second A were not listed, so they go to
    // the end, hidden.
    EXPECT_EQ(Columns(), (Names{"B", "A", "C", "A"}));
    EXPECT_EQ(Hidden(), (Names{"C", "A"}));
    // Two mentions of A show both columns, one on each side of B.
    model->SetColumnOrder({"A", "B", "A"});
    EXPECT_EQ(Shown(), (Names{"A", "B", "A"}));
    EXPECT_EQ(model->GetColumnWidth("A"), 10); // the first of the name stays first
}

TEST_F(ColumnModel, ShownAndHiddenColumnsTogetherListEveryColumnOnce) {
    const Names all{"A", "B", "C"};
    // Runs through all eight combinations: bit i hides column i, so 5 hides A and C and leaves B
    // shown.
    for (int hidden = 0; hidden < 8; ++hidden) {
        SetUp();
        for (int i = 0; i < 3; ++i)
            if (hidden & (1 << i))
                model->HideColumn(OruString(all[static_cast<size_t>(i)]));
        Names shown = Shown(), hiddenNames = Hidden();
        Names merged;
        // A name is kept only if it occurs once in the two lists together. A column that is
        // missing, or both shown and hidden, drops out and makes merged differ from all.
        for (const std::string& name : all)
            if (std::count(shown.begin(), shown.end(), name) +
                    std::count(hiddenNames.begin(), hiddenNames.end(), name) ==
                1)
                merged.push_back(name);
        EXPECT_EQ(merged, all) << "hidden mask " << hidden;
        EXPECT_EQ(static_cast<int>(hiddenNames.size()), __builtin_popcount(hidden));
    }
    OruListValOruString list{"kept"};
    model->GetColumnOrder(list); // appends to what the list holds
    EXPECT_EQ(ToNames(list).front(), "kept");
}

TEST_F(ColumnModel, CopiesAreDeepAndAssignmentReplaces) {
    model->SetSortDefinition("B", 1);
    model->HideColumn("C");
    auto copy = OruAdopt(new OruColumnModel(*model));
    copy->SetColumnWidth("A", 99);
    copy->ShowColumn("C");
    // After the tag and version 2 come the sort column and direction, then name, width and shown
    // flag for each column. A still has 10 and C is still hidden here, although the copy changed
    // both.
    EXPECT_EQ(Text(), "OruColumnModel:2:B:1:A:10:1:B:20:1:C:30:0");
    OruUnicodeString copied;
    OruColumnModel::Serialize(copy, copied);
    EXPECT_EQ(copied.ToUTF8(), "OruColumnModel:2:B:1:A:99:1:B:20:1:C:30:1");

    auto other = OruAdopt(new OruColumnModel);
    other->AddColumn("Z", "Zeta", 5);
    *model = *other;
    EXPECT_EQ(Columns(), Names{"Z"});
    // The sort on B is replaced along with the columns; an empty name and 0 stand for no sort.
    EXPECT_EQ(Text(), "OruColumnModel:2::0:Z:5:1");
    // Assigns the model to itself through a second name. An assignment that cleared its columns
    // before copying would lose Z here.
    OruColumnModel& self = *model;
    *model = self;
    EXPECT_EQ(Text(), "OruColumnModel:2::0:Z:5:1");
}

// Layout text ------------------------------------------------------------------------------------

// A column model of another implementation, with no OruIColumnModel2: it writes down its calls.
class ForeignColumns : public OruIColumnModel {
    ORU_DECLARE_CLASS(ForeignColumns)
public:
    HRESULT SetColumnOrder(const OruListValOruString&) override { return S_OK; }
    HRESULT GetColumnOrder(OruListValOruString&) override { return S_OK; }
    int GetColumnWidth(const OruString&) override { return 0; }
    HRESULT SetColumnWidth(const OruString& column, int width) override {
        calls.push_back("width " + column.Std() + " " + std::to_string(width));
        return S_OK;
    }
    OruUnicodeString GetColumnTitle(const OruString&) override { return OruUnicodeString(); }
    HRESULT SetSortDefinition(const OruString& column, int direction) override {
        calls.push_back("sort " + column.Std() + " " + std::to_string(direction));
        return S_OK;
    }
    // Reports a fixed sort, so that Serialize has something to write for a model whose columns it
    // cannot list.
    HRESULT GetSortDefinition(OruString& column, int& direction) override {
        column = "Size";
        direction = 1;
        return S_OK;
    }
    HRESULT AddColumn(const OruString&, const OruUnicodeString&, int) override { return S_OK; }
    HRESULT RemoveColumn(const OruString&) override { return S_OK; }
    // Width and sort calls in the order they came; the other methods leave no entry.
    std::vector<std::string> calls;
};
ORU_IMPLEMENT_CLASS(ForeignColumns, OruIColumnModel, "OruTests");

// Name is shown with width 120, Size is hidden with width 80, and the sort is on Name. The hidden
// column lets tests see whether a flag of 1 would show it again.
class ColumnLayout : public ::testing::Test {
protected:
    void SetUp() override {
        model = OruAdopt(new OruColumnModel);
        model->AddColumn("Name", "Name", 120);
        model->AddColumn("Size", "Size", 80);
        model->SetSortDefinition("Name", 1);
        model->HideColumn("Size");
    }
    std::string Text(OruIColumnModel* m) {
        // Starts with old content, so a bare "E_FAIL " in a test shows that a failing Serialize
        // also empties its output.
        OruUnicodeString text("stale");
        HRESULT hr = OruColumnModel::Serialize(m, text);
        return (hr == S_OK ? "" : "E_FAIL ") + text.ToUTF8();
    }
    OruVar<OruColumnModel> model;
};

TEST_F(ColumnLayout, SerializeWritesTheSortAndEveryColumn) {
    EXPECT_EQ(Text(model), "OruColumnModel:2:Name:1:Name:120:1:Size:80:0");
    model->SetSortDefinition("", 0);
    EXPECT_EQ(Text(model), "OruColumnModel:2::0:Name:120:1:Size:80:0");
    EXPECT_EQ(Text(OruAdopt(new OruColumnModel)), "OruColumnModel:2::0");
    // Without the second interface the columns cannot be listed, so just the sort is written. This
    // counts as success, not as an error.
    EXPECT_EQ(Text(OruAdopt(new ForeignColumns)), "OruColumnModel:2:Size:1"); // header only
    EXPECT_EQ(Text(nullptr), "E_FAIL ");
}

// Colons separate the pieces, so a name like a:b would read back as two of them.
TEST_F(ColumnLayout, SerializeRefusesNamesThatWouldNotReadBack) {
    const char* columns[] = {"a:b", ""};
    for (const char* name : columns) {
        // A fresh model for each name: the column a:b left over from the first round would make
        // the second fail whatever its own name did.
        SetUp();
        model->AddColumn(name, "Odd", 10);
        EXPECT_EQ(Text(model), "E_FAIL ") << name;
    }
    SetUp();
    // The sort column follows the same rule about colons, even with direction 0, but unlike a
    // column name it may be empty.
    model->SetSortDefinition("a:b", 0);
    EXPECT_EQ(Text(model), "E_FAIL ");
}

TEST_F(ColumnLayout, UnSerializeAppliesWidthsHiddenFlagsAndSortButNotTheOrder) {
    const std::string saved = Text(model);
    model->SetColumnOrder({"Size", "Name"}); // both shown, Size first
    model->SetColumnWidth("Name", 5);
    model->SetSortDefinition("Size", 0);
    // Size keeps its place in front although the saved text lists Name first. Its flag of 0 hides
    // it again, and Name goes from 5 back to 120.
    EXPECT_EQ(OruColumnModel::UnSerialize(model, OruUnicodeString(saved)), S_OK);
    EXPECT_EQ(Text(model), "OruColumnModel:2:Name:1:Size:80:0:Name:120:1");

    // A column marked 1 is not shown again; one absent from the text keeps its state.
    model->AddColumn("Date", "Date", 60);
    model->HideColumn("Date");
    // Size takes the width 81 but stays hidden despite its flag of 1. Date is not mentioned and
    // stays hidden too, while the empty sort name clears the sort.
    EXPECT_EQ(OruColumnModel::UnSerialize(model, "OruColumnModel:2::0:Size:81:1"), S_OK);
    EXPECT_EQ(Text(model), "OruColumnModel:2::0:Size:81:0:Name:120:1:Date:60:0");
}

TEST_F(ColumnLayout, UnSerializeReadsVersionOne) {
    auto fresh = OruAdopt(new OruColumnModel);
    fresh->AddColumn("Name", "Name", 1);
    fresh->AddColumn("Size", "Size", 2);
    // Version 1 has pairs of name and width with no shown flag, so visibility stays as it was.
    // Writing always uses version 2.
    EXPECT_EQ(OruColumnModel::UnSerialize(fresh, "OruColumnModel:1:Name:0:Name:120:Size:80"), S_OK);
    EXPECT_EQ(Text(fresh), "OruColumnModel:2:Name:0:Name:120:1:Size:80:1");
}

TEST_F(ColumnLayout, UnSerializeThroughAnotherImplementationSetsWidthsAndSortOnly) {
    auto foreign = OruAdopt(new ForeignColumns);
    EXPECT_EQ(OruColumnModel::UnSerialize(foreign, "OruColumnModel:2::1:A:7:0:B:8:1"), S_OK);
    // The flag 0 of A has no effect, since hiding needs the second interface. Widths are set
    // before the sort, and the two blanks in the last entry surround an empty column name.
    EXPECT_EQ(foreign->calls, (std::vector<std::string>{"width A 7", "width B 8", "sort  1"}));
}

TEST_F(ColumnLayout, AnEmptyPieceAfterTheSortDefinitionDoesNotClearTheSort) {
    // The empty piece between the two columns is skipped and not counted as a name; otherwise Size
    // would be read as a width. The sort on Size from the header stays.
    EXPECT_EQ(OruColumnModel::UnSerialize(model, "OruColumnModel:2:Size:0:Name:7:1::Size:8:1"),
              S_OK);
    EXPECT_EQ(Text(model), "OruColumnModel:2:Size:0:Name:7:1:Size:8:0");
}

// The whole text has to be read before any of it is applied. Several entries start with a valid
// Name:120:1 and go wrong only after it, and even then Name must keep its old width.
TEST_F(ColumnLayout, TextsThatDoNotReadChangeNothing) {
    const char* texts[] = {
        "",
        "OruColumnModel",
        "OruColumnModel:2::0",                            // a header alone
        "OruColumnModel:2:Name:1:Name:120",               // too few pieces
        "OruColumnModel:3:Name:1:Name:120:1",             // unknown version
        "OruColumnModel:02:Name:1:Name:120:1",            // version is "1" or "2"
        "OruColumnModels:2:Name:1:Name:120:1",            // another tag
        "Other:2:Name:1:Name:120:1",                      //
        "OruColumnModel:2:Name:1:Name:120:1:Size:80",     // truncated: no visible flag
        "OruColumnModel:2:Name:1:Name:120:1:Size",        // truncated: no width
        "OruColumnModel:1:Name:0:Name:120:Size",          // version 1, a name without width
        "OruColumnModel:2:Name:1:Name:wide:1",            // width not a number
        "OruColumnModel:2:Name:1:Name:12px:1",            //
        "OruColumnModel:2:Name:1:Name: 12:1",             //
        "OruColumnModel:2:Name:1:Name:99999999999:1",     // width beyond an int
        "OruColumnModel:2:Name:1:Name:120:2",             // visible flag is 0 or 1
        "OruColumnModel:2:Name:1:Name:120:yes",           //
        "OruColumnModel:2:Name:down:Name:120:1",          // direction not a number
        "OruColumnModel:2:Name:1:Name:120:1:Size:80:0:X", // one piece too many
    };
    for (const char* text : texts) {
        SetUp();
        // A width that none of the texts contains, so a partly applied text would show up in the
        // comparison.
        model->SetColumnWidth("Name", 33);
        const std::string before = Text(model);
        EXPECT_EQ(OruColumnModel::UnSerialize(model, OruUnicodeString(text)), E_FAIL) << text;
        EXPECT_EQ(Text(model), before) << text;
    }
    // The text itself is well formed; the missing model alone makes this fail.
    EXPECT_EQ(OruColumnModel::UnSerialize(nullptr, "OruColumnModel:2::0:A:1:1"), E_FAIL);
}

} // namespace
