// The gallery's overlay pages as a user sees them: the labels follow the scene when a drag turns
// it, switch from the spread columns to centred labels when a zoom spreads the anchors, and a
// label's command recolours its box; on the list page a click on a label selects its row.
#include "OruFindView.h"
#include "OruGalleryStage.h"
#include "OruOverlayListPageView.h"
#include "OruOverlayScene.h"

#include "OruHostCodes.h"
#include "OruListView.h"
#include "OruRecordingRender.h"
#include "OruTestObjects.h"
#include "OruTextOverlayOnList.h"
#include "OruTextOverlayView.h"
#include "OruVizViewer.h"

#include <gtest/gtest.h>

namespace {

class OverlayPages : public ::testing::Test {
protected:
    void Open(const char* name) {
        const OruGalleryPage* page = OruFindGalleryPage(name);
        ASSERT_NE(page, nullptr);
        stage.Open(*page);
        overlay = OruFindView<OruTextOverlayView>(stage.GetViewer());
        ASSERT_NE(overlay, nullptr);
        Redraw();
    }
    void Redraw() {
        render.Clear();
        stage.GetViewer()->Draw(render);
    }
    void Click(int x, int y) {
        stage.GetViewer()->InjectMousePress(x, y, OruMouseButton::Left, 0);
        stage.GetViewer()->InjectMouseRelease(x, y, OruMouseButton::Left, 0);
    }
    const OruTextOverlayViewItem& Item(int i) const { return *overlay->GetItems()[i]; }
    std::vector<int> Placements() const {
        std::vector<int> placements;
        for (int i = 1; i <= overlay->GetItems().Size(); ++i)
            placements.push_back(Item(i).placement);
        return placements;
    }

    OruGalleryStage stage{1024, 640};
    OruTextOverlayView* overlay = nullptr;
    OruRecordingRender render;
};

TEST_F(OverlayPages, SceneLabelsFollowADragAndCentreWhenTheZoomSpreadsThem) {
    Open("overlay");
    auto* scene = OruFindView<OruOverlayScene>(stage.GetViewer());
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(overlay->GetItems().Size(), 5);
    for (int placement : Placements())
        EXPECT_NE(placement, OruTextOverlayViewItem::Centered) << "bunched: spread";
    const float anchorX = Item(2).anchorX; // the motor, off the turning axis
    OruVizViewer* viewer = stage.GetViewer();
    viewer->InjectMousePress(900, 600, OruMouseButton::Left, 0);
    for (int x = 880; x >= 800; x -= 20)
        viewer->InjectMouseMove(x, 600, 0);
    viewer->InjectMouseRelease(800, 600, OruMouseButton::Left, 0);
    Redraw();
    EXPECT_NE(Item(2).anchorX, anchorX) << "the scene turned and the label followed";

    scene->SetOrbit(scene->GetYaw(), 7); // zoomed in: the anchors span the view
    Redraw();
    EXPECT_EQ(Placements(), std::vector<int>(5, OruTextOverlayViewItem::Centered));

    // The command line's icon of a centred label, at its right end.
    const OruTextOverlayViewItem& first = Item(1);
    ASSERT_EQ(scene->Boxes()[0].name, "Housing");
    const int colour = scene->Boxes()[0].colour;
    Click(static_cast<int>(first.boxX + first.boxWidth - 6),
          static_cast<int>(first.boxY + first.boxHeight - 8));
    EXPECT_NE(scene->Boxes()[0].colour, colour) << "Recolour ran on Housing";
}

TEST_F(OverlayPages, ListLabelsSelectTheirRow) {
    Open("overlay-list");
    auto* page = OruFindView<OruOverlayListPageView>(stage.GetViewer());
    ASSERT_NE(page, nullptr);
    int shown = 0;
    for (int placement : Placements())
        shown += placement == OruTextOverlayViewItem::Right;
    EXPECT_GT(shown, 3);
    const OruTextOverlayViewItem& first = Item(1);
    int x = 0, y = 0, w = 0, h = 0;
    overlay->GetPosition(x, y, w, h);
    Click(x + static_cast<int>(first.boxX + first.boxWidth / 2),
          y + static_cast<int>(first.boxY + first.boxHeight / 2));
    OruIViewController_var controller = page->GetList()->GetController();
    ASSERT_TRUE(!!controller);
    EXPECT_TRUE(controller->IsSelected(first.object));
}

} // namespace
