// The basic controller driven as a user drives it: clicks, modifier clicks and moves injected into
// the viewer reach a drawn view, whose default handling calls the controller.
#include "OruBasicViewController.h"
#include "OruDrawViewTest.h"
#include "OruTreeViewNodes.h"

#include "OruApplication.h"
#include "OruHostCodes.h"
#include "OruManipulator.h"
#include "OruManipulatorNotification.h"
#include "OruNamedTreeModel.h"
#include "OruPathElement.h"
#include "OruSYPWatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A drawn view that writes down the objects it is told to highlight.
class HighlightView : public OruTestDrawView {
public:
    using OruTestDrawView::OruTestDrawView;
    // Called both to set and to clear a highlight, so an object that is cleared and then set again
    // appears twice in the list.
    void UpdateHightlight(OruBaseUnknown* object) override {
        highlights.push_back(OruTestName(object));
        OruTestDrawView::UpdateHightlight(object);
    }
    std::vector<std::string> highlights;

protected:
    ~HighlightView() override = default;
};

// A tree of one level shown as rows of 10 pixels: row 0 the parent "P", then its children. It
// answers the tree side from the model and writes down expansions.
class FakeTreeView : public HighlightView, public OruTreeViewNodes {
public:
    // Rows follow the order of the model's nodes, which puts the parent in row 0 and its children
    // below it. They are taken once, so expanding or collapsing a node does not change them.
    FakeTreeView(OruCommand* father, OruNamedTreeModel* model)
        : HighlightView(father, "Tree"), _model(model) {
        for (int i = 0; i < model->CountNodes(); ++i)
            _rows.push_back(model->Node(i));
    }
    HRESULT AnalysePosition(float x, float y, OruBaseUnknown_var& object) override {
        object = nullptr;
        const int row = static_cast<int>(y / 10);
        // The test on y is needed besides the row: -5 / 10 is cut to row 0 and would otherwise hit
        // the parent. On failure the object is left null.
        if (x < 0 || y < 0 || row >= static_cast<int>(_rows.size()))
            return E_FAIL;
        object = _rows[static_cast<size_t>(row)];
        return S_OK;
    }
    OruBaseUnknown_var GetParent(const OruBaseUnknown_var& node) override {
        return _model->Node(_model->ParentIndex(_model->IndexOf(node)));
    }
    int IsExpanded(const OruBaseUnknown_var& node) override { return Has(_expanded, node); }
    void Expand(const OruBaseUnknown_var& node) override {
        _expanded.push_back(node);
        expansions.push_back("expand " + Label(node));
    }
    void Collapse(const OruBaseUnknown_var& node) override {
        _expanded.erase(std::remove(_expanded.begin(), _expanded.end(), node), _expanded.end());
        expansions.push_back("collapse " + Label(node));
    }
    std::string Label(const OruBaseUnknown_var& node) { return _model->GetLabel(node).ToUTF8(); }
    std::vector<std::string> expansions;
    // Names of the objects among rows, as labels.
    std::string Names(const OruListValOruBaseUnknown_var& objects) {
        std::string names;
        for (const auto& row : _rows)
            if (objects.Locate(row))
                names += Label(row);
        return names;
    }

protected:
    ~FakeTreeView() override = default;

private:
    static int Has(const std::vector<OruBaseUnknown_var>& v, const OruBaseUnknown_var& node) {
        return std::find(v.begin(), v.end(), node) != v.end() ? 1 : 0;
    }
    // Holds no reference; the fixture's model member keeps the tree model alive.
    OruNamedTreeModel* _model;
    std::vector<OruBaseUnknown_var> _rows, _expanded;
};

class BasicViewControllerTest : public OruDrawViewTest {
protected:
    void SetUp() override {
        OruDrawViewTest::SetUp();
        view = new HighlightView(viewer, "View");
        // A covers x from 0 to 50 and B from 60 to 110, both from y 0 to 20. The points used below
        // are (10, 10) for A, (70, 10) for B and (150, 50) for neither.
        a = view->AddObject("A", 0, 0, 50, 20);
        b = view->AddObject("B", 60, 0, 50, 20);
        controller = new OruBasicViewController(view);
        Count(controller);
    }
    void TearDown() override {
        // The automation flag and the logged changes are static in the watcher and would reach the
        // next test.
        OruSYPWatcher::SetAutomation(0);
        OruSYPWatcher::ClearLoggedChanges();
        OruDrawViewTest::TearDown();
    }

    // Counts the controller's notifications as they arrive at the view.
    void Count(OruBasicViewController* c) {
        // Notifications go from a controller to its father, the view, so that is where they are
        // counted. The two counters are shared by all controllers passed here, the tree's
        // included.
        auto* father = c->GetFather();
        father->AddAnalyseNotificationCB(c, OruBasicViewController::GetSelectionNotification(),
                                         [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                                             ++selectionNotes;
                                             return 1;
                                         });
        father->AddAnalyseNotificationCB(c, OruBasicViewController::GetActivationNotification(),
                                         [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                                             ++activationNotes;
                                             return 1;
                                         });
    }
    // Gives the names in the order A, B and adds "+" when the selection holds anything else: each
    // name is one letter, so a size above the length of the string means another member. B with an
    // unknown object reads "B+".
    std::string Selected() {
        OruListValOruBaseUnknown_var selection;
        controller->GetSelection(selection);
        std::string names;
        for (const char* name : {"A", "B"})
            if (selection.Locate(OruBaseUnknown_var(view->GetObject(name))))
                names += name;
        return names + (selection.Size() > static_cast<int>(names.size()) ? "+" : "");
    }
    void ClickWith(int x, int y, int modifiers) {
        viewer->InjectMousePress(x, y, OruMouseButton::Left, modifiers);
        viewer->InjectMouseRelease(x, y, OruMouseButton::Left, modifiers);
    }

    HighlightView* view = nullptr;
    OruTestObject *a = nullptr, *b = nullptr;
    OruBasicViewController* controller = nullptr;
    int selectionNotes = 0, activationNotes = 0;
};

TEST_F(BasicViewControllerTest, DisabledSelectionChangesAndSendsNothing) {
    controller->SetSelectBehavior(OruBasicViewController::SelectionDisabled);
    Click(10, 10);
    ClickWith(70, 10, OruModifier::Toggle);
    Move(70, 10);
    Move(10, 10);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(selectionNotes, 0);
    EXPECT_TRUE(view->highlights.empty());
    // The pointer passed over B before, which with selection enabled would have highlighted it.
    EXPECT_FALSE(controller->IsPreSelected(OruBaseUnknown_var(b)));
}

TEST_F(BasicViewControllerTest, PlainClickOnTheSelectedObjectReselectsItOnce) {
    Click(10, 10);
    ASSERT_EQ(Selected(), "A");
    // Reset so that only the second click on A is counted.
    selectionNotes = 0;
    view->highlights.clear();
    Click(10, 10);
    EXPECT_EQ(Selected(), "A");
    // The clear and the new selection make one notification between them, although the view hears
    // of two highlight changes.
    EXPECT_EQ(selectionNotes, 1);
    EXPECT_EQ(view->highlights, (std::vector<std::string>{"A", "A"})); // cleared, then again
    Click(70, 10);
    EXPECT_EQ(Selected(), "B");
    EXPECT_EQ(selectionNotes, 2);
    Click(150, 50); // on no object: the view does not call the controller
    EXPECT_EQ(Selected(), "B");
    EXPECT_EQ(selectionNotes, 2);
}

TEST_F(BasicViewControllerTest, ToggleClicksAddAndRemove) {
    Click(10, 10);
    ClickWith(10, 10, OruModifier::Toggle); // the only selected object
    EXPECT_EQ(Selected(), "");
    ClickWith(10, 10, OruModifier::Toggle);
    ClickWith(70, 10, OruModifier::Toggle);
    EXPECT_EQ(Selected(), "AB");
    // One for each click: A selected, A removed, A added, B added.
    EXPECT_EQ(selectionNotes, 4);
    // A single-selection controller ignores the modifier.
    controller->SetSelectBehavior(OruBasicViewController::SingleSelection);
    // A and B are both selected here. Taken as a toggle, the click would remove A and leave B; the
    // plain click leaves A alone.
    ClickWith(10, 10, OruModifier::Toggle);
    EXPECT_EQ(Selected(), "A");
    // So does a click with the range modifier outside a tree.
    controller->SetSelectBehavior(OruBasicViewController::MultipleSelection);
    ClickWith(70, 10, OruModifier::Range);
    EXPECT_EQ(Selected(), "B");
}

TEST_F(BasicViewControllerTest, MovingFromAToBHighlightsEachOnce) {
    Move(10, 10);
    EXPECT_EQ(view->highlights, (std::vector<std::string>{"A"}));
    view->highlights.clear();
    Move(20, 12); // still over A: no change
    Move(70, 10);
    // The object being left is cleared before the new one is highlighted. The move inside A added
    // nothing.
    EXPECT_EQ(view->highlights, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(controller->IsPreSelected(OruBaseUnknown_var(b)));
    EXPECT_FALSE(controller->IsPreSelected(OruBaseUnknown_var(a)));
    view->highlights.clear();
    Move(150, 50); // over nothing: B is cleared
    EXPECT_EQ(view->highlights, (std::vector<std::string>{"B"}));
    EXPECT_FALSE(controller->IsPreSelected(OruBaseUnknown_var(b)));
}

TEST_F(BasicViewControllerTest, EachMemberHoldsOneReference) {
    // Other holders have references too, so counts are compared with this starting value and not
    // with a fixed number.
    const unsigned long before = a->GetRefCount();
    controller->AddToSelection(a, 0);
    // A second addition of a member takes no further reference and sends no notification, with
    // either value of the second argument.
    controller->AddToSelection(a, 1);
    EXPECT_EQ(a->GetRefCount(), before + 1);
    EXPECT_EQ(selectionNotes, 1);
    controller->RemoveFromSelection(a, 0);
    EXPECT_EQ(a->GetRefCount(), before);
    controller->RemoveFromSelection(a, 0); // not a member: nothing to release
    EXPECT_EQ(a->GetRefCount(), before);
    // A null object is ignored.
    controller->AddToSelection(nullptr, 0);
    EXPECT_EQ(Selected(), "");

    // A controller that goes releases its members.
    auto* other = MakeView("Other");
    auto* c = new OruBasicViewController(other);
    c->AddToSelection(a, 0);
    c->AddToSelection(b, 0);
    EXPECT_EQ(a->GetRefCount(), before + 1);
    // Only the view is asked to go; its controller goes with it and gives back the references to A
    // and B.
    other->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    EXPECT_EQ(a->GetRefCount(), before);
}

TEST_F(BasicViewControllerTest, DoubleClickActivatesAndRightClickSelects) {
    DoubleClick(70, 10);
    EXPECT_EQ(activationNotes, 1);
    Click(70, 10, OruMouseButton::Right);
    EXPECT_EQ(Selected(), "B");
    // The focus leaf is the active object.
    auto* focus = new OruPathElement(b);
    view->SetFocus(focus);
    // The test drops its own reference as soon as the view has the path.
    focus->Release();
    EXPECT_TRUE(controller->IsActive(OruBaseUnknown_var(b)));
    EXPECT_FALSE(controller->IsActive(OruBaseUnknown_var(a)));
}

// Drags and drops leave the controller as manipulator notifications that live through their
// dispatch and go with the loop.
TEST_F(BasicViewControllerTest, DragPhasesTravelUpAsManipulatorNotifications) {
    std::vector<std::string> seen;
    // Weak references: they keep no notification alive, so they can tell when each one has gone.
    std::vector<OruBaseUnknown_WR> sent;
    for (const char* name :
         {OruManipulator::GetOruBeginManipulate(), OruManipulator::GetOruManipulate(),
          OruManipulator::GetOruEndManipulate(), OruManipulator::GetOruDrop()})
        viewer->AddAnalyseNotificationCB(
            controller, name, [&](OruCommand*, OruCommand*, OruNotification* n, void*) {
                auto* m = dynamic_cast<OruManipulatorNotification*>(n);
                seen.push_back(std::string(n->GetName()) +
                               (m && m->GetDragNotification() ? " with drag" : ""));
                sent.emplace_back(n);
                return 1;
            });
    // A real click comes first because the notifications are built from the view's device event.
    Click(10, 10); // the view's device event
    // -1 is not a phase and sends nothing; 0, 1 and 2 send the begin, the move and the end.
    for (int phase : {-1, 0, 1, 2})
        controller->OnDrag(phase);
    auto drag = OruAdopt(new OruNotification("BackendDrag"));
    auto manipulation = OruAdopt(new OruManipulatorNotification(
        OruManipulator::GetOruDrop(), view->GetDeviceEvent(), 0, 0, drag));
    controller->OnDrop(manipulation);
    // A drop without a notification sends nothing, so the total stays at four.
    controller->OnDrop(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"OruBeginManipulate", "OruManipulate",
                                              "OruEndManipulate", "OruDrop with drag"}));
    ASSERT_EQ(sent.size(), 4u);
    // The notification has outlived its dispatch, although the test holds only a weak reference;
    // it goes when the loop runs.
    EXPECT_TRUE(sent[0].Get());
    OruApplication::Get().RunPending();
    for (const auto& n : sent)
        EXPECT_FALSE(n.Get());
}

// The watcher hears of additions while automation is on, for a view inside a container.
class Container : public OruCommand {
public:
    explicit Container(OruCommand* father) : OruCommand(father, "Container") {}
    // The metaclass carries the name OruVidViewContainer while the command itself is called
    // "Container". It is a local static, so all containers share the one metaclass object.
    const OruMetaClass* GetMetaObject() const override {
        static const OruMetaClass meta("OruVidViewContainer", OruCommand::MetaObject(), "Test",
                                       OruGUID::FromName("Test.OruVidViewContainer"),
                                       OruMetaClass::Implementation);
        return &meta;
    }

protected:
    ~Container() override = default;
};

TEST_F(BasicViewControllerTest, WatcherLogsAdditionsWhenAutomationIsOn) {
    controller->AddToSelection(a, 1);
    EXPECT_TRUE(OruSYPWatcher::GetLoggedChanges().empty()); // automation off, no container
    OruSYPWatcher::SetAutomation(1);
    // Automation alone is not enough: the view hangs directly under the viewer. The first addition
    // lacked both conditions, this one only the container.
    controller->AddToSelection(b, 1);
    EXPECT_TRUE(OruSYPWatcher::GetLoggedChanges().empty()); // no container above the view

    auto* container = new Container(viewer);
    auto* held = new HighlightView(container, "Held");
    OruTestObject* c = held->AddObject("C", 0, 0, 10, 10);
    auto* heldController = new OruBasicViewController(held);
    heldController->AddToSelection(c, 1);
    heldController->AddToSelection(c, 1); // already there: no change to tell
    const auto& changes = OruSYPWatcher::GetLoggedChanges();
    ASSERT_EQ(changes.size(), 1u);
    // The change is reported on the container, not on the view or its controller.
    EXPECT_EQ(changes[0].watchable.Get(), static_cast<OruBaseUnknown*>(container));
    EXPECT_EQ(changes[0].property, "selectionChange");
    // The view is no tree, so the path of the added object is empty: one path, with no steps in
    // it.
    EXPECT_EQ(changes[0].value, R"({"addedNodes":[[]]})");
    EXPECT_EQ(changes[0].stack, "DefaultStack");
}

// Range clicks in a tree ------------------------------------------------------------------------

class TreeControllerTest : public BasicViewControllerTest {
protected:
    // The base class's view and controller are made first and stay, but the view is hidden so that
    // clicks reach the tree in the same viewer. A controller test that uses the inherited
    // controller member here would work on the hidden view.
    void SetUp() override {
        BasicViewControllerTest::SetUp();
        model = OruNamedTreeModel::FromDescription("P(A,B,C,D,E)");
        tree = new FakeTreeView(viewer, model);
        tree->SetPosition(0, 0, Width, Height);
        tree->SetModel(OruIViewModel_var(model.Get()));
        treeController = new OruBasicViewController(tree);
        Count(treeController);
        view->SetVisibility(0); // the tree is the view under the pointer
    }
    // Row of a label in "PABCDE".
    int Row(char label) { return 10 * static_cast<int>(std::string("PABCDE").find(label)) + 5; }
    void ClickRow(char label, int modifiers = 0) { ClickWith(20, Row(label), modifiers); }
    std::string TreeSelected() {
        OruListValOruBaseUnknown_var selection;
        treeController->GetSelection(selection);
        return tree->Names(selection);
    }

    OruVar<OruNamedTreeModel> model;
    FakeTreeView* tree = nullptr;
    OruBasicViewController* treeController = nullptr;
};

TEST_F(TreeControllerTest, RangeClickRunsToTheNearestSelectedSibling) {
    ClickRow('B');
    selectionNotes = 0;
    ClickRow('D', OruModifier::Range);
    // B was the only selected sibling, so the range runs from B to D and takes in C between them.
    EXPECT_EQ(TreeSelected(), "BCD");
    EXPECT_EQ(selectionNotes, 3); // B again after the silent clear, C and D
    // With the toggle modifier too the others stay.
    ClickRow('A', OruModifier::Toggle);
    ClickRow('E', OruModifier::Toggle);
    // All five are already selected. Without the toggle modifier this range would have cleared the
    // siblings outside it.
    ClickRow('A', OruModifier::Range | OruModifier::Toggle);
    EXPECT_EQ(TreeSelected(), "ABCDE");
    // A and C are both one place away from B; the earlier one is taken, so the range is A to B and
    // the rest is cleared.
    ClickRow('B', OruModifier::Range); // the nearest selected sibling is A
    EXPECT_EQ(TreeSelected(), "AB");
}

TEST_F(TreeControllerTest, RangeClickWithoutSiblingOrParentIsAPlainClick) {
    // Nothing is selected yet, so there is no sibling to run to.
    ClickRow('C', OruModifier::Range);
    EXPECT_EQ(TreeSelected(), "C");
    ClickRow('P', OruModifier::Range); // the top node has no parent
    EXPECT_EQ(TreeSelected(), "P");
}

TEST_F(TreeControllerTest, RangeClickInATreeWithoutChildrenDoesNothing) {
    ClickRow('B');
    // The view loses its model, but the rows were copied at construction, so a click still finds
    // D. What the range lacks is the list of children, and the controller then leaves the
    // selection alone instead of falling back to a plain click.
    tree->SetModel(OruIViewModel_var());
    selectionNotes = 0;
    ClickRow('D', OruModifier::Range);
    EXPECT_EQ(TreeSelected(), "B");
    EXPECT_EQ(selectionNotes, 0);
}

TEST_F(TreeControllerTest, ActivationAndExpansionGoToTheTree) {
    // The first double click finds P collapsed and expands it, the second finds it expanded and
    // collapses it.
    DoubleClick(20, Row('P'));
    DoubleClick(20, Row('P'));
    // Node 2 is B, after P and A. These direct calls reach the tree without an activation, so the
    // count below stays at the two double clicks.
    treeController->OnExpand(model->Node(2));
    treeController->OnCollapse(model->Node(2));
    EXPECT_EQ(tree->expansions,
              (std::vector<std::string>{"expand P", "collapse P", "expand B", "collapse B"}));
    EXPECT_EQ(activationNotes, 2);
}

TEST_F(TreeControllerTest, WatcherPathGivesPositionsAmongSiblings) {
    OruSYPWatcher::SetAutomation(1);
    auto* container = new Container(viewer);
    auto* held = new FakeTreeView(container, model);
    held->SetModel(OruIViewModel_var(model.Get()));
    auto* c = new OruBasicViewController(held);
    // Node 3 is C. Positions count from 0 among siblings, so C is "2" under P, and P itself adds
    // no step to the path. The addition is logged with 0 as the second argument too.
    c->AddToSelection(model->Node(3), 0); // C, third child of P
    ASSERT_EQ(OruSYPWatcher::GetLoggedChanges().size(), 1u);
    EXPECT_EQ(OruSYPWatcher::GetLoggedChanges()[0].value, R"({"addedNodes":[["2"]]})");
}

} // namespace
