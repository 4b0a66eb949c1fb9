// The services the application frame reaches by host interfaces: the label view factory of its
// compass (made by class name), the label view it drives, and the viewer's tooltip extension.
#include "OruTestOverlayModel.h"

#include "Oru2DViewer.h"
#include "OruDialogJournal.h"
#include "OruDlgTooltip.h"
#include "OruEnvironment.h"
#include "OruIAfrCompassLabelView.h"
#include "OruIAfrCompassLabelViewFactory.h"
#include "OruIAfrViewTooltip.h"
#include "OruICreateInstance.h"
#include "OruTextOverlayView.h"
#include "OruViewCompassLabelViewFactory.h"
#include "OruVizViewer.h"

#include <gtest/gtest.h>

namespace {

// Shares the two steps the tests start with: getting a factory, and asking it for a label view
// under a given father.
class CompassLabelView : public OruCommandTest {
protected:
    // A factory made the frame's way: by class name, then OruICreateInstance.
    OruVar<OruBaseUnknown> MakeFactory() {
        auto component =
            OruAdopt(OruComponentFactory::CreateInstance("OruViewCompassLabelViewFactory"));
        OruICreateInstance_var create(component.Get());
        // A plain expectation, as an ASSERT can't be used in a function that returns a value. If
        // the interface is absent, made stays null and so does the returned reference.
        EXPECT_TRUE(!!create);
        void* made = nullptr;
        if (create) {
            EXPECT_EQ(create->CreateInstance(&made), S_OK);
        }
        // The void pointer is read back as OruBaseUnknown, the type CreateInstance has to have
        // stored there; the cast itself checks nothing.
        return OruAdopt(static_cast<OruBaseUnknown*>(made));
    }
    // The caller owns a reference on the returned view and must Release it. The result is null if
    // the factory set nothing.
    OruIAfrCompassLabelView* Create(OruIAfrCompassLabelViewFactory* factory, OruCommand* father,
                                    const char* name) {
        OruIAfrCompassLabelView* view = nullptr;
        EXPECT_EQ(factory->CreateLabelView(father, name, &view), S_OK);
        return view;
    }
};

// Goes through the object's identity, so that two interface pointers can be compared by the view
// behind them. Gives null if that object is no text overlay view.
OruTextOverlayView* ViewOf(OruIAfrCompassLabelView* labelView) {
    return dynamic_cast<OruTextOverlayView*>(labelView->GetIdentity());
}

TEST_F(CompassLabelView, TwoCallsGiveOneViewThatGoesWithTheFactory) {
    OruVar<OruBaseUnknown> factory = MakeFactory();
    OruIAfrCompassLabelViewFactory_var labels(factory.Get());
    ASSERT_TRUE(!!labels);
    OruIAfrCompassLabelView* first = Create(labels.Get(), root, "Labels");
    OruIAfrCompassLabelView* second = Create(labels.Get(), root, "Other");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(ViewOf(first), ViewOf(second));
    OruTextOverlayView* view = ViewOf(first);
    // The first call's name stays; asking again with "Other" neither renames the view nor makes a
    // second one.
    EXPECT_EQ(view->GetName(), "Labels");
    EXPECT_EQ(view->GetDefaultCrop(), 640.0f);
    EXPECT_EQ(view->GetProperties().Size(), 0);
    // Gives back the reference from each call. The view lives on after both, which shows that
    // something besides these callers holds it.
    first->Release();
    second->Release();
    OruBaseUnknown_WR alive(view);
    // A missing father and a missing place for the result are both refused.
    EXPECT_EQ(labels->CreateLabelView(nullptr, "Labels", &first), E_FAIL);
    EXPECT_EQ(labels->CreateLabelView(root, "Labels", nullptr), E_FAIL);
    // Both variables refer to the factory, so both must be cleared before it can go.
    labels = nullptr;
    factory = nullptr;
    EXPECT_TRUE(alive.Get()) << "destroyed later, by the application loop";
    // Destruction is only queued when the factory goes, so the weak reference turns null after the
    // loop has run its pending work, not before.
    OruApplication::Get().RunPending();
    EXPECT_FALSE(alive.Get());
}

// Once the father has destroyed the label view, the factory makes a new one instead of handing
// out the dead one.
TEST_F(CompassLabelView, AViewDestroyedWithItsFatherIsNeverHandedOutAgain) {
    OruVar<OruBaseUnknown> factory = MakeFactory();
    OruIAfrCompassLabelViewFactory_var labels(factory.Get());
    auto* father = new OruCommand(root, "Frame");
    OruIAfrCompassLabelView* first = Create(labels.Get(), father, "Labels");
    // Watches the view without holding it; together with the Release below, this leaves the father
    // free to take it down.
    OruBaseUnknown_WR old(ViewOf(first));
    first->Release();
    father->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    ASSERT_FALSE(old.Get());
    OruIAfrCompassLabelView* again = Create(labels.Get(), root, "Labels");
    ASSERT_NE(again, nullptr);
    // Checks the father rather than comparing addresses, because a new view could be given the
    // memory of the old one.
    EXPECT_EQ(ViewOf(again)->GetFather(), root);
    again->Release();
}

// Settings are written through the interface and read back from the view or the interface. The
// configuration calls must report failure instead of pretending to work.
TEST_F(CompassLabelView, TheFrameDrivesTheSettingsAndNotTheConfiguration) {
    auto* viewer = new OruVizViewer(root, "Viewer", 200, 100);
    auto* view = new OruTextOverlayView(viewer, "Labels");
    OruIAfrCompassLabelView_var driven(view);
    ASSERT_TRUE(!!driven);
    auto model = OruAdopt(new OruTestOverlayModel);
    EXPECT_EQ(driven->SetModel(model.Get()), S_OK);
    // Compared as OruIViewModel on both sides, since an interface pointer need not equal the
    // address of the model itself.
    EXPECT_EQ(view->GetModel().Get(), OruIViewModel_var(model.Get()).Get());
    driven->SetProperties({"Name", "Kind"});
    OruListValOruString properties;
    driven->GetProperties(properties);
    EXPECT_EQ(properties, (OruListValOruString{"Name", "Kind"}));
    driven->SetMaxDisplay(5);
    EXPECT_EQ(driven->GetMaxDisplay(), 5);
    driven->SetVisibility(0);
    EXPECT_EQ(view->GetVisibility(), 0);
    EXPECT_EQ(driven->SetCAfrComponentController(nullptr), E_FAIL);
    EXPECT_EQ(driven->SetCAfrLabelViewType(1), E_FAIL);
    EXPECT_EQ(driven->SetLayout(1), E_FAIL);
    EXPECT_EQ(driven->SetLayoutModel(nullptr), E_FAIL);
    EXPECT_EQ(driven->UpdateView(), E_FAIL);
    EXPECT_EQ(driven->RefresFromCompass(nullptr), E_FAIL);
    // This one answers E_NOTIMPL where the calls above answer E_FAIL, so a caller testing for one
    // exact code must tell them apart.
    EXPECT_EQ(driven->SetApplicationViewer(nullptr), E_NOTIMPL);
}

class ViewerTooltip : public OruCommandTest {};

// A view that has tooltip text, in contrast to the plain object used later. The protected
// destructor keeps tests from deleting it or putting it on the stack; it goes with its father.
class TipView : public OruDrawView {
public:
    using OruDrawView::OruDrawView;
    OruUnicodeString GetTooltip() override { return "A view"; }

protected:
    ~TipView() override = default;
};

TEST_F(ViewerTooltip, ShowsOverTheDrawingAreaAndKeepsTheShownTooltipForAnObjectWithout) {
    auto* dialog = new Oru2DViewer(root, "Dialog", 0, 200, 100);
    OruVizViewer* viewer = dialog->GetVizViewer();
    OruIAfrViewTooltip_var tooltips(viewer);
    ASSERT_TRUE(!!tooltips);
    // Empties the journal so that entries made while the dialog was built don't count.
    OruDialogJournal::Get().Clear();
    EXPECT_EQ(tooltips->HideTooltip(), S_OK);
    EXPECT_EQ(OruDialogJournal::Get().GetCount(), 0) << "nothing shown: nothing called";

    auto* view = new TipView(viewer, "View");
    EXPECT_EQ(tooltips->ShowTooltip(view), S_OK);
    // Must stop the test on failure, because the next line follows the pointer to the last entry.
    ASSERT_EQ(OruDialogJournal::Get().Count("tooltip-show"), 1);
    // The id ties the later checks to this very tooltip, not just to some tooltip being shown.
    const unsigned shown = OruDialogJournal::Get().FindLast("tooltip-show")->id;
    EXPECT_TRUE(OruDlgTooltip::IsShown(shown));
    auto plain = OruAdopt(new OruTestObject("plain"));
    tooltips->ShowTooltip(plain.Get());
    // The count is still 1: an object without tooltip text neither shows a new tooltip nor
    // replaces the current one.
    EXPECT_EQ(OruDialogJournal::Get().Count("tooltip-show"), 1);
    tooltips->HideTooltip();
    EXPECT_FALSE(OruDlgTooltip::IsShown(shown)) << "the first tooltip is still the one hidden";

    // A viewer outside a dialog has a service that does nothing.
    auto* bare = new OruVizViewer(root, "Bare", 100, 100);
    OruIAfrViewTooltip_var none(bare);
    ASSERT_TRUE(!!none);
    OruDialogJournal::Get().Clear();
    // The same view did show a tooltip through the dialog's viewer, so the silence here is due to
    // the bare viewer and not to the object.
    none->ShowTooltip(view);
    EXPECT_EQ(OruDialogJournal::Get().GetCount(), 0);
}

} // namespace
