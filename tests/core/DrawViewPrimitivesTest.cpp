// The drawn view's primitives as the recording render sees them: where each lands in pixels and
// model units, the point limits, the anti-aliased frame, arrows, images and texts, and the view's
// coordinate transform with its offset, scale and pick edges.
#include "OruDrawViewTest.h"

#include "Oru2DCustomRep.h"
#include "Oru2DViewpoint.h"
#include "OruGraphicWindow.h"
#include "OruHostCodes.h"
#include "OruPickRender.h"
#include "OruPixelImage.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<float>;

class DrawViewPrimitives : public OruDrawViewTest {
protected:
    // The primitives the view draws with paint, after a redraw.
    std::vector<const OruRenderPrimitive*> Draw(std::function<void(OruTestDrawView&)> paint) {
        if (!view)
            view = MakeView();
        view->paint = std::move(paint);
        Redraw();
        return DrawnBy(view);
    }
    OruTestDrawView* view = nullptr;
};

TEST_F(DrawViewPrimitives, RectOutlinesFallOnPixelCentres) {
    auto drawn = Draw([](OruTestDrawView& v) { v.DrawRect(10, 20, 30, 5); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->kind, OruRenderPrimitive::Polyline);
    EXPECT_TRUE(drawn[0]->closed);
    EXPECT_EQ(drawn[0]->pixels, (Points{10.5f, 20.5f, 39.5f, 20.5f, 39.5f, 24.5f, 10.5f, 24.5f}));
    EXPECT_EQ(drawn[0]->model, (Points{10.5f, 79.5f, 39.5f, 79.5f, 39.5f, 75.5f, 10.5f, 75.5f}));
    EXPECT_TRUE(drawn[0]->dimensionAsPixel);
}

TEST_F(DrawViewPrimitives, AntiAliasedRectsAreFourOpaqueBands) {
    viewer->SetAntiAliasingMode(1);
    OruGraphicAttributeSet translucent(0xFF000080u, 0);
    translucent.SetColor(10, 20, 30, 100);
    OruGraphicAttributeSet after;
    auto drawn = Draw([&](OruTestDrawView& v) {
        v.SetGAS(translucent);
        v.DrawRect(10, 20, 30, 5);
        after = v.GetGAS();
    });
    const Points bands[] = {
        {10, 20, 40, 20, 40, 21, 10, 21}, // top: (x, y, w + 1, 2)
        {10, 24, 40, 24, 40, 25, 10, 25}, // bottom: (x, y + h - 1, w + 1, 2)
        {10, 21, 11, 21, 11, 24, 10, 24}, // left: (x, y + 1, 2, h - 1)
        {39, 21, 40, 21, 40, 24, 39, 24}, // right: (x + w - 1, y + 1, 2, h - 1)
    };
    ASSERT_EQ(drawn.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i]->kind, OruRenderPrimitive::Polygon);
        EXPECT_EQ(drawn[i]->pixels, bands[i]);
        EXPECT_EQ(drawn[i]->a, 255);
        EXPECT_EQ(drawn[i]->r, 10);
        EXPECT_EQ(drawn[i]->attributes.GetTransparencyFlag(), 0);
    }
    EXPECT_EQ(after, translucent); // the caller's attributes come back
}

TEST_F(DrawViewPrimitives, FillsCoverTheLastPixelWithoutCentring) {
    auto drawn = Draw([](OruTestDrawView& v) { v.FillRect(10, 20, 30, 5); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->kind, OruRenderPrimitive::Polygon);
    EXPECT_EQ(drawn[0]->pixels, (Points{10, 20, 39, 20, 39, 24, 10, 24}));
}

TEST_F(DrawViewPrimitives, LinesAndPolygonsTakeTwoTo511Points) {
    struct Case {
        int points;
        size_t polylines, polygons;
    };
    // A polygon of two points is refused by the render itself.
    const Case cases[] = {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {511, 1, 1}, {512, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Points zigzag;
        for (int i = 0; i < c.points; ++i)
            zigzag.insert(zigzag.end(), {static_cast<float>(i % 200), static_cast<float>(i % 7)});
        Draw([&](OruTestDrawView& v) {
            v.DrawLines(zigzag.data(), c.points);
            v.FillPolygon(zigzag.data(), c.points);
        });
        EXPECT_EQ(static_cast<size_t>(render.CountOf(OruRenderPrimitive::Polyline)), c.polylines);
        EXPECT_EQ(static_cast<size_t>(render.CountOf(OruRenderPrimitive::Polygon)), c.polygons);
    }
    auto drawn = Draw([](OruTestDrawView& v) {
        const float line[] = {1, 2, 30, 40};
        v.DrawLines(line, 2);
    });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FALSE(drawn[0]->closed);
    EXPECT_EQ(drawn[0]->pixels, (Points{1, 2.5f, 30, 40.5f})); // y only goes to the centre
}

// The pixels an arrow fills (its fills are whole-pixel rectangles, each covering the pixels from
// its first corner up to its last, excluded), relative to its square.
std::set<std::pair<int, int>> ArrowPixels(const std::vector<const OruRenderPrimitive*>& drawn,
                                          int x, int y) {
    std::set<std::pair<int, int>> pixels;
    for (const OruRenderPrimitive* p : drawn) {
        EXPECT_EQ(p->kind, OruRenderPrimitive::Polygon);
        const int x0 = static_cast<int>(p->pixels[0]), y0 = static_cast<int>(p->pixels[1]);
        const int x1 = static_cast<int>(p->pixels[4]), y1 = static_cast<int>(p->pixels[5]);
        for (int py = y0; py < y1; ++py)
            for (int px = x0; px < x1; ++px)
                pixels.insert({px - x, py - y});
    }
    return pixels;
}

TEST_F(DrawViewPrimitives, ArrowsPointInFourDirectionsAndMirrorEachOther) {
    // Size 11 at (10, 20): s = 10; from 0.2 s to 0.8 s, the base covers 2 .. 8.
    const std::set<std::pair<int, int>> left = {
        {2, 5},                 // the tip, one pixel
        {3, 4}, {3, 5}, {3, 6}, // then a pixel more a side every two columns
        {4, 4}, {4, 6}, {5, 3}, {6, 3}, {7, 2},
    };
    auto drawn = Draw([&](OruTestDrawView& v) { v.DrawArrow(10, 20, 11, 0); });
    const auto pixels = ArrowPixels(drawn, 10, 20);
    for (const auto& p : left)
        EXPECT_TRUE(pixels.count(p)) << p.first << "," << p.second;
    for (int row = 2; row <= 8; ++row)
        EXPECT_TRUE(pixels.count({8, row})) << "the base, row " << row;
    EXPECT_FALSE(pixels.count({2, 4}));
    EXPECT_FALSE(pixels.count({4, 3}));
    EXPECT_FALSE(pixels.count({1, 5}));
    EXPECT_FALSE(pixels.count({9, 5}));
    for (float size : {9.0f, 11.0f, 16.0f, 17.0f, 20.0f, 24.0f}) {
        SCOPED_TRACE(size);
        const int s = static_cast<int>(size) - 1;
        std::set<std::pair<int, int>> seen[4];
        for (int direction = 0; direction < 4; ++direction)
            seen[direction] = ArrowPixels(
                Draw([&](OruTestDrawView& v) { v.DrawArrow(10, 20, size, direction); }), 10, 20);
        ASSERT_FALSE(seen[0].empty());
        for (const auto& p : seen[0]) {
            const int x = p.first, y = p.second;
            EXPECT_TRUE(seen[0].count({x, s - y})) << "left is symmetric about its axis";
            EXPECT_TRUE(seen[1].count({s - x, y})) << "right mirrors left";
            EXPECT_TRUE(seen[2].count({y, x})) << "up is left turned";
            EXPECT_TRUE(seen[3].count({y, s - x})) << "down mirrors up";
        }
        for (int direction = 1; direction < 4; ++direction)
            EXPECT_EQ(seen[direction].size(), seen[0].size());
    }
    for (int direction : {-1, 4})
        EXPECT_TRUE(Draw([&](OruTestDrawView& v) { v.DrawArrow(10, 20, 11, direction); }).empty());
}

TEST_F(DrawViewPrimitives, ImagesHangFromTheirOffsetCorner) {
    auto image = OruAdopt(new OruPixelImage(4, 3, OruPixelImage::RGB));
    auto drawn = Draw([&](OruTestDrawView& v) { v.DrawImage(10, 20, image, 0.5f); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->anchor, OruAnchor::LowerLeft);
    EXPECT_EQ(drawn[0]->pixels, (Points{9.5f, 22.5f}));
    const float box[] = {9.5f, 19.5f, 13.5f, 22.5f};
    EXPECT_TRUE(std::equal(box, box + 4, drawn[0]->box));
}

TEST_F(DrawViewPrimitives, TextHeightIsTheFontEntryTimesThePixelRatio) {
    // The fixed font: entry 2 is 12 pixels (the default), entry 3 is 14.
    auto drawn = Draw([](OruTestDrawView& v) {
        v.DrawTextW(10, 20, OruUnicodeString("Hello"));
        v.DrawTextW(10, 40, OruUnicodeString("Hello"), 15);
        v.DrawTextW(10, 60, OruUnicodeString());
    });
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0]->anchor, OruAnchor::UpperLeft);
    EXPECT_EQ(drawn[0]->pixels, (Points{10, 20}));
    EXPECT_EQ(drawn[0]->height, 12);
    EXPECT_EQ(drawn[1]->height, 14);

    // Under a viewpoint of two pixels per model unit the height is given in model units.
    auto zoomed = OruAdopt(new Oru2DViewpoint);
    zoomed->SetFrame(0, 100, 0.5f, 0.5f);
    OruRecordingRender halfRender;
    halfRender.BeginPass(viewer);
    halfRender.BeginViewpoint(zoomed);
    OruRep* rep = viewer->Pick(5, 5);
    ASSERT_NE(rep, nullptr);
    halfRender.BeginRep(rep);
    rep->Draw(halfRender);
    halfRender.EndPass();
    const OruRenderPrimitive* text = halfRender.FindText(OruUnicodeString("Hello"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->height, 6);
    EXPECT_EQ(text->pixelHeight, 12);
}

TEST_F(DrawViewPrimitives, ChildViewsDrawAtTheirOffsetWithYUpInModelUnits) {
    OruTestDrawView* parent = MakeView("Parent");
    view = MakeView("Child", parent);
    view->SetPosition(30, 20, 100, 50);
    auto drawn = Draw([](OruTestDrawView& v) { v.FillRect(0, 0, 10, 10); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->pixels, (Points{30, 20, 39, 20, 39, 29, 30, 29}));
    EXPECT_EQ(drawn[0]->model, (Points{0, 80, 9, 80, 9, 71, 0, 71}));

    // The support's x scale stretches model x only; pixels stay put.
    viewer->GetSupport()->SetScaleFactor(2);
    view->SetPosition(30, 20, 100, 50);
    drawn = Draw([](OruTestDrawView& v) { v.FillRect(0, 0, 10, 10); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->pixels, (Points{30, 20, 39, 20, 39, 29, 30, 29}));
    EXPECT_EQ(drawn[0]->model, (Points{0, 80, 18, 80, 18, 71, 0, 71}));

    float x = 0, y = 0;
    Move(35, 27);
    EXPECT_EQ(view->GetMousePosition(x, y), S_OK);
    EXPECT_EQ(OruTestPoint(x, y), "5 7");
    Move(25, 27); // left of the child
    EXPECT_EQ(view->GetMousePosition(x, y), E_FAIL);
    EXPECT_EQ(OruTestPoint(x, y), "0 0");
}

TEST_F(DrawViewPrimitives, APickOnTheRightOrBottomEdgeStillAsksTheView) {
    OruTestDrawView* parent = MakeView("Parent");
    view = MakeView("Child", parent);
    view->SetPosition(30, 20, 100, 50);
    struct Case {
        int x, y;
        int asked;
    };
    // The child spans pixels 30 .. 130 and 20 .. 70 with both edges included.
    const Case cases[] = {{130, 45, 1}, {131, 45, 0}, {80, 70, 1}, {80, 71, 0},
                          {30, 20, 1},  {29, 20, 0},  {80, 19, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(OruTestPoint(static_cast<float>(c.x), static_cast<float>(c.y)));
        view->picks = 0;
        OruPickRender pick(c.x, c.y);
        viewer->Draw(pick);
        EXPECT_EQ(view->picks, c.asked);
    }
}

} // namespace
