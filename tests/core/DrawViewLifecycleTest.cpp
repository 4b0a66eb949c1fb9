// A drawn view's life: finding and following its viewer, filling it, reparenting, the dirty road
// to a redraw, clipping, highlights drawn later, the direct-manipulation hook, the tooltip model,
// and what is left once the view or its viewer is gone.
#include "OruDrawViewEditor.h"
#include "OruDrawViewTest.h"

#include "Oru2DCustomRep.h"
#include "Oru2DViewer.h"
#include "Oru2DViewpoint.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgFrame.h"
#include "OruIAfrViewTooltipModel.h"
#include "OruManipulator.h"
#include "OruPickRender.h"
#include "OruViewModel.h"
#include "OruViewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Points = std::vector<float>;

// Joins x, y, width and height into one string, so that a failed comparison shows all four values
// at once.
std::string Position(OruViewBase* view) {
    int x, y, w, h;
    view->GetPosition(x, y, w, h);
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
           std::to_string(h);
}

class DrawViewLifecycle : public OruDrawViewTest {};

TEST_F(DrawViewLifecycle, TopLevelViewsFillTheirViewerAndChildrenKeepTheirPlace) {
    OruTestDrawView* top = MakeView();
    OruTestDrawView* child = MakeView("Child", top);
    child->SetPosition(5, 5, 20, 10);
    EXPECT_EQ(Position(top), "0 0 200 100");
    // No call is made on the views here: the top-level view has to pick up the new size from its
    // viewer, while the child keeps the place it was given.
    viewer->SetGraphicSize(300, 150);
    EXPECT_EQ(Position(top), "0 0 300 150");
    EXPECT_EQ(Position(child), "5 5 20 10");
    EXPECT_EQ(top->GetViewer(), viewer);
    EXPECT_EQ(child->GetViewer(), viewer);
}

TEST_F(DrawViewLifecycle, TheViewerIsAFatherOrTheOnlyViewerOfAFrame) {
    auto* frame = new OruDlgFrame(root, "Frame");
    auto* dialog = new Oru2DViewer(frame, "Dialog");
    // The frame is not a viewer itself, so the view has to find the one viewer below it.
    EXPECT_EQ(MakeView("InFrame", frame)->GetViewer(), dialog->GetVizViewer());
    // With two viewers in the frame the choice is ambiguous, and a view created after that gets
    // none instead of an arbitrary one.
    new Oru2DViewer(frame, "Second");
    EXPECT_EQ(MakeView("InCrowdedFrame", frame)->GetViewer(), nullptr);

    struct Case {
        const char* name;
        int style, priority;
    };
    // The last row passes no style: its name alone lifts it from 10 to 14, the priority that the
    // high-priority style gives.
    const Case cases[] = {{"Plain", 0, 10},
                          {"Raised", OruDrawView::StyleHighPriority, 14},
                          {"MyPLMCompassView", 0, 14}};
    for (const Case& c : cases)
        EXPECT_EQ(MakeView(c.name, nullptr, c.style)->GetViewpoint()->GetPriority(), c.priority)
            << c.name;
}

TEST_F(DrawViewLifecycle, AViewLetsGoOfADyingViewerAndCanTakeAnother) {
    OruTestDrawView* view = MakeView("Free", root);
    OruTestDrawView* child = MakeView("Child", view);
    // This viewer has no father, so the Release below drops the reference from its creation and
    // ends its life while both views still point at it.
    auto* lone = new OruVizViewer(nullptr, "Lone", 50, 50);
    view->SetViewer(lone);
    EXPECT_EQ(child->GetViewer(), lone);
    EXPECT_EQ(lone->GetViewpoints().size(), 4u); // main 3D, the two views', overlay
    // SetViewer may have written lines of its own; clearing both lists leaves just what the
    // viewer's death causes.
    view->log.clear();
    child->log.clear();
    lone->Release();
    EXPECT_EQ(view->log, (Lines{"viewer -"}));
    EXPECT_EQ(child->log, (Lines{"viewer -"}));
    EXPECT_EQ(view->GetViewer(), nullptr);

    // Losing a viewer must not leave the view unusable: it takes the size of the next one, and
    // objects added afterwards are drawn there.
    view->SetViewer(viewer);
    EXPECT_EQ(Position(view), "0 0 200 100");
    view->AddObject("A", 10, 10, 40, 20);
    Redraw();
    EXPECT_NE(render.FindText(OruUnicodeString("A")), nullptr);
}

TEST_F(DrawViewLifecycle, ALateDrawPickOrEventAfterDestructionDoesNothing) {
    OruTestDrawView* view = MakeView();
    OruTestObject* a = view->AddObject("A", 10, 10, 40, 20);
    // The view is destroyed in the middle of work: a drag is under way, its timer is running, a
    // highlight is posted, and the test holds the view's representation and manipulator.
    Press(20, 15);
    Move(30, 15);                         // a drag with its repeat timer running
    view->UpdateHightlight(a);            // a highlight posted
    OruRep_var rep(viewer->Pick(20, 15)); // held past the view
    ASSERT_TRUE(rep);
    OruVar<OruManipulator> manipulator(rep->GetManipulator());
    // Taken before the destruction, so the later check shows that exactly the view's own viewpoint
    // was removed.
    const size_t viewpoints = viewer->GetViewpoints().size();

    view->RequestDelayedDestruction();
    // The request merely queues the destruction; running the pending work carries it out, along
    // with the posted highlight. The clock then moves far enough for a repeat timer left behind to
    // fire.
    OruApplication::Get().RunPending();
    OruApplication::Get().AdvanceClock(500);
    EXPECT_EQ(viewer->GetViewpoints().size(), viewpoints - 1);
    OruRecordingRender late;
    // The representation outlives its view through the reference held here, so drawing and picking
    // must cope with the missing view and produce nothing.
    rep->Draw(late);
    OruPickRender pick(20, 15);
    rep->Draw(pick);
    EXPECT_EQ(late.GetCount(), 0);
    EXPECT_EQ(pick.GetHitCount(), 0);
    if (manipulator)
        manipulator->Emit(OruManipulator::GetOruActivate(), nullptr);
    // Ends the drag whose view no longer exists.
    Release(30, 15);
    EXPECT_EQ(Redraw().GetCount(), 0);
}

TEST_F(DrawViewLifecycle, ReparentingMovesTheChildrenListsAndFollowsTheNewViewer) {
    auto* other = new OruVizViewer(root, "Other", 80, 60);
    OruTestDrawView* first = MakeView("First");
    OruTestDrawView* second = MakeView("Second", other);
    OruTestDrawView* moved = MakeView("Moved", first);
    OruTestDrawView* grandchild = MakeView("Grandchild", moved);
    // The grandchild is not touched directly; it must follow to the other viewer because its
    // father did.
    moved->Reparent(second);
    EXPECT_EQ(first->GetChildCount(), 0);
    ASSERT_EQ(second->GetChildCount(), 1);
    EXPECT_EQ(second->GetChild(0), moved);
    EXPECT_EQ(moved->GetFather(), second);
    EXPECT_EQ(moved->GetViewer(), other);
    EXPECT_EQ(grandchild->GetViewer(), other);
    // Destroying a view takes its children along, so a stale entry in the old father's list would
    // destroy the moved view too.
    first->RequestDelayedDestruction(); // must not take the moved view along
    OruApplication::Get().RunPending();
    EXPECT_FALSE(moved->IsDestroyed());

    moved->Reparent(viewer); // a top-level view again: it fills its viewer
    EXPECT_EQ(second->GetChildCount(), 0);
    EXPECT_EQ(moved->GetViewer(), viewer);
    EXPECT_EQ(Position(moved), "0 0 200 100");
    // Without a father nothing else destroys this view, so the test keeps a reference across the
    // detachment and then asks for the destruction itself.
    OruVar<OruTestDrawView> kept(moved);
    moved->Reparent(nullptr);
    EXPECT_EQ(moved->GetViewer(), nullptr);
    EXPECT_EQ(grandchild->GetViewer(), nullptr);
    moved->RequestDelayedDestruction();
}

TEST_F(DrawViewLifecycle, InvalidatingAsksForARedrawThatUpdatesOnce) {
    OruTestDrawView* view = MakeView();
    auto model = OruAdopt(new OruViewModel);
    view->SetModel(OruIViewModel_var(model.Get()));
    // The first redraw updates and paints, the second one just paints: one update, two paints. The
    // model's change below adds one of each, giving two and three.
    Redraw();
    Redraw();
    EXPECT_EQ(view->updates, 1);
    EXPECT_FALSE(viewer->IsRedrawRequested());
    model->Update();
    EXPECT_TRUE(viewer->IsRedrawRequested());
    Redraw();
    EXPECT_EQ(view->updates, 2);
    EXPECT_EQ(view->paints, 3);
    // A hidden view neither paints nor leaves primitives in the render, so the paint count stays
    // at 3.
    view->SetVisibility(0);
    Redraw();
    EXPECT_EQ(view->paints, 3);
    EXPECT_EQ(Redraw().GetCount(), 0);
    // Shown again while still dirty from its hidden time: it must still ask for a redraw.
    view->SetVisibility(1);
    EXPECT_TRUE(viewer->IsRedrawRequested());
    Redraw();
    EXPECT_EQ(view->paints, 4);
}

TEST_F(DrawViewLifecycle, ClippingIsTheIntersectionOfTheStackAndTheView) {
    OruTestDrawView* parent = MakeView("Parent");
    OruTestDrawView* view = MakeView("Child", parent);
    view->SetPosition(30, 20, 100, 50);
    view->paint = [](OruTestDrawView& v) {
        // The arguments are left, top, right and bottom in view pixels. With the view at (30, 20),
        // this one becomes 40 to 90 by 30 to 60 and the next 50 to 180 by 20 to 50; together they
        // leave 50 to 90 by 30 to 50, the first expected clip before widening.
        v.SetClipping(10, 10, 60, 40);
        v.SetClipping(20, 0, 150, 30);
        v.FillRect(0, 0, 5, 5);
        v.UnsetClipping();
        v.FillRect(0, 0, 5, 5);
        v.UnsetClipping();
        v.UnsetClipping(); // the view's own rectangle stays
        v.FillRect(0, 0, 5, 5);
    };
    Redraw();
    auto drawn = DrawnBy(view);
    ASSERT_EQ(drawn.size(), 3u);
    // x widened by half a pixel on both sides; pixels of the viewer.
    const Points clips[] = {
        {49.5f, 30, 90.5f, 50}, {39.5f, 30, 90.5f, 60}, {29.5f, 20, 130.5f, 70}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(drawn[i]->clipped);
        // The four values are copied into a vector so that they compare by content, not by
        // address.
        EXPECT_EQ(Points(drawn[i]->clip, drawn[i]->clip + 4), clips[i]);
    }
}

TEST_F(DrawViewLifecycle, HighlightsArePostedAndDrawnOnceLater) {
    OruTestDrawView* view = MakeView();
    OruTestObject* a = view->AddObject("A", 10, 10, 40, 20);
    view->AddObject("B", 100, 10, 40, 20);
    Redraw();
    view->UpdateHightlight(a);
    // The object counts as highlighted from the call until the redraw that draws it, after which
    // the mark is gone.
    EXPECT_EQ(view->IsDrawHighlight(OruBaseUnknown_var(a)), 1);
    EXPECT_EQ(view->IsDrawHighlight(OruBaseUnknown_var(view->GetObject("B"))), 0);
    EXPECT_FALSE(viewer->IsRedrawRequested()) << "drawn later, from the posted notification";
    OruApplication::Get().RunPending();
    EXPECT_TRUE(viewer->IsRedrawRequested());
    Redraw();
    EXPECT_EQ(view->highlighted, (Lines{"A"}));
    EXPECT_EQ(view->IsDrawHighlight(OruBaseUnknown_var(a)), 0);
    view->highlighted.clear();
    Redraw();
    EXPECT_TRUE(view->highlighted.empty());

    // In this mode the redraw is requested at once, without a posted notification, and the object
    // is not marked.
    view->SetHighlightManagement(OruDrawView::RedrawOnly);
    view->UpdateHightlight(a);
    EXPECT_TRUE(viewer->IsRedrawRequested());
    EXPECT_EQ(view->IsDrawHighlight(OruBaseUnknown_var(a)), 0);
}

// Thousands of highlight changes before the loop runs (a range selection) post one update; the
// next change after it posts again.
TEST_F(DrawViewLifecycle, HighlightUpdatesMadeTogetherArePostedOnce) {
    OruTestDrawView* view = MakeView();
    OruTestObject* a = view->AddObject("A", 10, 10, 40, 20);
    OruTestObject* b = view->AddObject("B", 100, 10, 40, 20);
    // Runs whatever creating the view has posted, so that the count below covers the highlight
    // updates alone.
    OruApplication::Get().RunPending();
    // Starts with B and alternates, 2500 calls for each object. The highlights are still drawn
    // once per object and as A, then B, so the order of the calls does not matter.
    for (int i = 0; i < 5000; ++i)
        view->UpdateHightlight(i % 2 ? a : b);
    EXPECT_EQ(OruApplication::Get().RunPending(), 1);
    EXPECT_TRUE(viewer->IsRedrawRequested());
    Redraw();
    EXPECT_EQ(view->highlighted, (Lines{"A", "B"}));
    view->UpdateHightlight(a);
    EXPECT_EQ(OruApplication::Get().RunPending(), 1);
}

// An editor that writes down what the view asks of it.
class FakeEditor : public OruDrawViewEditor {
public:
    // The log is borrowed and must outlive the editor, whose destructor still writes to it.
    explicit FakeEditor(Lines* log) : _log(log) {}
    void Attach(OruDrawView* view) override { _log->push_back(view ? "attach" : "detach"); }
    void InstallOn(OruVizViewer* viewer) override {
        _log->push_back(std::string("install ") + viewer->GetName().c_str());
    }
    HRESULT SwitchOn(int on) override {
        _log->push_back(on ? "on" : "off");
        return S_OK;
    }
    float GetTextSize() const override { return 20; }

protected:
    // Being protected, it keeps a test from deleting the editor directly; the end has to come
    // through the base class.
    ~FakeEditor() override { _log->push_back("destroyed"); }

private:
    Lines* _log;
};

class EditedView : public OruTestDrawView {
public:
    EditedView(OruCommand* father, Lines* log) : OruTestDrawView(father, "Edited"), _log(log) {}
    bool makesEditors = true;

protected:
    // The view's hook for making its editor; the null result plays the part of a view that has
    // none to offer.
    OruDrawViewEditor* CreateDirectManipulationEditor() override {
        return makesEditors ? new FakeEditor(_log) : nullptr;
    }

private:
    Lines* _log;
};

TEST_F(DrawViewLifecycle, DirectManipulationNeedsAViewerAndAnEditor) {
    // The scrolling views' editor component serves any drawn view with a viewer.
    EXPECT_EQ(MakeView()->SetDirectManipulationMode(1), S_OK);
    Lines log;
    auto* view = new EditedView(root, &log);
    // Without a viewer the call fails before any editor is made, so the log stays empty.
    EXPECT_EQ(view->SetDirectManipulationMode(1), E_FAIL); // no viewer
    view->SetViewer(viewer);
    EXPECT_EQ(view->SetDirectManipulationMode(0), E_FAIL); // nothing to switch off
    view->makesEditors = false;
    EXPECT_EQ(view->SetDirectManipulationMode(1), E_FAIL);
    view->makesEditors = true;
    EXPECT_EQ(view->SetDirectManipulationMode(1), S_OK);
    EXPECT_EQ(view->SetDirectManipulationMode(0), S_OK);
    // A single "attach" shows that the failed attempts left nothing behind and that switching off
    // keeps the editor.
    EXPECT_EQ(log, (Lines{"attach", "on", "off"}));
    auto* other = new OruVizViewer(root, "Other", 80, 60);
    // The editor stays with the view when the viewer changes and is installed on the new one.
    view->SetViewer(other);
    EXPECT_EQ(log.back(), "install Other");
    EXPECT_EQ(view->GetTextSize(), 20); // the editor's zoom
    view->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    // Destruction switches the editor off once more, although it was off already, then detaches
    // and releases it, in that order.
    EXPECT_EQ(log, (Lines{"attach", "on", "off", "install Other", "off", "detach", "destroyed"}));
}

TEST_F(DrawViewLifecycle, TheTooltipModelAndHostServicesAreTheViews) {
    auto* dialog = new OruViewer(root, "Dialog", 0, Width, Height);
    OruVizViewer* shown = dialog->GetVizViewer();
    OruTestDrawView* view = MakeView("Shown", shown);
    view->AddObject("A", 10, 10, 40, 20);
    // The view itself answers for the tooltip model, so no separate object has to be kept in step
    // with it.
    OruIAfrViewTooltipModel_var model(view);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetViewer(), shown);
    // The tooltip depends on the pointer: this move puts it over A, whose name is then the text.
    shown->InjectMouseMove(20, 15, 0);
    EXPECT_EQ(model->GetTooltip().ToUTF8(), "A");
    EXPECT_TRUE(model->GetTooltipIconName().IsEmpty());
    OruNotification* notification = nullptr;
    EXPECT_EQ(model->GetCurrentWidget(notification), nullptr);
    // The menu belongs to the dialog around the drawing area, so the view has to reach it through
    // its viewer.
    EXPECT_EQ(view->GetMenu(), dialog->GetContextualMenu());
    EXPECT_EQ(view->GetDeviceEvent(), shown->GetDeviceEvent());
    EXPECT_EQ(view->GetViewerDensity(), 1.0f);
    EXPECT_EQ(MakeView("Plain")->GetMenu(), nullptr); // a bare viewer has no menu
}

} // namespace
