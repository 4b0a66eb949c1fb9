// The tree view's keys, pressed through the viewer as a user's keyboard would: the selection the
// controller is told, the scroll that keeps the moved-to line in view, the expansion Left and
// Right ask for, the recorded entries, and a key session replayed in a new process.
#include "OruBasicViewController.h"
#include "OruGeneratedTreeModel.h"
#include "OruKeybdEvent.h"
#include "OruNamedTreeModel.h"
#include "OruRecord.h"
#include "OruTestFiles.h"
#include "OruTestRecord.h"
#include "TreeViewTest.h"

#include "OruHostCodes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

class TreeKeyboard : public TreeViewTest {
protected:
    // A tree with the basic controller, the pointer over it so that it takes the keys.
    void Build(OruSampleTreeModel* m) {
        MakeTree(m);
        controller = new OruBasicViewController(tree);
        viewer->InjectMouseMove(LabelX(0), RowY(0), 0);
    }
    void Press(unsigned key, int modifiers = 0) {
        viewer->InjectKeyPress(key, 0, modifiers);
        viewer->InjectKeyRelease(key, 0, modifiers);
        Redraw();
    }
    // The labels of the selected nodes, "Bolt,Nut", or with ids their record ids.
    std::string Selected(bool ids = false) {
        OruListValOruBaseUnknown_var selected;
        controller->GetSelection(selected);
        std::string out;
        for (int i = 1; i <= selected.Size(); ++i)
            out += (i > 1 ? "," : "") +
                   (ids ? tree->GetRecordId(selected[i]) : model->GetLabel(selected[i])).ToUTF8();
        return out;
    }
    OruBasicViewController* controller = nullptr;
};

OruVar<OruNamedTreeModel> Assembly() {
    return OruNamedTreeModel::FromDescription("Top(Assembly(Bolt,Bolt,Nut,Bolt),Part(Pin))");
}

TEST_F(TreeKeyboard, MovesSelectAndKeepTheLineInView) {
    // 101 lines of 16 pixels in a view of 10 rows: the root and Node 1 ... Node 100.
    auto m = OruGeneratedTreeModel::MakeFlat(100);
    Build(m.Get());
    struct Step {
        unsigned key;
        const char* selected;
        float scrollY;
    };
    const Step steps[] = {
        {OruKey::Down, "Root", 0},             // no cursor yet: the first line
        {OruKey::Down, "Node 1", 0},           //
        {OruKey::PageDown, "Node 11", 16 * 2}, // a page of ten lines, the last one in view
        {OruKey::End, "Node 100", 16 * 91},    // the last of 101 lines at the bottom
        {OruKey::PageUp, "Node 90", 16 * 90},  // at the top of the view
        {OruKey::Up, "Node 89", 16 * 89},      //
        {OruKey::Home, "Root", 0},             //
        {OruKey::Up, "Root", 0},               // held at the first line
    };
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_EQ(Selected(), s.selected) << "key " << std::hex << s.key;
        EXPECT_EQ(tree->GetScrollY(), s.scrollY) << "key " << std::hex << s.key;
    }
}

TEST_F(TreeKeyboard, StartsFromTheClickedOrSelectedNode) {
    auto m = Assembly();
    Build(m.Get());
    controller->AddToSelection(m->Node(m->Find("Assembly")).Get(), 0);
    Press(OruKey::Down); // from the selection the controller holds
    EXPECT_EQ(Selected(), "Part") << "Assembly is closed: its children are no lines";
    ClickLabel(0); // Top
    Press(OruKey::Down);
    EXPECT_EQ(Selected(), "Assembly");
}

TEST_F(TreeKeyboard, LeftAndRightOpenCloseAndWalkTheLevels) {
    auto m = Assembly();
    Build(m.Get());
    ClickLabel(1); // Assembly, closed
    OruRecord::GetMain()->StartCapture();
    struct Step {
        unsigned key;
        const char* selected;
        const char* labels;
    };
    const Step steps[] = {
        {OruKey::Right, "Assembly", "Top,Assembly,Bolt,Bolt,Nut,Bolt,Part"}, // opens
        {OruKey::Right, "Bolt", "Top,Assembly,Bolt,Bolt,Nut,Bolt,Part"},     // to the first child
        {OruKey::Right, "Bolt", "Top,Assembly,Bolt,Bolt,Nut,Bolt,Part"},     // a leaf: nothing
        {OruKey::Left, "Assembly", "Top,Assembly,Bolt,Bolt,Nut,Bolt,Part"},  // to the parent
        {OruKey::Left, "Assembly", "Top,Assembly,Part"},                     // closes
        {OruKey::Left, "Top", "Top,Assembly,Part"},                          // to the parent
        {OruKey::Left, "Top", "Top"},                                        // closes the root
        {OruKey::Left, "Top", "Top"},                                        // the top: nothing
    };
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_EQ(Selected(), s.selected) << "after " << s.labels;
        EXPECT_EQ(Labels(), s.labels);
    }
    EXPECT_EQ(OruTestRecordedEvents(),
              (std::vector<std::string>{"OnExpand Top/Assembly", "OnSelect Top/Assembly/Bolt",
                                        "OnSelect Top/Assembly", "OnCollapse Top/Assembly",
                                        "OnSelect Top", "OnCollapse Top"}));
    // Enter activates: the basic controller toggles the node.
    Press(OruKey::Enter);
    EXPECT_EQ(Labels(), "Top,Assembly,Part");
    EXPECT_EQ(OruTestRecordedEvents().back(), "OnActivate Top");
}

TEST_F(TreeKeyboard, KeysTheTreeDoesNotUseAreLeftToTheHost) {
    auto m = Assembly();
    Build(m.Get());
    struct Case {
        unsigned key;
        int type;
        unsigned handled;
    };
    const Case cases[] = {
        {OruKey::Down, OruKeyCodeType::Special, 0}, {OruKey::End, OruKeyCodeType::Special, 0},
        {OruKey::Tab, OruKeyCodeType::Special, 1},  {'a', OruKeyCodeType::Character, 1},
        {0x8F0000, OruKeyCodeType::Special, 1}, // a key of the host that the tree does not know
    };
    for (const Case& c : cases) {
        auto press =
            OruAdopt(new OruKeybdEvent(OruKeybdEvent::KeyPress, c.key, 0, c.type, 0, 0, 0));
        unsigned handled = 1;
        EXPECT_EQ(tree->OnKeyboardAction(*press, handled), S_OK);
        EXPECT_EQ(handled, c.handled) << std::hex << c.key;
    }
    auto release =
        OruAdopt(new OruKeybdEvent(OruKeybdEvent::KeyRelease, OruKey::Down, 0, 1, 0, 0, 0));
    unsigned handled = 1;
    tree->OnKeyboardAction(*release, handled);
    EXPECT_EQ(handled, 1u) << "only presses move";
}

// Run by the test below in a new process: replays the record file and prints the selection.
TEST_F(TreeKeyboard, ChildReplaysAKeySession) {
    const char* file = std::getenv("ORU_TEST_TREE_REPLAY_FILE");
    if (!file)
        GTEST_SKIP() << "run by AKeySessionReplaysToTheSameSelectionInANewProcess";
    ASSERT_EQ(OruRecord::GetMain()->StartReplayFromFile(file), S_OK);
    auto m = Assembly(); // made while replaying, as a replaying program makes its views
    Build(m.Get());
    while (OruRecord::GetMain()->ReplayNext())
        Redraw();
    std::printf("selected %s\nlines %s\n", Selected(true).c_str(), Labels().c_str());
}

TEST_F(TreeKeyboard, AKeySessionReplaysToTheSameSelectionInANewProcess) {
    OruTestTempDir dir;
    const std::string file = dir / "tree-keys.orurecord";
    auto m = Assembly();
    Build(m.Get());
    ASSERT_EQ(OruRecord::GetMain()->StartCaptureToFile(file.c_str()), S_OK);
    for (unsigned key : {OruKey::Down, OruKey::Down, OruKey::Right, OruKey::Right, OruKey::Down,
                         OruKey::Down, OruKey::End, OruKey::Up})
        Press(key);
    OruRecord::GetMain()->Stop();
    ASSERT_EQ(Selected(true), "Top/Assembly/Bolt#2");
    ASSERT_EQ(Labels(), "Top,Assembly,Bolt,Bolt,Nut,Bolt,Part");

    int status = -1;
    const std::string out = OruTestRunSelf("ORU_TEST_TREE_REPLAY_FILE='" + file + "'",
                                           "TreeKeyboard.ChildReplaysAKeySession", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(
        out.find("selected Top/Assembly/Bolt#2\nlines Top,Assembly,Bolt,Bolt,Nut,Bolt,Part\n"),
        std::string::npos)
        << out;
}

} // namespace
