// The base list model: its defaults and the interfaces it answers.
#include "OruIListColorModel.h"
#include "OruListViewModel.h"

#include "OruTestObjects.h"

#include <gtest/gtest.h>

namespace {

// A model that gives only what a subclass must: one row per name, labelled by its name.
class NamesModel : public OruListViewModel {
public:
    int GetItemCount(const OruBaseUnknown_var&) override { return 2; }
    HRESULT GetItems(const OruBaseUnknown_var&, int first, int count,
                     OruListValOruBaseUnknown_var& items) override {
        for (int i = std::max(first, 0); i < std::min(first + count, 2); ++i)
            items.Append(rows[i]);
        return S_OK;
    }
    OruUnicodeString GetLabel(const OruBaseUnknown_var& object, const OruString&) override {
        return OruUnicodeString(OruTestName(object).c_str());
    }
    OruBaseUnknown_var rows[2] = {OruAdopt(new OruTestObject("first")),
                                  OruAdopt(new OruTestObject("second"))};
};

TEST(ListViewModel, ASubclassWithTheRequiredOperationsAnswersTheListInterfaces) {
    auto model = OruAdopt(new NamesModel);
    EXPECT_STREQ(model->GetMetaObject()->GetName(), "OruListViewModel");
    OruBaseUnknown_var any(model.Get());
    OruIListViewModel_var list(any);
    ASSERT_TRUE(list);
    OruIObjectViewModel_var cells(any); // asked by itself, as the sort and tooltips do
    ASSERT_TRUE(cells);
    EXPECT_TRUE(OruIViewModel_var(any)); // still a view model
    EXPECT_FALSE(OruIListColorModel_var(any));
    EXPECT_TRUE(OruIsSameObject(list, cells));

    OruListValOruBaseUnknown_var items;
    EXPECT_EQ(list->GetItemCount(OruBaseUnknown_var()), 2);
    list->GetItems(OruBaseUnknown_var(), 1, 5, items);
    ASSERT_EQ(items.Size(), 1);
    EXPECT_EQ(cells->GetLabel(items[1], "any").ToUTF8(), "second");
    // The defaults: no icon, style 1 (no colour, text sort), a sort that changes nothing.
    EXPECT_TRUE(list->GetIcon(items[1], "any").IsEmpty());
    EXPECT_EQ(list->GetStyle(items[1], "any"), 1);
    EXPECT_EQ(list->Sort("any", 1), S_OK);
    items.RemoveAll();
    list->GetItems(OruBaseUnknown_var(), 0, 2, items);
    EXPECT_EQ(OruTestName(items[1]), "first");
    EXPECT_EQ(model->RemoveItem(items[1]), S_OK);
    EXPECT_EQ(list->GetItemCount(OruBaseUnknown_var()), 2);
}

} // namespace
