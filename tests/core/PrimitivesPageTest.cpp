// The gallery's primitives page, built as the gallery builds it: every primitive shows, the
// pointer reaches the page's controller (and its log), tooltips name the tiles, tiles are
// recorded by name, and mutations change what is drawn.
#include "OruDrawViewTest.h"
#include "OruGalleryPage.h"
#include "OruPrimitivesView.h"

#include "OruDialogJournal.h"
#include "OruHostCodes.h"
#include "OruViewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Runs the real page in a 640 by 480 viewer: SetUp finds it by name, lets its build hook fill the
// viewer and keeps the view and hooks for the tests. The pointer helpers and `render`, the list of
// drawn primitives, are inherited. A test normally redraws before it reads `render`, since input
// alone does not refresh that list.
class PrimitivesPage : public OruDrawViewTest {
protected:
    void SetUp() override {
        OruDrawViewTest::SetUp();
        // Set before the page is built, so the setting is in place whether it is read during the
        // build or later. The log tests depend on it.
        setenv("ORU_GALLERY_LOG_CONTROLLER", "1", 1);
        dialog = new OruViewer(root, "Gallery", 0, 640, 480);
        viewer = dialog->GetVizViewer();
        const OruGalleryPage* page = OruFindGalleryPage("primitives");
        // The fatal form ends SetUp here, as the next lines go through the pointer.
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->order, 10);
        hooks = page->build(viewer);
        view = dynamic_cast<OruPrimitivesView*>(viewer->FindChild("Primitives"));
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the setting would otherwise carry over
        // into the tests that run next.
        unsetenv("ORU_GALLERY_LOG_CONTROLLER");
        OruDrawViewTest::TearDown();
    }
    // The middle of tile i, in viewer pixels.
    void Centre(size_t i, int& x, int& y) {
        view->Update(); // the layout
        // `at` throws on an index beyond the tiles, so a layout with too few tiles fails the test
        // instead of reading past the end.
        const auto& box = view->GetTileBoxes().at(i);
        x = static_cast<int>(box.x + box.w / 2);
        y = static_cast<int>(box.y + box.h / 2);
    }
    // Counts primitives of one kind whose attribute byte is exactly the one given. It reads the
    // last drawing, so call Redraw first or the count is stale.
    int CountOf(OruRenderPrimitive::Kind kind, uint8_t attributeByte) {
        int n = 0;
        for (const OruRenderPrimitive& p : render.GetAll())
            n += p.kind == kind && p.attributes.GetAttributeByte() == attributeByte;
        return n;
    }
    // Keeps the controller's lines and drops whatever else was printed during the capture.
    // Searching backwards from position 0 can only match at the start of the line, which makes
    // `rfind` a prefix test.
    static Lines ControllerLines(const std::string& out) {
        Lines lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("controller ", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    OruViewer* dialog = nullptr;
    OruGalleryPageHooks hooks;
    OruPrimitivesView* view = nullptr;
};

TEST_F(PrimitivesPage, ShowsEveryPrimitiveInItsTiles) {
    Redraw();
    ASSERT_EQ(view->GetTileBoxes().size(), 9u);
    // Ten texts for nine tiles: "Pressed label" is expected besides the nine tile captions.
    for (const char* caption : {"Labels", "Buttons", "Arrows", "Rectangles", "Outlines", "Lines",
                                "Polygons", "Cropped texts", "Images", "Pressed label"})
        EXPECT_NE(render.FindText(OruUnicodeString(caption)), nullptr) << caption;
    std::set<int> kinds;
    int images = 0, cropped = 0;
    for (const OruRenderPrimitive& p : render.GetAll()) {
        kinds.insert(p.kind);
        images += p.kind == OruRenderPrimitive::Image && p.imageWidth == 24;
        // The position must be above 0, so a text counts only if the dots come after its
        // beginning; the same text drawn uncut has none and is not counted.
        cropped += p.kind == OruRenderPrimitive::Text &&
                   p.text.Left(3) == OruUnicodeString("A t") &&
                   p.text.Search(OruUnicodeString("...")) > 0;
        EXPECT_TRUE(p.clipped);
    }
    EXPECT_EQ(kinds.size(), 4u); // polylines, polygons, texts and images
    EXPECT_EQ(images, 3);        // as it is, colourised and inverted
    EXPECT_EQ(cropped, 3);       // to a number of characters and to two widths
}

TEST_F(PrimitivesPage, ThePointerReachesThePageControllerAndItsLog) {
    int ax = 0, ay = 0, ox = 0, oy = 0;
    Centre(2, ax, ay); // arrows
    Centre(4, ox, oy); // outlines
    Redraw();
    // Selection attributes may already be in use before the pointer arrives, so the checks below
    // look for one more than these counts, not for a fixed number.
    const int framed = CountOf(OruRenderPrimitive::Polyline, OruGraphicAttributeSet::Selection);
    const int filled = CountOf(OruRenderPrimitive::Polygon, OruGraphicAttributeSet::Selection);

    // Capture starts after the first drawing, so the log holds only what the pointer events below
    // cause.
    testing::internal::CaptureStdout();
    Move(ax, ay);
    Redraw();
    EXPECT_EQ(CountOf(OruRenderPrimitive::Polyline, OruGraphicAttributeSet::Selection), framed + 1);
    Click(ax, ay);
    Redraw();
    // Hovering adds a frame, a polyline; selecting adds a fill, a polygon. Counting each kind by
    // itself tells the two states apart.
    EXPECT_EQ(CountOf(OruRenderPrimitive::Polygon, OruGraphicAttributeSet::Selection), filled + 1);
    DoubleClick(ox, oy);
    Click(ox, oy, OruMouseButton::Right);
    Move(2, 2); // between tiles
    // The list is exact. The double click gives a select and then an activate, and going straight
    // from arrows to outlines by clicking reports no move. Leaving for the gap is reported with
    // "-" in place of a name.
    EXPECT_EQ(ControllerLines(testing::internal::GetCapturedStdout()),
              (Lines{"controller OnMoveOver arrows", "controller OnSelect arrows",
                     "controller OnSelect outlines", "controller OnActivate outlines",
                     "controller OnContext outlines", "controller OnMoveOver -"}));
    Redraw(); // the activated outlines tile switched anti-aliasing on
    EXPECT_EQ(viewer->GetAntiAliasingMode(), 1);
}

TEST_F(PrimitivesPage, TooltipsNameTheTileUnderThePointer) {
    int x = 0, y = 0;
    Centre(8, x, y);
    // The journal is shared, so it is emptied first; otherwise FindLast could return a tooltip
    // shown earlier.
    OruDialogJournal::Get().Clear();
    Move(x, y);
    const OruDialogJournal::Entry* tip = OruDialogJournal::Get().FindLast("tooltip-show");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text.ToUTF8(), "One image as it is, colourised and inverted");
}

TEST_F(PrimitivesPage, TilesAreRecordedByName) {
    Redraw();
    // Name to object and object to name must be inverses, or a recorded event would come back on
    // another tile. An unknown name gives an empty handle.
    OruBaseUnknown_var tile = view->GetReplayObject(OruUnicodeString("polygons"));
    ASSERT_TRUE(tile);
    EXPECT_EQ(view->GetRecordId(tile).ToUTF8(), "polygons");
    EXPECT_FALSE(view->GetReplayObject(OruUnicodeString("nothing")));
}

TEST_F(PrimitivesPage, MutationsChangeTheDrawingAndTheViewerIsLeftAsFound) {
    // Redraws on each call, so the texts are those of the current state, and `render` is fresh for
    // the checks that follow.
    auto texts = [this] {
        Lines all;
        for (const OruRenderPrimitive& p : Redraw().GetAll())
            if (p.kind == OruRenderPrimitive::Text)
                all.push_back(p.text.ToUTF8());
        return all;
    };
    const Lines before = texts();
    const int polygons = render.CountOf(OruRenderPrimitive::Polygon);
    ASSERT_TRUE(hooks.mutateModels);
    hooks.mutateModels(1);
    // This call also redraws. The polygon count below relies on that, so it has to stay after it.
    EXPECT_NE(texts(), before);
    EXPECT_EQ(viewer->GetAntiAliasingMode(), 1);
    EXPECT_GT(render.CountOf(OruRenderPrimitive::Polygon), polygons) << "outlines become bands";
    view->RequestDelayedDestruction();
    // The request only queues the destruction; it happens here, and `view` must not be used
    // afterwards.
    OruApplication::Get().RunPending();
    EXPECT_EQ(viewer->GetAntiAliasingMode(), 0);
}

TEST_F(PrimitivesPage, ButtonsPressAndReleaseUnderThePointerAndEveryTileHasACaption) {
    Redraw();
    using V = OruPrimitivesView;
    const V::Box push = view->GetButtonBox(V::Push), toggle = view->GetButtonBox(V::Toggle);
    const int px = static_cast<int>(push.x + 10), py = static_cast<int>(push.y + 10);
    const int tx = static_cast<int>(toggle.x + 10), ty = static_cast<int>(toggle.y + 10);
    testing::internal::CaptureStdout();
    // Events are injected one by one, not through Click, so the state between press and release
    // can be checked.
    viewer->InjectMouseMove(px, py, 0);
    EXPECT_FALSE(view->IsButtonDown(V::Push));
    viewer->InjectMousePress(px, py, OruMouseButton::Left, 0);
    EXPECT_TRUE(view->IsButtonDown(V::Push)) << "sunk while held";
    EXPECT_TRUE(viewer->IsRedrawRequested());
    viewer->InjectMouseRelease(px, py, OruMouseButton::Left, 0);
    EXPECT_FALSE(view->IsButtonDown(V::Push)) << "up again at the release";
    // The toggle flips at each click released on it, not when released elsewhere.
    const bool start = view->IsButtonDown(V::Toggle);
    viewer->InjectMouseMove(tx, ty, 0);
    viewer->InjectMousePress(tx, ty, OruMouseButton::Left, 0);
    viewer->InjectMouseRelease(tx, ty, OruMouseButton::Left, 0);
    EXPECT_NE(view->IsButtonDown(V::Toggle), start);
    viewer->InjectMousePress(tx, ty, OruMouseButton::Left, 0);
    viewer->InjectMouseMove(tx, ty + 200, 0);
    viewer->InjectMouseRelease(tx, ty + 200, OruMouseButton::Left, 0);
    // Still the state left by the first click: a release 200 pixels lower must not flip it back.
    EXPECT_NE(view->IsButtonDown(V::Toggle), start);
    const Lines calls = ControllerLines(testing::internal::GetCapturedStdout());
    for (const std::string& call : calls)
        EXPECT_EQ(call.find("OnSelect"), std::string::npos) << "a button press selects no tile";
    // The buttons are drawn as they are: the sunk one in the darker face.
    Redraw();
    OruGraphicAttributeSet sunk;
    // Fetches the darker face's colour for comparison, so the test holds no colour value of its
    // own.
    view->GetColor(0.25f, 0, sunk);
    int sunkFaces = 0;
    for (const OruRenderPrimitive& p : render.GetAll())
        sunkFaces += p.kind == OruRenderPrimitive::Polygon &&
                     p.attributes.GetColorWord() == sunk.GetColorWord();
    // Push is up again by now, so only the toggle can be drawn sunk.
    EXPECT_EQ(sunkFaces, view->IsButtonDown(V::Toggle) ? 1 : 0);
    // At the foot of every tile, the line that says what it shows (cropped to the tile here, in
    // the tests' wide font): its tooltip's text.
    for (const V::Box& b : view->GetTileBoxes()) {
        // A caption's box starts 18 above the tile's foot, give or take less than 1, and stays
        // within the tile's sides. For a tile at y 100 and 120 high that is 202. Exactly one text
        // may fit, so a missing and a doubled caption both fail.
        int captions = 0;
        for (const OruRenderPrimitive& p : render.GetAll())
            captions += p.kind == OruRenderPrimitive::Text &&
                        std::abs(p.box[1] - (b.y + b.h - 18)) < 1 && p.box[0] >= b.x &&
                        p.box[2] <= b.x + b.w;
        EXPECT_EQ(captions, 1) << "tile at " << b.x << "," << b.y;
    }
}

} // namespace
