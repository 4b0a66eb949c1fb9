// The base tree model: its answers through the host interface, the default answers, the leaf
// test built on GetChildren, the update, and what a copy of a model is.
#include "OruTreeViewModel.h"

#include "OruTestObjects.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace {

using Node = OruVar<OruTestObject>;

// A model with fixed children per node. With askLeaves, GetChildren asks IsLeaf of each child
// it lists, as a model that decorates folders would; with throwOnce the next GetChildren throws.
class FixedModel : public OruTreeViewModel {
public:
    HRESULT GetChildren(const OruBaseUnknown_var& node,
                        OruListValOruBaseUnknown_var& children) override {
        ++getChildrenCalls;
        if (throwOnce) {
            throwOnce = false;
            throw std::runtime_error("model failure");
        }
        for (const OruBaseUnknown_var& child : childrenOf[node.Get()]) {
            children.Append(child);
            if (askLeaves)
                leafAnswers.push_back(IsLeaf(child));
        }
        return S_OK;
    }
    OruUnicodeString GetLabel(const OruBaseUnknown_var& node) override {
        return OruUnicodeString(OruTestName(node.Get()).c_str());
    }
    OruUnicodeString GetIcon(const OruBaseUnknown_var&) override { return "I_Folder"; }
    void ChangeHierarchy(const OruBaseUnknown_var& node) { Update(node); }

    std::map<OruBaseUnknown*, std::vector<OruBaseUnknown_var>> childrenOf;
    int getChildrenCalls = 0;
    bool askLeaves = false;
    bool throwOnce = false;
    std::vector<int> leafAnswers;

protected:
    ~FixedModel() override = default;
};

class TreeViewModel : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i)
            model->childrenOf[top.Get()].push_back(OruBaseUnknown_var(kids[i].Get()));
    }
    OruVar<FixedModel> model = OruAdopt(new FixedModel);
    Node top = OruAdopt(new OruTestObject("Top"));
    Node kids[3] = {OruAdopt(new OruTestObject("A")), OruAdopt(new OruTestObject("B")),
                    OruAdopt(new OruTestObject("C"))};
};

TEST_F(TreeViewModel, AnswersTheHostInterfaceThroughItsOwnOperations) {
    OruITreeViewModel_var tree(model.Get());
    ASSERT_TRUE(tree);
    EXPECT_TRUE(OruIsSameObject(tree.Get(), model.Get()));
    EXPECT_EQ(model->GetRefCount(), 2u) << "the delegate counts on the model";
    EXPECT_TRUE(OruIViewModel_var(model.Get())) << "and the base model's interface still answers";

    OruListValOruBaseUnknown_var children;
    EXPECT_EQ(tree->GetChildren(OruBaseUnknown_var(top.Get()), children), S_OK);
    ASSERT_EQ(children.Size(), 3);
    EXPECT_EQ(children[3].Get(), kids[2].Get());
    EXPECT_EQ(tree->GetLabel(OruBaseUnknown_var(top.Get())).ToUTF8(), "Top");
    EXPECT_EQ(tree->GetIcon(OruBaseUnknown_var(top.Get())).ToUTF8(), "I_Folder");

    // The defaults: no overlay (outputs untouched) and no style bits.
    OruUnicodeString name("untouched");
    int x = 7, y = 9;
    EXPECT_EQ(tree->GetIconMask(OruBaseUnknown_var(top.Get()), 0, name, x, y), 0);
    EXPECT_EQ(name.ToUTF8(), "untouched");
    EXPECT_EQ(x + y, 16);
    EXPECT_EQ(tree->GetStyle(OruBaseUnknown_var(top.Get())), 0);

    tree = nullptr;
    EXPECT_EQ(model->GetRefCount(), 1u);
}

TEST_F(TreeViewModel, TheClassIsKnownByNameUnderTheLibrary) {
    const OruMetaClass* meta = OruMetaClass::FindByName("OruTreeViewModel");
    ASSERT_NE(meta, nullptr);
    EXPECT_STREQ(meta->GetFramework(), "OruView");
    EXPECT_STREQ(meta->GetBase()->GetName(), "OruViewModel");
    EXPECT_EQ(model->IsAKindOf("OruViewModel"), 1);
}

TEST_F(TreeViewModel, IsLeafCountsTheChildrenOnceAndKeepsNoneOfThem) {
    struct Case {
        int children;
        int leaf;
    };
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{3, 0}}) {
        SCOPED_TRACE(c.children);
        model->childrenOf[top.Get()].assign(kids, kids + c.children);
        model->getChildrenCalls = 0;
        EXPECT_EQ(model->IsLeaf(OruBaseUnknown_var(top.Get())), c.leaf);
        EXPECT_EQ(model->getChildrenCalls, 1);
        for (int i = 0; i < c.children; ++i)
            EXPECT_EQ(kids[i]->GetRefCount(), 2u) << "the scratch list was emptied";
    }
    model->getChildrenCalls = 0;
    EXPECT_EQ(model->IsLeaf(OruBaseUnknown_var()), 1) << "a null node has no children";
    EXPECT_EQ(model->getChildrenCalls, 0);
}

// The shared scratch list must not be emptied or read by a nested leaf test.
TEST_F(TreeViewModel, IsLeafStaysRightWhenGetChildrenAsksIsLeafAgain) {
    model->childrenOf[kids[1].Get()].push_back(OruBaseUnknown_var(kids[2].Get()));
    model->askLeaves = true;
    EXPECT_EQ(model->IsLeaf(OruBaseUnknown_var(top.Get())), 0);
    // A and C have no children; B has C. The nested tests ran inside the outer one, and B's
    // own listing asked about C once more.
    EXPECT_EQ(model->leafAnswers, (std::vector<int>{1, 1, 0, 1}));
    model->askLeaves = false;
    EXPECT_EQ(kids[0]->GetRefCount(), 2u);
    EXPECT_EQ(kids[2]->GetRefCount(), 3u); // the model's two lists, ours
}

TEST_F(TreeViewModel, AModelThatThrowsIsALeafAndLeavesTheScratchListUsable) {
    model->throwOnce = true;
    EXPECT_EQ(model->IsLeaf(OruBaseUnknown_var(top.Get())), 1);
    EXPECT_EQ(model->IsLeaf(OruBaseUnknown_var(top.Get())), 0);
    EXPECT_EQ(kids[0]->GetRefCount(), 2u);
}

TEST_F(TreeViewModel, BothUpdatesTellEveryRegisteredView) {
    auto view = OruAdopt(new OruEventSubscriber);
    int told = 0;
    model->RegisterUpdateEvent(
        view.Get(), [&](const OruCallbackInfo&) { ++told; }, nullptr);
    EXPECT_EQ(model->Update(), S_OK);
    model->ChangeHierarchy(OruBaseUnknown_var(top.Get()));
    model->ChangeHierarchy(OruBaseUnknown_var());
    EXPECT_EQ(told, 3);
    view->RemoveAllCallbacks();
}

TEST_F(TreeViewModel, ACopyIsANewModelAndAssignmentKeepsReferencesAndViews) {
    auto view = OruAdopt(new OruEventSubscriber);
    model->RegisterUpdateEvent(
        view.Get(), [](const OruCallbackInfo&) {}, nullptr);
    OruITreeViewModel_var tree(model.Get()); // a delegate beside the original
    ASSERT_EQ(model->GetRefCount(), 2u);

    auto copy = OruAdopt(new FixedModel(*model));
    EXPECT_EQ(copy->GetRefCount(), 1u);
    EXPECT_EQ(copy->CountCallbacks(), 0);
    EXPECT_EQ(copy->childrenOf.size(), model->childrenOf.size()) << "the derived part is copied";
    OruITreeViewModel_var copyTree(copy.Get());
    ASSERT_TRUE(copyTree);
    EXPECT_NE(copyTree.Get(), tree.Get()) << "its own delegate";

    *copy = *model;
    EXPECT_EQ(copy->GetRefCount(), 2u);
    EXPECT_EQ(model->GetRefCount(), 2u);
    EXPECT_EQ(copy->CountCallbacks(), 0);
    EXPECT_EQ(model->CountCallbacks(), 1);
    view->RemoveAllCallbacks();
}

} // namespace
