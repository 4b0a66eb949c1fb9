// The label record, its pointer list, and the model interfaces of the overlay as the runtime
// declares them.
#include "OruIObjectSetViewModel.h"
#include "OruITextOverlayViewModel2.h"
#include "OruITextOverlayViewModel3.h"
#include "OruITextOverlayViewModel4.h"
#include "OruListPtrOruTextOverlayViewItem.h"
#include "OruTextOverlayViewItem.h"

#include "OruTestObjects.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A record stores its path as a plain pointer and adds no reference, so whoever makes the record
// must keep the path alive for as long as the record and its copies use it. Here the local
// variable does that.
TEST(TextOverlayItem, StartsCentredAndEmptyAndCopiesShareThePathUncounted) {
    auto path = OruAdopt(new OruPathElement(nullptr));
    unsigned long counted = path->GetRefCount();
    auto item = OruAdopt(new OruTextOverlayViewItem(path.Get()));
    EXPECT_EQ(item->path, path.Get());
    EXPECT_EQ(path->GetRefCount(), counted);
    EXPECT_EQ(item->placement, OruTextOverlayViewItem::Centered);
    EXPECT_EQ(item->hasCommand, 0);
    EXPECT_TRUE(!item->object);
    // Sizes cannot be negative, so a sum of 0 means that each of the five lists is empty.
    EXPECT_EQ(item->labels.Size() + item->icons.Size() + item->lineHeights.Size() +
                  item->commands.Size() + item->commandNames.Size(),
              0);
    EXPECT_EQ(item->boxX + item->boxY + item->boxWidth + item->boxHeight + item->anchorX +
                  item->anchorY + item->attachX + item->attachY,
              0.0f);

    auto object = OruAdopt(new OruTestObject("A"));
    item->object = OruBaseUnknown_var(object.Get());
    item->labels.Append("first");
    item->commands.Append(1);
    item->placement = OruTextOverlayViewItem::Right;
    item->boxWidth = 42;
    auto copy = OruAdopt(new OruTextOverlayViewItem(*item));
    EXPECT_EQ(copy->path, path.Get());
    // Two records now point at the path and its count has not moved.
    EXPECT_EQ(path->GetRefCount(), counted);
    // The reference count is not copied along with the fields; otherwise a copy of a shared record
    // would start with references nobody holds.
    EXPECT_EQ(copy->GetRefCount(), 1u) << "a copy is a new object with its creator's reference";
    EXPECT_EQ(copy->object.Get(), object.Get());
    EXPECT_EQ(copy->labels, item->labels);
    EXPECT_EQ(copy->commands, item->commands);
    EXPECT_EQ(copy->placement, OruTextOverlayViewItem::Right);
    EXPECT_EQ(copy->boxWidth, 42.0f);

    auto assigned = OruAdopt(new OruTextOverlayViewItem);
    *assigned = *copy;
    EXPECT_EQ(assigned->path, path.Get());
    EXPECT_EQ(assigned->labels, item->labels);
    *assigned = std::move(*copy);
    // After the move the checks look at the target alone and rely on nothing about what is left in
    // the source.
    EXPECT_EQ(assigned->object.Get(), object.Get());
}

// Returns 0 for equal heights, so the order of ties is left to the sort.
int ByAnchorY(OruTextOverlayViewItem* a, OruTextOverlayViewItem* b) {
    return a->anchorY < b->anchorY ? -1 : a->anchorY > b->anchorY ? 1 : 0;
}

TEST(TextOverlayItemList, HoldsNoReferenceAndSortsKeepingTiesInOrder) {
    OruVar<OruTextOverlayViewItem> items[4] = {
        OruAdopt(new OruTextOverlayViewItem), OruAdopt(new OruTextOverlayViewItem),
        OruAdopt(new OruTextOverlayViewItem), OruAdopt(new OruTextOverlayViewItem)};
    // Sorted by height this gives 10, 20, 30, 30, that is items 1, 3, 0, 2. The two 30s show
    // whether ties keep their order: item 0 was appended before item 2 and must stay ahead of it.
    const float ys[4] = {30, 10, 30, 20};
    OruListPtrOruTextOverlayViewItem list;
    for (int i = 0; i < 4; ++i) {
        items[i]->anchorY = ys[i];
        list.Append(items[i].Get());
    }
    // The array still holds the sole reference after the append, so a list must not be used once
    // the owners of its records are gone.
    EXPECT_EQ(items[0]->GetRefCount(), 1u);
    OruListPtrOruTextOverlayViewItem copy(list);
    EXPECT_TRUE(copy == list);
    list.QuickSort(ByAnchorY);
    // Comparison takes the order into account: both lists hold the same four pointers, but one of
    // them is now sorted.
    EXPECT_TRUE(copy != list);
    ASSERT_EQ(list.Size(), 4);
    EXPECT_EQ(list[1], items[1].Get());
    EXPECT_EQ(list[2], items[3].Get());
    EXPECT_EQ(list[3], items[0].Get());
    EXPECT_EQ(list[4], items[2].Get());
    // Writing through the index replaces the pointer alone. Item 0 now stands at positions 1 and
    // 3, so the list accepts duplicates.
    list[1] = items[0].Get();
    EXPECT_EQ(static_cast<const OruListPtrOruTextOverlayViewItem&>(list)[1], items[0].Get());
    list.RemoveAll();
    EXPECT_EQ(list.Size(), 0);
}

TEST(TextOverlayInterfaces, AreDeclaredByTheHostWithTheFourFirstOperationsSharedByEveryVersion) {
    struct Row {
        const char* name;
        const char* base;
    };
    // Versions 2, 3 and 4 each derive straight from the first version and not from one another, so
    // an object that answers version 4 does not answer 2 or 3 by inheritance.
    const Row rows[] = {{"OruIObjectSetViewModel", "OruBaseUnknown"},
                        {"OruITextOverlayViewModel", "OruBaseUnknown"},
                        {"OruITextOverlayViewModel2", "OruITextOverlayViewModel"},
                        {"OruITextOverlayViewModel3", "OruITextOverlayViewModel"},
                        {"OruITextOverlayViewModel4", "OruITextOverlayViewModel"}};
    for (const Row& row : rows) {
        // The assertion below ends the test when a name is unknown, since the checks after it go
        // through this pointer.
        const OruMetaClass* meta = OruMetaClass::FindByName(row.name);
        ASSERT_NE(meta, nullptr) << row.name;
        EXPECT_EQ(meta->GetKind(), OruMetaClass::Interface) << row.name;
        EXPECT_STREQ(meta->GetFramework(), "OruHost") << row.name;
        EXPECT_STREQ(meta->GetBase()->GetName(), row.base) << row.name;
        // Looking up the id must lead back to the same class object, which would fail if two of
        // these interfaces shared an id.
        EXPECT_EQ(OruMetaClass::FindById(meta->GetId()), meta) << row.name;
    }
}

// A model answering version 4 through its delegate, as an application's would.
class CommandModel : public OruBaseUnknown {
    ORU_DECLARE_CLASS(CommandModel)
public:
    // Echoes the property, so the test can see that the argument came through the delegate.
    OruUnicodeString GetLabel(const OruBaseUnknown_var&, const OruString& p) {
        return OruUnicodeString(p.c_str());
    }
    OruUnicodeString GetIcon(const OruBaseUnknown_var&, const OruString&) { return "I_Folder"; }
    int GetStyle(const OruBaseUnknown_var&, const OruString&) { return 7; }
    HRESULT GetAnchor(const OruBaseUnknown_var&, OruMathPointf& point) {
        point = OruMathPointf(1, 2, 3);
        return S_OK;
    }
    int GetCommand(const OruBaseUnknown_var&, const OruString&, OruUnicodeString& name) {
        name = "I_Run";
        return 1;
    }
    HRESULT LaunchCommand(const OruBaseUnknown_var&, const OruString& property,
                          const OruPathElement&, float x, float y, const OruUnicodeString& name) {
        // Writes the property, the command name and the point into one string, so a single
        // comparison covers them. The coordinates are cut to whole numbers: 5 and 6 become "5,6".
        launched = std::string(property.c_str()) + " " + name.ToUTF8() + " " +
                   std::to_string(int(x)) + "," + std::to_string(int(y));
        return S_OK;
    }
    std::string launched;

protected:
    ~CommandModel() override = default;
};
ORU_IMPLEMENT_CLASS(CommandModel, OruBaseUnknown, "OruViewTests");
// Ties the class to version 4 through the delegate template. CommandModel itself derives from
// OruBaseUnknown alone, so its methods must match the signatures that the delegate calls.
ORU_DECLARE_DELEGATION(CommandModel, OruITextOverlayViewModel4,
                       OruITextOverlayViewModel4Delegate<CommandModel>);

TEST(TextOverlayInterfaces, ADelegateForwardsEveryOperationOfItsVersion) {
    auto model = OruAdopt(new CommandModel);
    OruITextOverlayViewModel4_var v4(model.Get());
    ASSERT_TRUE(!!v4);
    // Asking for version 3 gives an empty variable, because only version 4 was delegated and it
    // does not derive from 3.
    EXPECT_TRUE(!OruITextOverlayViewModel3_var(model.Get()));
    // An empty object will do here, since CommandModel ignores that argument in its methods.
    OruBaseUnknown_var none;
    EXPECT_EQ(v4->GetLabel(none, "Name").ToUTF8(), "Name");
    EXPECT_EQ(v4->GetIcon(none, "Name").ToUTF8(), "I_Folder");
    EXPECT_EQ(v4->GetStyle(none, "Name"), 7);
    OruMathPointf point;
    EXPECT_EQ(v4->GetAnchor(none, point), S_OK);
    EXPECT_EQ(point, OruMathPointf(1, 2, 3));
    OruUnicodeString name;
    // Fills name with "I_Run", which the launch below hands back, as a caller of version 4 passes
    // on the name it was given.
    EXPECT_EQ(v4->GetCommand(none, "Name", name), 1);
    EXPECT_EQ(name.ToUTF8(), "I_Run");
    auto path = OruAdopt(new OruPathElement(nullptr));
    EXPECT_EQ(v4->LaunchCommand(none, "Name", *path, 5, 6, name), S_OK);
    EXPECT_EQ(model->launched, "Name I_Run 5,6");
}

} // namespace
