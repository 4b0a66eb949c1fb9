// The sample list model: rows made on demand, cells of every kind, and a sort by keys that gives
// the order OruListViewSort gives the texts.
#include "OruSampleCells.h"
#include "OruSampleListModel.h"

#include "OruColumnModel.h"
#include "OruIListColorModel.h"
#include "OruListViewSort.h"
#include "OruLocaleTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// Fetches windows of rows and reduces them to row ids, so that a test can compare whole orders as
// vectors of numbers.
class SampleListModel : public OruLocaleTest {
protected:
    OruListValOruBaseUnknown_var Items(OruSampleListModel* model, int first, int count) {
        // The list holds references to its rows, so they live at least as long as it does. Its
        // indexes start at 1, which is why the tests take the first row with [1].
        OruListValOruBaseUnknown_var items;
        EXPECT_EQ(model->GetItems(OruBaseUnknown_var(), first, count, items), S_OK);
        return items;
    }
    std::vector<int> Ids(OruSampleListModel* model, const OruListValOruBaseUnknown_var& rows) {
        std::vector<int> ids;
        for (const OruBaseUnknown_var& row : rows)
            ids.push_back(model->GetRowId(row));
        return ids;
    }
    std::vector<int> AllIds(OruSampleListModel* model) {
        // Asks for the whole list as one window, so it makes an object for every row; meant for
        // small models.
        return Ids(model, Items(model, 0, model->GetItemCount(OruBaseUnknown_var())));
    }
};

TEST_F(SampleListModel, TenMillionRowsAreAskedOnlyByTheWindow) {
    auto model = OruAdopt(new OruSampleListModel);
    EXPECT_EQ(model->GetItemCount(OruBaseUnknown_var()), 10000000);
    struct Case {
        int first, count;
        std::vector<int> ids;
    };
    // Windows over either end are clipped: 9999998 + 40 leaves the last two rows, and -2 + 3
    // leaves row 0. INT_MAX + INT_MAX does not fit an int, so the end of the window cannot be
    // found by plain int addition. 10000000 is the first index past the end.
    const Case cases[] = {
        {9999998, 40, {9999998, 9999999}},
        {-2, 3, {0}},
        {5, 0, {}},
        {5, -3, {}},
        {INT_MAX, INT_MAX, {}},
        {10000000, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(model, Items(model, c.first, c.count)), c.ids) << c.first << "+" << c.count;
    // The name is padded to seven digits, the width of the last id, 9999999.
    EXPECT_EQ(model->GetLabel(Items(model, 42, 1)[1], "Name").ToUTF8(), "Item 0000042");
}

TEST_F(SampleListModel, ARowKeepsItsObjectWhileHeldAndDeadRowsAreForgotten) {
    auto model = OruAdopt(new OruSampleListModel);
    // This reference is what keeps the row alive; the list it came from is gone after the
    // statement.
    OruBaseUnknown_var held = Items(model, 7, 1)[1];
    EXPECT_EQ(Items(model, 7, 1)[1], held);
    // 4000 windows of 50 rows, and each returned list is dropped at once, so nothing in the test
    // holds those rows.
    for (int first = 0; first < 200000; first += 50) // scrolling through many windows
        Items(model, first, 50);
    EXPECT_EQ(Items(model, 7, 1)[1], held);
    // Row 7 was fetched several times, but each fetch gave the held object, so one live row
    // remains.
    EXPECT_EQ(model->CountLiveRows(), 1);

    auto other = OruAdopt(new OruSampleListModel(10));
    EXPECT_EQ(other->GetRowId(held), -1); // rows of another model are not its own
    EXPECT_TRUE(other->GetLabel(held, "Name").IsEmpty());
}

// The largest list an int counts keeps its cells to the last row, and no more.
TEST_F(SampleListModel, KeepsTheCellsOfTheLargestList) {
    constexpr int kMax = 2147483647;
    auto model = OruAdopt(new OruSampleListModel(kMax));
    EXPECT_EQ(model->GetItemCount(OruBaseUnknown_var()), kMax);
    // Five rows are asked from 2147483645, but the last index is 2147483646, so two come back. The
    // end of this window would also overflow an int.
    OruListValOruBaseUnknown_var last = Items(model, kMax - 2, 5);
    ASSERT_EQ(last.Size(), 2);
    EXPECT_EQ(model->GetRowId(last[2]), kMax - 1);
    EXPECT_EQ(model->GetLabel(last[2], "Name").ToUTF8(), "Item 2147483646");
    EXPECT_EQ(model->GetLabel(last[1], "Name").ToUTF8(), "Item 2147483645");
    // A negative row count makes an empty model.
    EXPECT_EQ(OruAdopt(new OruSampleListModel(-5))->GetItemCount(OruBaseUnknown_var()), 0);
}

TEST_F(SampleListModel, CellsCarryTheirKindAlignmentIconAndColours) {
    auto model = OruAdopt(new OruSampleListModel(1000));
    auto columns = OruAdopt(new OruColumnModel);
    OruSampleListModel::AddColumnsTo(columns);
    OruListValOruString names;
    columns->GetColumnOrder(names);
    // Seven of the eight columns are in the table below; Status is checked on its own, as its
    // style varies by row.
    ASSERT_EQ(names.Size(), 8);

    OruBaseUnknown_var row = Items(model, 3, 1)[1];
    struct Case {
        const char* column;
        int styleMask, style;
    };
    // Just the bits in the mask are compared, and other bits may be set freely. For Size, 0xBA0
    // with 0xA00 wants 0x800 and 0x200 set, and 0x100, 0x80 and 0x20 clear. Owner's wider mask
    // also demands that the bits of 0x3E, which colour Status, are clear.
    const Case cases[] = {{"Name", 0x3A0, 0x100},    {"Type", 0x2000100, 0x2000100},
                          {"Size", 0xBA0, 0xA00},    {"Weight", 0xBA0, 0xA00},
                          {"Modified", 0x3A0, 0x80}, {"Owner", 0x3BE, 0x100},
                          {"Revision", 0x3A0, 0x100}};
    for (const Case& c : cases) {
        EXPECT_EQ(model->GetStyle(row, c.column) & c.styleMask, c.style) << c.column;
        EXPECT_FALSE(model->GetLabel(row, c.column).IsEmpty()) << c.column;
    }
    EXPECT_EQ(model->GetIcon(row, "Type").Left(8).ToUTF8(), "I_Sample");
    EXPECT_TRUE(model->GetIcon(row, "Name").IsEmpty());

    // Every status colours its cell through the style bits; the colours of the base list differ.
    std::vector<int> colours;
    // The first 200 rows must between them show all five statuses, and none may lack a colour bit,
    // or a 0 would turn up in the result.
    for (const OruBaseUnknown_var& r : Items(model, 0, 200))
        colours.push_back(model->GetStyle(r, "Status") & 0x3E);
    // unique drops only equal neighbours, so the values are sorted first.
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    EXPECT_EQ(colours, (std::vector<int>{0x02, 0x04, 0x08, 0x10, 0x20}));

    OruIListColorModel_var colour(OruBaseUnknown_var(model.Get()));
    ASSERT_TRUE(colour);
    // Starting from -1 shows that the 255 below was written by the call.
    int r = -1, g = -1, b = -1, a = -1;
    EXPECT_EQ(colour->GetCellTextColor(row, "Owner", r, g, b, a), S_OK);
    EXPECT_EQ(a, 255);
    EXPECT_LT(colour->GetCellTextColor(row, "Name", r, g, b, a), 0); // no colour: the view's own
    EXPECT_EQ(colour->GetStyleTextColor(0x120, r, g, b, a), S_OK);
    EXPECT_LT(colour->GetStyleBackgroundColor(0x102, r, g, b, a), 0);
}

// The numeric labels are built digit by digit: they read as printf writes their keys.
TEST_F(SampleListModel, NumericLabelsReadAsTheirKeysPrinted) {
    using Cells = OruSampleCells;
    // Edge lengths: 999999 is shorter than the usual seven digits, 12345678 is longer, so padding
    // must not cut it, and INT_MAX has ten.
    std::vector<int> ids{999999, 12345678, INT_MAX};
    for (int id = 0; id < 2000; ++id)
        ids.push_back(id);
    for (int id : ids) {
        for (int digits : {1, 7, 10})
            EXPECT_EQ(Cells::Label(Cells::Name, id, digits).ToUTF8(),
                      OruString::Format("Item %0*d", digits, id).Std());
        EXPECT_EQ(Cells::Label(Cells::Size, id, 7).ToUTF8(),
                  std::to_string(Cells::SortKey(Cells::Size, id)));
        // The key counts hundredths: 1205 reads "12.05". Keys from 1000000 up stand for rows
        // without a weight, which read "n/a" and come after every real weight when sorted upwards.
        const uint64_t cents = Cells::SortKey(Cells::Weight, id);
        EXPECT_EQ(Cells::Label(Cells::Weight, id, 7).ToUTF8(),
                  cents >= 1000000 ? std::string("n/a")
                                   : OruString::Format("%d.%02d", static_cast<int>(cents / 100),
                                                       static_cast<int>(cents % 100))
                                         .Std())
            << id;
        // Nine numbers to a letter: key 8 gives "A.9", key 9 gives "B.1", and key 13 gives "B.5",
        // since 13 / 9 is 1 and 13 % 9 + 1 is 5.
        const int revision = static_cast<int>(Cells::SortKey(Cells::Revision, id));
        EXPECT_EQ(Cells::Label(Cells::Revision, id, 7).ToUTF8(),
                  OruString::Format("%c.%d", 'A' + revision / 9, revision % 9 + 1).Std());
    }
    // As in printf, the sign counts towards the width: three places hold "-05".
    EXPECT_EQ(Cells::Label(Cells::Name, -5, 3).ToUTF8(), "Item -05");
}

// The model's order for every column and direction is the order that OruListViewSort finds by
// reading the texts, in both date orders of the locale.
TEST_F(SampleListModel, SortingByKeysMatchesSortingTheTexts) {
    for (const char* order : {"MDY", "DMY"}) {
        SetDateOrder(order);
        for (int c = 0; c < OruSampleCells::ColumnCount; ++c) {
            for (int direction = 0; direction <= 1; ++direction) {
                // A new model for each pass, so that both sorts start from the same order and
                // equal cells can be compared too.
                auto model = OruAdopt(new OruSampleListModel(3000));
                OruIListViewModel_var list(OruBaseUnknown_var(model.Get()));
                OruListValOruBaseUnknown_var byTexts;
                const OruString column(OruSampleCells::ColumnName(c));
                // Runs before the model sorts itself: it reads the rows in their present order and
                // puts its result in a separate list.
                ASSERT_EQ(OruListViewSort::Sort(list, column, direction, byTexts), S_OK);
                ASSERT_EQ(model->Sort(column, direction), S_OK);
                EXPECT_EQ(AllIds(model), Ids(model, byTexts))
                    << column.c_str() << " direction " << direction << " " << order;
            }
        }
    }
}

TEST_F(SampleListModel, ASortKeepsThePreviousOrderAmongEqualRows) {
    auto model = OruAdopt(new OruSampleListModel(5000));
    // Direction 1 is descending and 0 ascending, as the comparisons below expect.
    ASSERT_EQ(model->Sort("Owner", 1), S_OK);
    ASSERT_EQ(model->Sort("Status", 0), S_OK);
    OruListValOruBaseUnknown_var rows = Items(model, 0, 5000);
    // Indexes run from 1 to Size, so starting at 2 compares each row with the one before it.
    for (int i = 2; i <= rows.Size(); ++i) {
        OruUnicodeString s0 = model->GetLabel(rows[i - 1], "Status");
        OruUnicodeString s1 = model->GetLabel(rows[i], "Status");
        // ASSERT stops at the first row out of order, where EXPECT could report thousands.
        ASSERT_LE(s0.SortCompare(s1), 0) << i;
        if (s0 == s1) {
            OruUnicodeString o0 = model->GetLabel(rows[i - 1], "Owner");
            // Among rows of one status the owners must still run downwards, which holds only if
            // the second sort leaves equal rows in the order the first one gave them.
            ASSERT_GE(o0.SortCompare(model->GetLabel(rows[i], "Owner")), 0) << i;
        }
    }
    std::vector<int> before = AllIds(model);
    // An unknown column is refused, and the order must be exactly as it was.
    EXPECT_EQ(model->Sort("Colour", 0), E_FAIL);
    EXPECT_EQ(AllIds(model), before);
}

} // namespace
