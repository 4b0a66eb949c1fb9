// Record ids made of the path of labels: names with "#n" for repeated siblings and "NULL" for
// empty labels, and their reading back.
#include "OruNamedTreeModel.h"
#include "OruTreeRecordPath.h"

#include "OruTestObjects.h"

#include <gtest/gtest.h>

namespace {

// Holds a model, its interface for the calls under test, and the root path that ids are read
// against. A test may replace rootPath before it calls Read.
class TreeRecordPath : public OruCommandTest {
protected:
    void SetUp() override {
        OruCommandTest::SetUp();
        // The Nut between the Bolts shows that a suffix counts namesakes and not positions: the
        // last Bolt is the fourth child but is named "Bolt#2".
        model = OruNamedTreeModel::FromDescription("Top(Assembly(Bolt,Bolt,Nut,Bolt),Part)");
        ASSERT_TRUE(model);
        tree = OruITreeViewModel_var(model.Get());
        rootPath = OruAdopt(new OruPathElement(model->Root().Get()));
    }
    // The path from the root down to the node of index.
    OruVar<OruPathElement> PathTo(int index) {
        std::vector<int> chain;
        // ParentIndex turns negative above the root, which ends the climb. Inserting at the front
        // puts the root first, the order in which the path is then filled.
        for (int i = index; i >= 0; i = model->ParentIndex(i))
            chain.insert(chain.begin(), i);
        auto path = OruAdopt(new OruPathElement);
        for (int i : chain)
            path->AddChildElement(model->Node(i).Get());
        return path;
    }
    // An id that is refused gives a null path, which is passed on as a null node so that tests can
    // compare nodes directly.
    OruBaseUnknown* Read(const char* id) {
        OruVar<OruPathElement> path = OruAdopt(
            OruTreeRecordPath::FromString(tree.Get(), rootPath.Get(), OruUnicodeString(id)));
        return path ? path->GetLeaf() : nullptr;
    }

    OruVar<OruNamedTreeModel> model;
    OruITreeViewModel_var tree;
    OruVar<OruPathElement> rootPath;
};

TEST_F(TreeRecordPath, NamesRepeatedSiblingsByTheirEarlierNamesakes) {
    struct Case {
        const char* label;
        int occurrence;
        const char* id;
    };
    // Find counts occurrences from 1, but the suffix counts the namesakes before the node:
    // occurrence 3 becomes "#2", and the first one has no suffix.
    const Case cases[] = {
        {"Top", 1, "Top"},
        {"Bolt", 1, "Top/Assembly/Bolt"},
        {"Bolt", 2, "Top/Assembly/Bolt#1"},
        {"Bolt", 3, "Top/Assembly/Bolt#2"},
        {"Nut", 1, "Top/Assembly/Nut"},
        {"Part", 1, "Top/Part"},
    };
    for (const Case& c : cases) {
        const int index = model->Find(c.label, c.occurrence);
        auto path = PathTo(index);
        EXPECT_EQ(OruTreeRecordPath::ToString(tree.Get(), path.Get()).ToUTF8(), c.id);
        // Reading the id back must give the very same node object, not just one with an equal
        // label.
        EXPECT_EQ(Read(c.id), model->Node(index).Get()) << c.id;
    }
}

TEST_F(TreeRecordPath, AnEmptyLabelIsNamedNullAndReadsBack) {
    const int unnamed = model->AppendChild(model->Find("Part"), "");
    // A child below the unnamed node makes "NULL" appear inside a path as well as at its end.
    const int below = model->AppendChild(unnamed, "Pin");
    auto path = PathTo(below);
    EXPECT_EQ(OruTreeRecordPath::ToString(tree.Get(), path.Get()).ToUTF8(), "Top/Part/NULL/Pin");
    EXPECT_EQ(Read("Top/Part/NULL/Pin"), model->Node(below).Get());
    EXPECT_EQ(Read("Top/Part/NULL"), model->Node(unnamed).Get());
}

TEST_F(TreeRecordPath, IdsThatDoNotNameANodeBelowTheRootPathGiveNothing) {
    // There are three Bolts, so "#2" is the last valid suffix and "#3" names nothing. A suffix
    // that is missing, not a number, negative or too large for an integer must fail too, and not
    // fall back to the first Bolt.
    for (const char* id : {"Other/Assembly", "", "Top/Screw", "Top/Assembly/Bolt#3",
                           "Top/Assembly/Bolt#", "Top/Assembly/Bolt#x", "Top/Assembly/Bolt#-1",
                           "Top/Assembly/Bolt#99999999999999999999", "Top/Assembly/Nut/Bolt"})
        EXPECT_EQ(Read(id), nullptr) << id;
    // A null model or root path gives a null result, and a null path gives an empty id.
    EXPECT_EQ(OruTreeRecordPath::FromString(nullptr, rootPath.Get(), "Top"), nullptr);
    EXPECT_EQ(OruTreeRecordPath::FromString(tree.Get(), nullptr, "Top"), nullptr);
    EXPECT_TRUE(OruTreeRecordPath::ToString(tree.Get(), nullptr).IsEmpty());
}

// A root path with elements above the root node: their names lead every id.
TEST_F(TreeRecordPath, ALongerRootPathLeadsEveryId) {
    auto application = OruAdopt(new OruTestObject("Application"));
    auto assembly = model->Node(model->Find("Assembly"));
    rootPath = OruAdopt(new OruPathElement(application.Get()));
    rootPath->AddChildElement(model->Root().Get());
    // The root path now ends at Assembly, so ids must begin with all three of its names, and only
    // what follows is looked up below Assembly.
    rootPath->AddChildElement(assembly.Get());
    // The model has no label for the application object.
    EXPECT_EQ(OruTreeRecordPath::ToString(tree.Get(), rootPath.Get()).ToUTF8(),
              "NULL/Top/Assembly");
    EXPECT_EQ(Read("NULL/Top/Assembly/Nut"), model->Node(model->Find("Nut")).Get());
    // An id equal to the root path names its last element.
    EXPECT_EQ(Read("NULL/Top/Assembly"), assembly.Get());
    // An id that stops short of the root path, or leaves it at Part, gives nothing, although Top
    // is a node of the model.
    EXPECT_EQ(Read("NULL/Top"), nullptr);
    EXPECT_EQ(Read("NULL/Top/Part/Nut"), nullptr);
}

} // namespace
