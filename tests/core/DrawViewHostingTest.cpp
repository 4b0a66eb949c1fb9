// Drawn views inside the widget toolkit: a view finds its adaptor or container among its fathers
// by class name and interface, hands the adaptor its representations, keeps y downwards there,
// measures the pointer from the adaptor's origin, takes the widget's palette and stops painting
// while its host is hidden. The hosts here are stand-ins known by the class names views look for.
#include "OruDrawViewTest.h"
#include "OruIVidViewAdaptor.h"
#include "OruIViewContainer.h"

#include "Oru2DCustomRep.h"
#include "OruMathPoint2Df.h"
#include "OruMathVectorf.h"
#include "OruPickRender.h"
#include "OruRep.h"
#include "OruVidCtl.h"
#include "OruVidFraWindow.h"
#include "OruVidModelWidget.h"
#include "OruVidViewContainer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Points = std::vector<float>;

// The inner object of an adaptor: what a hosted view talks to.
class TestInnerAdaptor : public OruVidWidget {
    ORU_DECLARE_CLASS(TestInnerAdaptor)
public:
    using OruVidWidget::OruVidWidget;
    HRESULT SetView(OruDrawView* view) {
        views.push_back(view);
        return S_OK;
    }
    int GetAdaptorVisibility() { return visible; }
    HRESULT AddRep(OruRep* rep) {
        reps.emplace_back(rep);
        return S_OK;
    }
    HRESULT SetMinimumDimension(const OruMathPoint2Df&) { return S_OK; }
    HRESULT GetTranslation(OruMathVectorf& translation) {
        translation = origin;
        return S_OK;
    }

    std::vector<OruDrawView*> views;
    std::vector<OruRep_var> reps;
    int visible = 1;
    OruMathVectorf origin{30, 20, 0};
};
ORU_IMPLEMENT_CLASS(TestInnerAdaptor, OruVidWidget, "OruTests");
ORU_DECLARE_DELEGATION(TestInnerAdaptor, OruIVidViewAdaptor,
                       OruIVidViewAdaptorDelegate<TestInnerAdaptor>);

// Seen by views as an "OruVidViewAdaptor"; its inner object lies below it.
class TestVidViewAdaptor : public OruVidCtl {
public:
    TestVidViewAdaptor(OruCommand* father, const char* name) : OruVidCtl(father, name) {
        inner = new TestInnerAdaptor(this, "Inner");
    }
    const OruMetaClass* GetMetaObject() const override {
        static const OruMetaClass meta("OruVidViewAdaptor", OruVidCtl::MetaObject(), "OruTests",
                                       OruGUID::FromName("TestVidViewAdaptor"),
                                       OruMetaClass::Implementation);
        return &meta;
    }
    TestInnerAdaptor* inner;
};

class DrawViewHosting : public OruDrawViewTest {
protected:
    // The primitives a representation draws, outside any viewpoint: pixels are model units.
    std::vector<OruRenderPrimitive> DrawRep(OruRep* rep) {
        OruRecordingRender out;
        out.BeginPass(viewer);
        out.BeginRep(rep);
        rep->Draw(out);
        out.EndPass();
        return out.GetAll();
    }
};

TEST_F(DrawViewHosting, AnAdaptorHoldsTheRepresentationsAndKeepsYDownwards) {
    auto* adaptor = new TestVidViewAdaptor(viewer, "Adaptor");
    OruTestDrawView* view = MakeView("Hosted", adaptor);
    EXPECT_EQ(view->GetVIDAdaptorFlag(), 1);
    EXPECT_TRUE(view->GetVidViewAdaptor());
    EXPECT_EQ(adaptor->inner->views, (std::vector<OruDrawView*>{view}));
    ASSERT_EQ(adaptor->inner->reps.size(), 2u);
    int x, y, w, h;
    view->GetPosition(x, y, w, h);
    EXPECT_EQ(w, 0) << "the adaptor places the view, not the viewer";

    view->SetPosition(30, 20, 80, 40);
    view->paint = [](OruTestDrawView& v) { v.FillRect(10, 5, 20, 10); };
    auto drawn = DrawRep(adaptor->inner->reps[0]);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].model, (Points{10, 5, 29, 5, 29, 14, 10, 14}));

    float px = 0, py = 0;
    Move(45, 30);
    EXPECT_EQ(view->GetMousePosition(px, py), S_OK);
    EXPECT_EQ(OruTestPoint(px, py), "15 10"); // from the adaptor's origin

    OruPickRender pick(110, 60); // the right and bottom edges, from the origin
    pick.BeginPass(viewer);
    pick.BeginRep(adaptor->inner->reps[0]);
    adaptor->inner->reps[0]->Draw(pick);
    EXPECT_EQ(view->picks, 1);

    adaptor->inner->visible = 0;
    const int paints = view->paints;
    DrawRep(adaptor->inner->reps[0]);
    EXPECT_EQ(view->paints, paints);

    view->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    EXPECT_EQ(adaptor->inner->views.back(), nullptr);
}

TEST_F(DrawViewHosting, AContainerLendsItsPaletteAndHidesTheView) {
    viewer->SetColorMapEntry(254, 0, 0, 0); // unlike the light palette of the container's area
    auto* window = new OruVidFraWindow(viewer, "Window");
    window->SetViewer(viewer);
    auto* container = new OruVidViewContainer(window, "Container");
    window->SetContent(container);
    window->Show();
    OruTestDrawView* view = MakeView("Contained", container);
    EXPECT_TRUE(view->GetViewContainer());
    EXPECT_EQ(view->GetVIDAdaptorFlag(), 0);
    int x, y, w, h;
    view->GetPosition(x, y, w, h);
    EXPECT_EQ(w, 0) << "the container places the view, not the viewer";
    ASSERT_EQ(container->SetView(view), S_OK);
    OruVizViewer* area = container->GetArea()->GetViewer();
    EXPECT_EQ(view->GetViewer(), area);
    area->SetGraphicSize(50, 40);
    view->GetPosition(x, y, w, h);
    EXPECT_EQ(OruTestPoint(w, h), "50 40");

    float r = 0, g = 0, b = 0;
    ASSERT_EQ(container->GetPaletteColor(1, r, g, b), S_OK);
    OruGraphicAttributeSet background;
    view->GetColor(0, 0, background);
    int cr, cg, cb, ca;
    background.GetColor(cr, cg, cb, ca);
    EXPECT_EQ(cr, static_cast<int>(r * 255));
    EXPECT_EQ(cb, static_cast<int>(b * 255));

    OruRecordingRender out;
    area->Draw(out);
    const int paints = view->paints;
    EXPECT_GT(paints, 0);
    window->Hide();
    EXPECT_EQ(view->GetVisibility(), 0) << "a disconnected container hides its view";
    area->Draw(out);
    EXPECT_EQ(view->paints, paints);
}

} // namespace
