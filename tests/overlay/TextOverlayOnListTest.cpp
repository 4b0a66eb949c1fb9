// Labels beside the rows of a list: only objects the list shows get one, overlapping labels step
// left in a cascade, and an overlay without a list (or whose list is gone) places nothing.
#include "OruTextOverlayFixture.h"

#include "OruListView.h"
#include "OruListViewModel.h"
#include "OruTextOverlayOnList.h"

#include <gtest/gtest.h>

namespace {

using Record = OruTextOverlayViewItem;

// The overlay model's objects as the rows of a list, in order.
class ObjectsListModel : public OruListViewModel {
public:
    // The objects model is held as a plain pointer, so it has to outlive this adapter. Nothing is
    // copied: rows are counted and fetched from the entries at each call, so later changes to them
    // show up here too.
    explicit ObjectsListModel(OruTestOverlayModel* objects) : _objects(objects) {}
    int GetItemCount(const OruBaseUnknown_var&) override {
        return static_cast<int>(_objects->entries.size());
    }
    HRESULT GetItems(const OruBaseUnknown_var&, int first, int count,
                     OruListValOruBaseUnknown_var& items) override {
        // The range starts at zero and is clipped to the entries there are. With 60 entries, first
        // 58 and count 5 append only 58 and 59, and the call still returns S_OK.
        for (int i = first; i < first + count && i < GetItemCount(nullptr); ++i)
            items.Append(
                OruBaseUnknown_var(_objects->entries[static_cast<size_t>(i)].object.Get()));
        return S_OK;
    }
    OruUnicodeString GetLabel(const OruBaseUnknown_var& object, const OruString&) override {
        return OruUnicodeString(OruTestName(object.Get()).c_str());
    }

protected:
    ~ObjectsListModel() override = default;

private:
    OruTestOverlayModel* _objects;
};

class TextOverlayOnList : public OruTextOverlayFixture {
protected:
    void SetUp() override {
        OruTextOverlayFixture::SetUp();
        // The base fixture has already made an overlay, which has to go before the one under test
        // is made. The request is only carried out by RunPending(), and from then on the overlay
        // pointer must not be used until it is assigned again below.
        overlay->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
        for (int i = 0; i < 60; ++i)
            model->Add(("R" + std::to_string(i)).c_str(), OruMathPointf());
        list = new OruListView(viewer, "List", 2);
        list->AddColumn("A", "Alpha", 120);
        listModel = OruAdopt(new ObjectsListModel(model.Get()));
        list->SetModel(OruIViewModel_var(listModel.Get()));
        // Both pointers name the same object: onList gives access to the list-specific calls,
        // while the inherited overlay lets the fixture's helpers work on it.
        onList = new OruTextOverlayOnList(viewer, "Labels", list);
        overlay = onList;
        overlay->SetModel(OruIViewModel_var(model.Get()));
    }
    // The record of an object, or null.
    const Record* RecordOf(const char* name) const {
        // These lists count from one, hence the bounds. The returned pointer belongs to the
        // current set of records, so fetch it again after a repaint.
        for (int i = 1; i <= overlay->GetItems().Size(); ++i)
            if (OruTestName(overlay->GetItems()[i]->object.Get()) == name)
                return overlay->GetItems()[i];
        return nullptr;
    }
    OruListView* list = nullptr;
    OruTextOverlayOnList* onList = nullptr;
    OruVar<ObjectsListModel> listModel;
};

TEST_F(TextOverlayOnList, OnlyObjectsOnScreenGetALabelBesideTheirRow) {
    std::vector<std::string> texts = Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "R0");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "R40"), 0) << "row 40 is below the window";
    // An object outside the window keeps its record and is only marked Hidden, which is why the
    // result of RecordOf can be dereferenced here.
    EXPECT_EQ(RecordOf("R40")->placement, Record::Hidden);
    const Record& r0 = *RecordOf("R0");
    float x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(list->GetRowPosition(1, x, y, w, h), S_OK);
    EXPECT_EQ(r0.placement, Record::Right);
    EXPECT_FLOAT_EQ(r0.anchorY, y + h / 2);
    const float t = overlay->GetTextSize();
    // The box ends one text size short of the view's right edge. With a width of 400, a box of 50
    // and a text size of 12, it starts at 338.
    EXPECT_FLOAT_EQ(r0.boxX, Width - r0.boxWidth - t) << "at the right edge";
    EXPECT_FLOAT_EQ(r0.attachY, r0.boxY + h / 4);

    // Scrolling by forty row heights moves R0 to R39 above the window and R40 to its top. Texts()
    // paints again, so r0 is not read after this point.
    list->SetScrollY(40 * h);
    texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "R0"), 0) << "scrolled out";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "R40"), 1);
}

TEST_F(TextOverlayOnList, TallLabelsOnAdjacentRowsCascadeLeft) {
    model->properties = {"Name", "Kind", "Owner"}; // three lines: taller than a row
    Paint();
    const Record& first = *RecordOf("R0");
    const Record& second = *RecordOf("R1");
    const float t = overlay->GetTextSize();
    ASSERT_GT(first.boxHeight, 16);
    // The second label steps left by its own width plus three text sizes. With a first anchor at
    // 300, a width of 40 and a text size of 10, its anchor is 230 and its box runs from 240 to
    // 280.
    EXPECT_FLOAT_EQ(second.anchorX, first.anchorX - second.boxWidth - 3 * t);
    EXPECT_FLOAT_EQ(second.boxX, second.anchorX + t);
    EXPECT_FLOAT_EQ(second.attachX, second.boxX);
    EXPECT_LE(second.boxX + second.boxWidth, first.boxX) << "clear of the first label";
}

TEST_F(TextOverlayOnList, ListHighlightsOnlyRedrawAndTheVerticalOrderIsByAnchor) {
    EXPECT_EQ(list->GetHighlightManagement(), OruDrawView::RedrawOnly);
    auto a = OruAdopt(new Record), b = OruAdopt(new Record);
    a->anchorY = 3;
    b->anchorY = 5;
    EXPECT_EQ(OruTextOverlayOnList::ItemVerticalCompare(a.Get(), b.Get()), -1);
    EXPECT_EQ(OruTextOverlayOnList::ItemVerticalCompare(b.Get(), a.Get()), 1);
    EXPECT_EQ(OruTextOverlayOnList::ItemVerticalCompare(a.Get(), a.Get()), 0);
    // A missing record compares as equal instead of being dereferenced.
    EXPECT_EQ(OruTextOverlayOnList::ItemVerticalCompare(a.Get(), nullptr), 0);
}

// The list may die first: the overlay holds it weakly and then shows nothing.
TEST_F(TextOverlayOnList, WithoutAListOrOnceItIsGoneNothingIsDrawn) {
    ASSERT_FALSE(Texts().empty());
    list->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    EXPECT_EQ(onList->GetListView(), nullptr);
    EXPECT_TRUE(Texts().empty());
    auto* alone = new OruTextOverlayOnList(viewer, "Alone", nullptr);
    alone->SetModel(OruIViewModel_var(model.Get()));
    // The old overlay is removed before the new one is measured, and overlay is switched before
    // Texts() is called because it pointed to the one just destroyed.
    onList->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    overlay = alone;
    EXPECT_TRUE(Texts().empty());
    EXPECT_GT(alone->GetItems().Size(), 0) << "records are made, none is placed";
}

} // namespace
